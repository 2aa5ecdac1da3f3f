/*
 * Checks the correction trail kept beside a card. The trail is built by turning the difference
 * between a stored card and its corrected copy into stamped CSV lines, which are then encoded,
 * decoded, appended to the trail file and summarized. The first test drives each kind of row
 * change through the engine and compares the corrected card's encoded bytes with a card built cell
 * by cell. It then checks the exact trail text, and that decoding it gives back the same row,
 * field, old and new values. Later tests pin the header and quoting rules, the decoder's numbered
 * refusals, how appends behave on disk, refusals of unusual or oversized files, and the summary
 * and agreement wording.
 */
#include "documents/corrections_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "doc_test_util.h"
#include "documents/csv_writer.h"
#include "engine/break_rows.h"
#include "engine/row_edit.h"

namespace {

using hl::Sheet;
namespace docs = hl::docs;

const std::string kTime = "2026-12-14T10:32:05+01:00";
// Every correction line here starts with this prefix of kind, time, user and reason, so each case
// lists only the Row, Field, Old and New columns.
const std::string kStamp = "Correction," + kTime + ",jdoe,fix,";

// One entry row of an expected card, with the elapsed text padded with the leading spaces the
// engine writes, since whole encoded bytes are compared.
struct Row {
    const char* in;
    const char* out;
    const char* elapsed;
};

// A card written cell by cell, apart from the engine that corrects it.
Sheet expectedCard(std::initializer_list<Row> rows, const char* total) {
    Sheet s;
    // These header cells must match the stored card's, because the test compares whole encoded
    // cards, not only the rows it changes.
    s.setCellText(0, 3, "March,05,1999");
    s.setCellText(1, 3, "Crew 12");
    int r = Sheet::FirstEntryRow;
    for (const Row& row : rows) {
        s.setCellText(r, 1, row.in);
        s.setCellText(r, 2, row.out);
        s.setCellText(r++, 3, row.elapsed);
    }
    // The total sits unpadded in column 3 of the spare row, where the test also writes the
    // recomputed total.
    s.setCellText(Sheet::SpareRow, 3, total);
    return s;
}

// writeElapsed is given no row, so the cursor is moved to the row first, and the elapsed text is
// written for that row.
void writePunchRow(Sheet& s, int row, const char* in, const char* out) {
    s.setCellText(row, Sheet::InCol, in);
    s.setCellText(row, Sheet::OutCol, out);
    s.cursorRow = row;
    hl::writeElapsed(s, in, out, hl::ClockFormat::Twelve, hl::Rounding::Minute);
}

// The 0.25 break row follows the two punch rows and the total is refreshed, so the stored total is
// 8.75 (8.50 + 0.25), as the break case's Old total shows.
Sheet crew12WithBreak() {
    Sheet s = doctest::crew12Sheet();
    hl::addBreakRow(s, 0.25);
    s.setCellText(Sheet::SpareRow, 3, hl::totalHours(s, hl::Rounding::Minute));
    return s;
}

// stored builds the card before correction; expected is the card the correction must produce.
struct CorrectionCase {
    const char* name;
    std::function<Sheet()> stored;
    std::function<void(Sheet&)> correct;  // the Time Editor's work on the card
    Sheet expected;
    std::vector<std::string> lines;  // after the time, user and reason
};

TEST(Corrections, EachKindOfCorrectionGivesItsCardBytesAndTrailLines) {
    const std::vector<CorrectionCase> cases = {
        {"edit", doctest::crew12Sheet,
         [](Sheet& s) {
             // Row 4 is the second entry row and shows as trail row 2. Its In stays 12:30p, so
             // only Out, Elapsed and Total reach the trail: 4.50 becomes 5.00 and the total goes
             // from 8.50 to 9.00.
             hl::emptyRowForEdit(s, 4);
             writePunchRow(s, 4, "12:30p", "05:30p");
         },
         expectedCard({{"08:00a", "12:00p", "             4.00"}, {"12:30p", "05:30p", "             5.00"}},
                      "9.00"),
         {"2,Out,05:00p,05:30p,", "2,Elapsed,4.50,5.00,", ",Total,8.50,9.00,"}},
        {"insert", doctest::crew12Sheet,
         [](Sheet& s) {
             // Inserting at the first entry row shifts both rows down. Every shifted field then
             // differs and gets its own line, and the new third row has empty Old text.
             ASSERT_EQ(hl::insertRow(s, 3), hl::RowShiftCode::Done);
             writePunchRow(s, 3, "07:00a", "07:30a");
         },
         expectedCard({{"07:00a", "07:30a", "             0.50"},
                       {"08:00a", "12:00p", "             4.00"},
                       {"12:30p", "05:00p", "             4.50"}},
                      "9.00"),
         {"1,In,08:00a,07:00a,", "1,Out,12:00p,07:30a,", "1,Elapsed,4.00,0.50,", "2,In,12:30p,08:00a,",
          "2,Out,05:00p,12:00p,", "2,Elapsed,4.50,4.00,", "3,In,,12:30p,", "3,Out,,05:00p,",
          "3,Elapsed,,4.50,", ",Total,8.50,9.00,"}},
        {"delete", doctest::crew12Sheet,
         [](Sheet& s) { ASSERT_EQ(hl::deleteRow(s, 3), hl::RowShiftCode::Done); },
         expectedCard({{"12:30p", "05:00p", "             4.50"}}, "4.50"),
         {"1,In,08:00a,12:30p,", "1,Out,12:00p,05:00p,", "1,Elapsed,4.00,4.50,", "2,In,12:30p,,",
          "2,Out,05:00p,,", "2,Elapsed,4.50,,", ",Total,8.50,4.50,"}},
        {"break rewrite", crew12WithBreak,
         [](Sheet& s) {
             // Row 5 holds the break. Turning its 0.25 addition into a 30-minute deduction changes
             // Out from Add to Deduct and elapsed from 0.25 to -0.50, so the total becomes 8.75 -
             // 0.25 - 0.50 = 8.00. In stays Break and gets no line.
             EXPECT_EQ(hl::rewriteBreakRow(s, 5, "-30").code, hl::BreakEditCode::Written);
         },
         expectedCard({{"08:00a", "12:00p", "             4.00"},
                       {"12:30p", "05:00p", "             4.50"},
                       {"Break", "Deduct", "            -0.50"}},
                      "8.00"),
         // A leading minus is defused for spreadsheets, and read back without it.
         {"3,Out,Add,Deduct,", "3,Elapsed,0.25,'-0.50,", ",Total,8.75,8.00,"}},
    };
    for (const CorrectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Sheet stored = c.stored();
        // The recomputed total uses minute rounding, so the stored card must infer the same
        // rounding or the Total line would mix two roundings.
        ASSERT_EQ(hl::inferRounding(stored), hl::Rounding::Minute);
        Sheet corrected = stored;
        c.correct(corrected);
        // The correcting lambdas leave the total stale, so it is recomputed here; this is why
        // every case ends with a Total line.
        corrected.setCellText(Sheet::SpareRow, 3, hl::totalHours(corrected, hl::Rounding::Minute));

        const auto bytes = docs::encodeCard(corrected.dump());
        ASSERT_TRUE(bytes.ok);
        // Comparing encoded bytes checks every cell, padding included, not just the texts the
        // trail mentions.
        EXPECT_EQ(bytes.bytes, docs::encodeCard(c.expected.dump()).bytes);

        // cardChanges yields only fields whose text differs. That is why the edit case has no line
        // for row 2's unchanged In.
        const auto lines = docs::correctionLines(hl::cardChanges(stored, corrected), kTime, "jdoe", "fix");
        std::string expected;
        // Each encoded line ends in CRLF, and encodeCorrectionLines adds no header.
        for (const std::string& l : c.lines) expected += kStamp + l + "\r\n";
        EXPECT_EQ(docs::encodeCorrectionLines(lines), expected);

        // The decoder expects the header, BOM included, before the first record, so it is put in
        // front of the encoded lines.
        const auto read = docs::decodeCorrections(
            QByteArray::fromStdString(docs::correctionsHeader() + expected));
        ASSERT_TRUE(read.ok) << read.reason.toStdString();
        ASSERT_EQ(read.lines.size(), lines.size());
        // Decoded values are compared with the in-memory lines, so the break case's apostrophe-led
        // -0.50 in the file must read back as plain -0.50.
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(read.lines[i].row, lines[i].row);
            EXPECT_EQ(read.lines[i].field, lines[i].field);
            EXPECT_EQ(read.lines[i].oldText, lines[i].oldText);
            EXPECT_EQ(read.lines[i].newText, lines[i].newText);
        }
    }
}

