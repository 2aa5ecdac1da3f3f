/*
 * Tests the CSV export of a card and the file writes behind it. parseCsv is a strict reader
 * separate from the writer, and every test passes the writer's bytes through it, so each check
 * covers both the exact bytes and what they read back as. The CsvWriter tests cover quoting and
 * the apostrophe put before text a spreadsheet would evaluate. The CardCsv tests start from the
 * Crew 12 card built by crewCard and check the exported records, the locale handling and the
 * refusal while the row editor is open. The save tests work in temporary folders and check on disk
 * that a refused or failed save leaves the existing entries as they were.
 */
#include "documents/card_csv.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "doc_test_util.h"
#include "documents/csv_writer.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

// A strict RFC 4180 reader, written apart from the writer: records end with
// CR LF, a quoted field may hold commas, CR, LF and doubled quotes. Fails the
// test on anything else (a bare LF, a quote inside an unquoted field).
Records parseCsv(std::string_view bytes) {
    Records records;
    // The byte-order mark is required; without it the parse fails and returns an empty result.
    if (!bytes.starts_with(hl::docs::kUtf8Bom)) {
        ADD_FAILURE() << "no byte-order mark";
        return records;
    }
    bytes.remove_prefix(hl::docs::kUtf8Bom.size());
    std::vector<std::string> record;
    std::string field;
    size_t i = 0;
    while (i < bytes.size()) {
        // A field that opens with a quote runs to its closing quote. Inside it, CR, LF and commas
        // are taken as they are.
        if (bytes[i] == '"') {
            ++i;
            for (;;) {
                if (i >= bytes.size()) {
                    ADD_FAILURE() << "unterminated quoted field";
                    return records;
                }
                if (bytes[i] == '"') {
                    // A quote followed by another quote is one escaped quote. A lone quote, even
                    // at the very last byte, closes the field.
                    if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
                        field.push_back('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field.push_back(bytes[i++]);
            }
        } else {
            // An unquoted field runs to the next comma or CR. A quote or a bare LF inside it is
            // refused, because the writer should have quoted such a field.
            while (i < bytes.size() && bytes[i] != ',' && bytes[i] != '\r') {
                if (bytes[i] == '"' || bytes[i] == '\n') {
                    ADD_FAILURE() << "stray quote or line feed at byte " << i;
                    return records;
                }
                field.push_back(bytes[i++]);
            }
        }
        // After a field, a comma continues the record and CR LF ends it; anything else fails. For
        // example, "a,b"x fails here because x follows the closing quote.
        if (i < bytes.size() && bytes[i] == ',') {
            record.push_back(std::move(field));
            field.clear();
            ++i;
        } else if (bytes.substr(i).starts_with("\r\n")) {
            record.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(record));
            record.clear();
            i += 2;
        } else {
            ADD_FAILURE() << "field not followed by a comma or CR LF at byte " << i;
            return records;
        }
    }
    // Input that stops in the middle of a record means the last line had no CR LF. Input with
    // nothing after the mark gives zero records and no failure.
    if (!record.empty() || !field.empty()) ADD_FAILURE() << "last line without CR LF";
    return records;
}

TEST(CsvWriter, QuotesOnlyWhatNeedsItAndReadsBack) {
    // Each field needs a different treatment from the writer: empty, padded, holding a comma,
    // quotes, CR LF, a bare LF or a lone quote, non-ASCII text, and a leading minus.
    const std::vector<std::string> fields = {
        "plain",        "",         " padded ", "a,b",         "say \"hi\"",
        "two\r\nlines", "lf\nonly", "\"",       "Ødegård ½ €", "-0.33"};
    hl::docs::CsvWriter csv;
    for (const auto& f : fields) csv.field(f);
    csv.endLine();
    csv.field("second");
    csv.endLine();
    // Only fields holding a comma, quote, CR or LF are quoted. Spaces, non-ASCII text and -0.33 go
    // out bare, so field() adds no apostrophe, unlike textField() below.
    EXPECT_EQ(csv.bytes(),
              "\xEF\xBB\xBFplain,, padded ,\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\","
              "\"lf\nonly\",\"\"\"\",Ødegård ½ €,-0.33\r\nsecond\r\n");
    // Reading back through the strict parser shows that the quoting restores exactly the original
    // strings.
    const Records back = parseCsv(csv.bytes());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], fields);
    EXPECT_EQ(back[1], std::vector<std::string>{"second"});
}

// textField puts an apostrophe before text that starts with =, +, -, @ or a tab. An = later in the
// text, or an empty field, is left as it is.
TEST(CsvWriter, TextThatASpreadsheetWouldRunIsDefused) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")"},
        {"+1", "'+1"},
        {"-2", "'-2"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tTab", "'\tTab"},
        {"Ann = Bob", "Ann = Bob"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        hl::docs::CsvWriter csv;
        csv.textField(c.text);
        csv.endLine();
        const Records back = parseCsv(csv.bytes());
        ASSERT_EQ(back.size(), 1u);
        // After parsing, the apostrophe is part of the field's value; it is not a CSV construct.
        EXPECT_EQ(back[0], std::vector<std::string>{c.written});
    }
}