TEST(Corrections, HeaderAndVerificationLine) {
    // The header is the BOM followed by nine column names and CRLF.
    EXPECT_EQ(docs::correctionsHeader(),
              std::string(docs::kUtf8Bom) + "Kind,Time,User,Reason,Row,Field,Old,New,Agreement\r\n");
    // 7 of 8 is 87.5 %, and the words show 87. A verification line leaves Reason, Row, Field, Old
    // and New empty and puts the words under Agreement.
    const auto line = docs::verificationLine({7, 8}, kTime, "jdoe");
    EXPECT_EQ(docs::encodeCorrectionLines({line}),
              "Verification," + kTime + ",jdoe,,,,,,7 of 8 fields agree (87 %)\r\n");
    // A reason with a comma, a quote and a formula's sign round trips.
    const auto odd = docs::correctionLines({{4, hl::CardField::In, "08:00a", "09:00a"}}, kTime,
                                           "=cmd", "late \"clock\", row 4");
    const std::string bytes = docs::encodeCorrectionLines(odd);
    // The user starting with = gets a leading apostrophe. The reason holds a comma, so it is
    // wrapped in quotes, with each inner quote doubled.
    EXPECT_EQ(bytes, "Correction," + kTime + ",'=cmd,\"late \"\"clock\"\", row 4\",4,In,08:00a,09:00a,\r\n");
    const auto read = docs::decodeCorrections(QByteArray::fromStdString(docs::correctionsHeader() + bytes));
    ASSERT_TRUE(read.ok);
    // Decoding removes both the apostrophe and the quoting.
    EXPECT_EQ(read.lines[0].user, "=cmd");
    EXPECT_EQ(read.lines[0].reason, "late \"clock\", row 4");
}

TEST(Corrections, BadLinesAreNamedByNumber) {
    const std::string head = docs::correctionsHeader();
    const std::string good = kStamp + "2,Out,05:00p,05:30p,\r\n";
    struct Bad {
        std::string bytes;
        const char* says;
    };
    // Each input must fail with no lines and a reason containing the given text. The inputs are:
    // empty bytes or a header missing its first three bytes (no BOM); a short header; a record
    // with 2 fields; the 10-letter kind replaced by Edit; a time without a UTC offset; rows 101
    // and -1; an unknown field; an unclosed quote; no final CRLF; and a quote inside an unquoted
    // field.
    const std::vector<Bad> bad = {
        {"", "byte-order mark"},
        {head.substr(3), "byte-order mark"},
        {std::string(docs::kUtf8Bom) + "Kind,Time\r\n", "header"},
        {head + good + "Correction,x\r\n", "line 3 is not a correction: it holds 2 fields"},
        {head + good + "Edit" + good.substr(10), "line 3 is not a correction: its kind"},
        {head + "Correction,2026-12-14T10:32:05,jdoe,fix,2,Out,a,b,\r\n", "line 2 is not a correction: its time"},
        {head + kStamp + "101,Out,a,b,\r\n", "line 2 is not a correction: its row"},
        {head + kStamp + "-1,Out,a,b,\r\n", "its row"},
        {head + kStamp + "2,Punch,a,b,\r\n", "its field"},
        // A quoted field holds a line break: the next record starts on line 4.
        {head + kStamp + "2,Out,\"a\r\nb\",b,\r\n" + kStamp + "2,Out,a,b\r\n", "line 4 is not a correction: it holds 8"},
        {head + kStamp + "2,Out,\"a,b,\r\n", "line 2 is not a correction: a quoted field"},
        {head + good.substr(0, good.size() - 2), "line 2 is not a correction: it does not end"},
        {head + kStamp + "2,Out,a\"b,c,\r\n", "line 2"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.bytes);
        const auto read = docs::decodeCorrections(QByteArray::fromStdString(b.bytes));
        EXPECT_FALSE(read.ok);
        // A single bad line makes the whole decode return no lines.
        EXPECT_TRUE(read.lines.empty());
        EXPECT_NE(read.reason.toStdString().find(b.says), std::string::npos) << read.reason.toStdString();
    }
    // A header with no records is a valid empty trail.
    const auto headerOnly = docs::decodeCorrections(QByteArray::fromStdString(head));
    EXPECT_TRUE(headerOnly.ok);
    EXPECT_TRUE(headerOnly.lines.empty());
}