// The Crew 12 card with a break of 10 minutes and an IN still open, for an
// employee whose name needs quoting.
hl::Sheet crewCard(const std::string& name) {
    // Row and column are sheet indices. Row 1 column 3 holds the name, row 5 becomes a break
    // addition shown as 0.17 hours, and row 6 column 1 becomes an IN with no OUT. The export trims
    // the leading spaces of "  Add" and of the 0.17 cell, as the expected records show.
    hl::Sheet s = doctest::crew12Sheet();
    s.setCellText(1, 3, name);
    s.setCellText(5, 1, "Break");
    s.setCellText(5, 2, "  Add");
    s.setCellText(5, 3, std::string(13, ' ') + "0.17");
    s.setCellText(6, 1, "06:00p");
    return s;
}

TEST(CardCsv, EveryFilledRowAndTheTotalReadBack) {
    // The name holds a comma, double quotes and non-ASCII bytes, so its field must be quoted and
    // still read back as the same bytes.
    const std::string name = "N\xC3\xBA\xC3\xB1\x65z, \"Jr.\" \xC3\x98\x64\x65g\xC3\xA5rd";
    const hl::Sheet sheet = crewCard(name);
    const hl::CardSummary summary = hl::summarizeCard(sheet);
    const auto csv = hl::docs::cardCsv(sheet, summary, QLocale(QLocale::English));
    ASSERT_TRUE(csv);
    // The first LF sits right after the first CR, a quick check that lines end in CR LF; the
    // parser then refuses any bare LF elsewhere.
    EXPECT_EQ(csv->find('\n'), csv->find("\r\n") + 1);  // no bare line feed
    const Records back = parseCsv(*csv);
    // The total adds 4.00 + 4.50 + 0.17 = 8.67 paid hours and 240 + 270 + 10 = 520 exact minutes,
    // shown as 8:40. The break's 0.17 hours is 10.2 minutes against 10 exact, a rounding of 0.2,
    // and the open row adds nothing.
    const Records expected = {
        {"Employee", "Tabulation Date", "Row", "Kind", "In", "Out", "Paid Hours", "Exact Minutes",
         "Exact h:mm", "Rounding Minutes"},
        {name, "1999-03-05", "1", "Punch", "08:00a", "12:00p", "4.00", "240", "4:00", "0"},
        {name, "1999-03-05", "2", "Punch", "12:30p", "05:00p", "4.50", "270", "4:30", "0"},
        {name, "1999-03-05", "3", "Break addition", "Break", "Add", "0.17", "10", "0:10", "0.2"},
        {name, "1999-03-05", "4", "Open", "06:00p", "", "", "", "", ""},
        {name, "1999-03-05", "", "Total", "", "", "8.67", "520", "8:40", "0.2"},
    };
    EXPECT_EQ(back, expected);
}

TEST(CardCsv, NumbersKeepTheirPointInAnotherLocale) {
    hl::Sheet sheet = crewCard("Crew 12");
    sheet.setCellText(0, 3, "M\xC3\xA4rz,05,1999");
    // Row 7 gets a 20-minute punch shown as 0.33 hours: 0.33 × 60 = 19.8 minutes against 20 exact,
    // a rounding of -0.2. Clearing row 6 removes the open IN, which leaves the header, four rows
    // and the total.
    sheet.setCellText(7, 1, "06:00p");
    sheet.setCellText(7, 2, "06:20p");
    sheet.setCellText(7, 3, std::string(13, ' ') + "0.33");
    sheet.setCellText(6, 1, "");
    const QLocale german(QLocale::German, QLocale::Germany);
    const auto csv = hl::docs::cardCsv(sheet, hl::summarizeCard(sheet), german);
    ASSERT_TRUE(csv);
    const Records back = parseCsv(*csv);
    ASSERT_EQ(back.size(), 6u);
    EXPECT_EQ(back[4], (std::vector<std::string>{"Crew 12", "1999-03-05", "5", "Punch", "06:00p",
                                                 "06:20p", "0.33", "20", "0:20", "-0.2"}));
    // The total becomes 8.67 + 0.33 = 9.00, written with a point even though the German locale
    // uses a comma.
    EXPECT_EQ(back[5][6], "9.00");

    // A date the program cannot read is kept as the card has it.
    sheet.setCellText(0, 3, "sometime");
    const auto odd = hl::docs::cardCsv(sheet, hl::summarizeCard(sheet), german);
    ASSERT_TRUE(odd);
    EXPECT_EQ(parseCsv(*odd)[1][1], "sometime");
}