TEST(Corrections, AppendKeepsEarlierBytesAndNeverOverwritesAnUnreadableTrail) {
    QTemporaryDir dir;
    const QString card = dir.filePath("Crew 12.hlc");
    // The trail's name is the card's full file name plus -corrections.csv, in the same folder.
    const QString trail = docs::correctionsPathFor(card);
    EXPECT_TRUE(trail.endsWith("/Crew 12.hlc-corrections.csv"));
    // A missing trail reads as ok and empty, and exists is false.
    EXPECT_TRUE(docs::readCorrectionsFile(trail).ok) << "no trail yet is an empty one";
    EXPECT_FALSE(docs::readCorrectionsFile(trail).exists);

    const auto first = docs::correctionLines({{2, hl::CardField::Out, "05:00p", "05:30p"}}, kTime, "jdoe", "fix");
    // The first append creates the file. Since the later read succeeds, the file must start with
    // the header.
    ASSERT_TRUE(docs::appendCorrections(trail, first).ok);
    // Earlier bytes stay byte for byte, even in a form this program would not write.
    QFile f(trail);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray kept = f.readAll();
    // Quoting the user field gives a form the decoder accepts but the encoder does not write. This
    // checks that appending leaves earlier bytes exactly as they are.
    kept.replace(",jdoe,", ",\"jdoe\",");
    // The file was opened read-write and fully read, so it is truncated before the altered bytes
    // are written back.
    f.resize(0);
    f.write(kept);
    f.close();
    const auto second = docs::verificationLine({4, 4}, "2026-12-15T08:00:00Z", "ana");
    ASSERT_TRUE(docs::appendCorrections(trail, {second}).ok);
    const auto read = docs::readCorrectionsFile(trail);
    ASSERT_TRUE(read.ok) << read.reason.toStdString();
    // The appended part is exactly the encoded new line, with no second header.
    EXPECT_EQ(read.bytes, kept + QByteArray::fromStdString(docs::encodeCorrectionLines({second})));
    ASSERT_EQ(read.lines.size(), 2u);

    // A failed save leaves the trail as it was.
    EXPECT_FALSE(docs::appendCorrections(trail, first, {2}).ok);
    EXPECT_EQ(docs::readCorrectionsFile(trail).bytes, read.bytes);

    // A damaged trail is refused and left as it is.
    QByteArray damaged = read.bytes + "garbage\r\n";
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(damaged);
    f.close();
    const auto refused = docs::appendCorrections(trail, first);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.reason.toStdString().find("line 4"), std::string::npos) << refused.reason.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // After the refused append, the damaged bytes are still exactly as written.
    EXPECT_EQ(f.readAll(), damaged);
    f.close();
}