// A shownTotal of XXXX in the options stands for the open row editor, and in that case cardCsv
// gives no value at all.
TEST(CardCsv, NoExportWhileTheRowEditorIsOpen) {
    const hl::Sheet sheet = doctest::crew12Sheet();
    hl::SummaryOptions editing;
    editing.shownTotal = "XXXX";
    EXPECT_FALSE(hl::docs::cardCsv(sheet, hl::summarizeCard(sheet, editing)));
}

// A missing or unreadable file reads as empty bytes.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Passing a step makes writeCsvFile fail. For each of steps 1 to 4, the earlier file's bytes must
// stay unchanged and no second file may appear in the folder.
TEST(CardCsv, WrittenThroughTheSafeSave) {
    const hl::Sheet sheet = crewCard("Crew 12");
    const std::string bytes = *hl::docs::cardCsv(sheet, hl::summarizeCard(sheet));
    QTemporaryDir dir;
    const QString path = dir.filePath("crew12.csv");
    const auto wr = hl::docs::writeCsvFile(path, bytes);
    ASSERT_TRUE(wr.ok) << wr.reason.toStdString();
    EXPECT_EQ(fileBytes(path), QByteArray::fromStdString(bytes));

    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        const auto failed = hl::docs::writeCsvFile(path, "other", {step});
        EXPECT_FALSE(failed.ok);
        EXPECT_TRUE(failed.reason.startsWith("The export could not be saved: "))
            << failed.reason.toStdString();
        EXPECT_EQ(fileBytes(path), QByteArray::fromStdString(bytes));
        // Hidden is included so that a leftover temporary file whose name starts with a dot is
        // counted too.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
    // A path into folders that do not exist is refused, and the reason names that part of the
    // path.
    const auto noFolder = hl::docs::writeCsvFile(dir.filePath("no/such/folder/x.csv"), bytes);
    EXPECT_FALSE(noFolder.ok);
    EXPECT_TRUE(noFolder.reason.contains("no/such/folder")) << noFolder.reason.toStdString();
}

// Every save refuses to turn a named pipe, a folder or a link into a regular
// file: a pipe is left a pipe (and the save does not wait on it), and a link
// is left with its target untouched, the target named so the user can choose it.
TEST(SafeSave, WhatIsNotARegularFileIsLeftAsItIs) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.csv");
    // Opening a named pipe for writing blocks until a reader appears, so a save that opened it
    // would stall the test here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString target = dir.filePath("payroll.csv");
    {
        QFile t(target);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("kept");
    }
    const QString link = dir.filePath("link.csv");
    ASSERT_TRUE(QFile::link(target, link));
    // A link to a file that does not exist; the save must not create that file through the link.
    const QString dangling = dir.filePath("dangling.csv");
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere.csv"), dangling));
    const QString folder = dir.filePath("folder.csv");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.csv"));

    struct Case {
        QString path;
        const char* says;
    };
    // Each kind of entry is tried through the card save, the CSV export and the PDF save, and each
    // of the three has its own opening words.
    for (const Case& c : {Case{pipe, "it is a named pipe, not a regular file."},
                          Case{link, "it is a symbolic link to"},
                          Case{dangling, "it is a symbolic link to"},
                          Case{folder, "it is a folder, not a regular file."}}) {
        SCOPED_TRACE(c.path.toStdString());
        const auto card = hl::docs::writeFileSafely(c.path, "x", hl::docs::SavedFile::Card);
        EXPECT_FALSE(card.ok);
        EXPECT_TRUE(card.reason.startsWith("The Hourleaf could not be saved: " + c.path +
                                           " was left as it is: "))
            << card.reason.toStdString();
        const auto csv = hl::docs::writeCsvFile(c.path, "x");
        EXPECT_FALSE(csv.ok);
        EXPECT_TRUE(csv.reason.startsWith("The export could not be saved: "));
        EXPECT_TRUE(csv.reason.contains(c.says)) << csv.reason.toStdString();
        const auto pdf = hl::docs::writeFileSafely(c.path, "x", hl::docs::SavedFile::Pdf);
        EXPECT_FALSE(pdf.ok);
        EXPECT_TRUE(pdf.reason.startsWith(c.path + " was left as it is: "));
    }
    EXPECT_TRUE(hl::docs::writeCsvFile(link, "x").reason.contains(target));
    struct stat st {};
    // lstat inspects the entry itself without following it, so this confirms the pipe is still a
    // pipe.
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(fileBytes(target), "kept");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("nowhere.csv")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Nothing of the refused saves is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4);

    // The link's target chosen itself is replaced as any file is.
    EXPECT_TRUE(hl::docs::writeCsvFile(target, "new").ok);
    // Saving to the target by its own path succeeds, which shows the earlier refusal was about the
    // link and not the file it points to.
    EXPECT_EQ(fileBytes(target), "new");
}

}  // namespace