TEST(Corrections, HostileFilesAreRefusedUnread) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.csv");
    // A named pipe is made with mode 0600; it must be refused without being read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath("folder.csv");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString big = dir.filePath("big.csv");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(docs::correctionsHeader()));
        // The header plus MaxCorrectionsFileBytes more bytes guarantees the file exceeds the
        // limit, whatever the header's length.
        f.write(QByteArray(docs::MaxCorrectionsFileBytes, 'x'));
    }
    const QString link = dir.filePath("link.csv");
    // The link points at the oversized file.
    ASSERT_TRUE(QFile::link(big, link));
    for (const QString& path : {fifo, folder, big, link}) {
        SCOPED_TRACE(path.toStdString());
        const auto read = docs::readCorrectionsFile(path);
        EXPECT_FALSE(read.ok);
        // exists is true for each of these, unlike the missing trail, which reads as empty.
        EXPECT_TRUE(read.exists);
        EXPECT_FALSE(read.reason.isEmpty());
        EXPECT_FALSE(docs::appendCorrections(path, {docs::verificationLine({1, 1}, kTime, "u")}).ok);
    }
    // The size refusal names its limit as 1 MiB.
    EXPECT_NE(docs::readCorrectionsFile(big).reason.toStdString().find("1 MiB"), std::string::npos);
}

TEST(Corrections, SummaryCountsSavesAndTheLastVerification) {
    EXPECT_EQ(docs::summarizeCorrections({}).corrections, 0);
    std::vector<docs::CorrectionLine> lines =
        docs::correctionLines({{2, hl::CardField::Out, "a", "b"}, {0, hl::CardField::Total, "1", "2"}},
                              "2026-12-13T09:00:00+01:00", "ana", "typo");
    lines.push_back(docs::verificationLine({3, 4}, "2026-12-13T09:30:00+01:00", "ana"));
    for (const auto& l : docs::correctionLines({{4, hl::CardField::Out, "a", "b"}}, kTime, "jdoe",
                                               "wrong OUT on row 4"))
        lines.push_back(l);
    const auto s = docs::summarizeCorrections(lines);
    // Three correction lines under two stamps count as 2 saves; the verification line does not
    // count.
    EXPECT_EQ(s.corrections, 2);
    // The last save's time is shown as date and hours:minutes, with the T replaced by a space and
    // the seconds and offset dropped.
    EXPECT_EQ(s.lastTime, "2026-12-14 10:32");
    EXPECT_EQ(s.lastUser, "jdoe");
    EXPECT_EQ(s.lastReason, "wrong OUT on row 4");
    EXPECT_TRUE(s.verified);
    // 3 of 4 fields is 75 %.
    EXPECT_EQ(s.agreement, "3 of 4 fields agree (75 %)");
}

// The percent read back from the words written, and nothing from words in
// another form (a trail written by hand).
TEST(Corrections, AgreementPercentReadsOnlyTheWrittenForm) {
    // The round trip must give the same percent for 0 %, 87.5 % written as 87, and 100 %.
    for (const hl::Agreement a : {hl::Agreement{0, 8}, hl::Agreement{7, 8}, hl::Agreement{8, 8}})
        EXPECT_EQ(docs::agreementPercent(docs::agreementWords(a)), a.percent());
    // These are refused: an empty string, a bare percent, no space before %, a percent above 100,
    // a trailing space, and a count that is not a number.
    for (const char* words : {"", "87 %", "7 of 8 fields agree (87%)", "7 of 8 fields agree (187 %)",
                              "7 of 8 fields agree (87 %) ", "x of 8 fields agree (87 %)"})
        EXPECT_EQ(docs::agreementPercent(words), std::nullopt) << words;
}

}  // namespace
