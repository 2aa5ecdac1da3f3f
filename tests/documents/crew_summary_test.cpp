/*
 * Checks how summarizeCrew turns folders and card files into one line per card or refusal, how
 * those lines add into crew totals, and how both are written as CSV. Options carry the rate and
 * overtime terms. repriceCrew applies new terms to a summary already read and must match a fresh
 * read under them. The tests cover folder listing and order, refusals of paths that are not
 * readable cards, one file reached several ways, CSV quoting and empty pay columns, progress
 * reports with cancelling, and optional reading of each card's correction trail.
 */
#include "documents/crew_summary.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "doc_test_util.h"

namespace {

using hl::docs::CrewInput;
using hl::docs::CrewLine;
using hl::docs::CrewLineKind;
using hl::docs::CrewOptions;
using hl::docs::CrewTotals;

// Fixtures live in the crew folder of the test data.
QString crewFixture(const char* name) {
    return doctest::dataPath("crew") + u'/' + QString::fromUtf8(name);
}

void copyFixture(const char* name, const QString& to) {
    ASSERT_TRUE(QFile::copy(crewFixture(name), to)) << name;
}

hl::docs::CrewSummary summarize(const QStringList& arguments, const CrewOptions& options = {}) {
    return hl::docs::summarizeCrew(arguments, options);
}

TEST(CrewSummary, FolderGivesItsCardsDirectlyInItSortedByName) {
    const QString folder = doctest::dataPath("crew");
    const hl::docs::CrewSummary run = summarize({folder});
    QStringList names;
    // Removing the folder and its slash leaves names relative to the folder.
    for (const CrewLine& line : run.lines) names << line.path.mid(folder.size() + 1);
    // No subfolder (not even one named like a card), no other suffix; upper
    // case sorts first by bytes.
    EXPECT_EQ(names, (QStringList{"G_UPPER.HLC", "a_regular.hlc", "b_overtime.hlc",
                                  "c, \"quoted\" name.hlc", "d_no_total.hlc", "e_broken.hlc"}));
    ASSERT_EQ(run.lines.size(), 6u);
    // The broken file keeps its place in the sorted order as a refusal with a reason.
    EXPECT_EQ(run.lines[5].kind, CrewLineKind::Refused);
    EXPECT_FALSE(run.lines[5].reason.isEmpty());
}

// The window's export and the command line write the same bytes.
TEST(CrewSummary, WholeCsvIsTheCommandLinesExpectedFile) {
    CrewOptions options;
    options.rate = 10'0000;
    const QString folder = doctest::dataPath("crew");
    const std::string csv = hl::docs::crewCsv(summarize({folder}, options), options);
    QByteArray expected = doctest::readData("crew_summary.csv");
    ASSERT_FALSE(expected.isEmpty());
    // The expected file names the folder as "crew", relative to tests/data.
    expected.replace(",crew/", "," + QFile::encodeName(folder) + '/');
    expected.replace(",\"crew/", ",\"" + QFile::encodeName(folder) + '/');
    EXPECT_EQ(csv, expected.toStdString());
}

TEST(CrewSummary, OneCardsFigures) {
    CrewOptions options;
    options.rate = 10'0000;
    const CrewLine line = hl::docs::summarizeCrewCard(crewFixture("b_overtime.hlc"), options);
    ASSERT_EQ(line.kind, CrewLineKind::Card);
    EXPECT_EQ(line.employee, "Dana Ødegård");
    EXPECT_EQ(line.tabulationDate, "2001-04-02");
    EXPECT_EQ(line.filledRows, 5);
    // 45 hours at 10.00: 40 regular make 400.00 and 5 overtime at 15.00 make 75.00.
    EXPECT_EQ(line.paidHundredths, 45'00);
    EXPECT_EQ(line.exactTenths, 45 * 600);
    EXPECT_EQ(line.pay.regularHundredths, 40'00);
    EXPECT_EQ(line.pay.overtimeHundredths, 5'00);
    EXPECT_EQ(line.pay.grossCents, 400'00 + 75'00);

    // A card saved without its total: worked out from the rows.
    const CrewLine noTotal = hl::docs::summarizeCrewCard(crewFixture("d_no_total.hlc"), {});
    ASSERT_EQ(noTotal.kind, CrewLineKind::Card);
    // 0.66 hour is 39.6 minutes against 40 exact (400 tenths), so rounding is -4 tenths.
    EXPECT_EQ(noTotal.paidHundredths, 66);
    EXPECT_EQ(noTotal.exactTenths, 400);
    EXPECT_EQ(noTotal.roundingTenths(), -4);
}

// Crew totals over folders made for each case. Each file is a fixture card,
// a copy of one, or something the reader refuses.
struct TotalsCase {
    const char* name;
    // make fills the temporary folder and returns the arguments to summarize.
    std::function<QStringList(const QDir&)> make;  // fills the folder, gives the arguments
    int cards, noFigures, refused;
    std::int64_t rows, paid, exact, regular, overtime, gross, findings;
};

TEST(CrewSummary, CrewTotals) {
    // The names are copied out of the list: its array ends with the case's line.
    const auto copies = [](std::initializer_list<const char*> list) {
        // The vector owns a copy of the names, so the returned lambda stays valid after the list's
        // array is gone.
        return [names = std::vector<const char*>(list)](const QDir& d) {
            for (const char* n : names) copyFixture(n, d.filePath(QString::fromUtf8(n)));
            return QStringList{d.path()};
        };
    };
    // The first card alone gives 2 rows, 8.50 hours (5100 tenths = 510 minutes) and 85.00, so two
    // cards give 7 rows, 53.50 hours and 85 + 400 + 75. The findings pair pays 24.99 hours against
    // 15000 tenths (exactly 25 hours), with one finding.
    const TotalsCase cases[] = {
        {"empty folder", [](const QDir& d) { return QStringList{d.path()}; },  //
         0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"two cards", copies({"a_regular.hlc", "b_overtime.hlc"}),  //
         2, 0, 0, 7, 53'50, 53 * 600 + 300, 48'50, 5'00, 485'00 + 75'00, 0},
        {"a refused file adds nothing",
         copies({"a_regular.hlc", "e_broken.hlc"}),  //
         1, 0, 1, 2, 8'50, 5100, 8'50, 0, 85'00, 0},
        {"findings and rounding", copies({"c, \"quoted\" name.hlc", "d_no_total.hlc"}),  //
         2, 0, 0, 4, 24'99, 14'600 + 400, 24'99, 0, 249'90, 1},
        {"only refusals",
         [](const QDir& d) {
             copyFixture("e_broken.hlc", d.filePath("x.hlc"));
             QFile big(d.filePath("big.hlc"));
             EXPECT_TRUE(big.open(QIODevice::WriteOnly));
             EXPECT_TRUE(big.resize(2'000'000'000));  // sparse: a 2 GB file, refused unread
             EXPECT_EQ(::mkfifo(QFile::encodeName(d.filePath("pipe.hlc")).constData(), 0600), 0);
             // The missing path counts as a refusal as well: the broken copy, the 2 GB file, the
             // pipe and the missing file make 4.
             return QStringList{d.path(), d.filePath("missing.hlc")};
         },
         0, 0, 4, 0, 0, 0, 0, 0, 0, 0},
        {"the same file reached twice counts once",
         [](const QDir& d) {
             copyFixture("a_regular.hlc", d.filePath("a.hlc"));
             EXPECT_TRUE(QFile::link(d.filePath("a.hlc"), d.filePath("link.hlc")));
             // The file is reached directly, through the folder, through a /./ path and through a
             // link in the folder, yet counts once.
             return QStringList{d.filePath("a.hlc"), d.path(), d.path() + "/./a.hlc"};
         },
         1, 0, 0, 2, 8'50, 5100, 8'50, 0, 85'00, 0},
    };
    CrewOptions options;
    options.rate = 10'0000;
    for (const TotalsCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QStringList arguments = c.make(QDir(dir.path()));
        const CrewTotals t = summarize(arguments, options).totals;
        EXPECT_EQ(t.cards, c.cards);
        EXPECT_EQ(t.noFigures, c.noFigures);
        EXPECT_EQ(t.refused, c.refused);
        EXPECT_EQ(t.filledRows, c.rows);
        EXPECT_EQ(t.paidHundredths, c.paid);
        EXPECT_EQ(t.exactTenths, c.exact);
        EXPECT_EQ(t.regularHundredths, c.regular);
        EXPECT_EQ(t.overtimeHundredths, c.overtime);
        EXPECT_EQ(t.grossCents, c.gross);
        EXPECT_EQ(t.findings, c.findings);
    }
}

TEST(CrewSummary, AFolderThatCannotBeListedIsRefused) {
    // Root can list a folder of mode 0, so the check would not hold.
    if (::geteuid() == 0) GTEST_SKIP() << "root lists any folder";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString locked = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    const hl::docs::CrewSummary run = summarize({locked});
    ::chmod(QFile::encodeName(locked).constData(), 0700);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0].kind, CrewLineKind::Refused);
    // The refusal's reason names the folder it could not list.
    EXPECT_TRUE(run.lines[0].reason.contains(locked));
}

TEST(CrewCsv, LinesQuoteOddFileNamesAndKeepTheSameColumns) {
    CrewOptions options;
    // 15'3750 prints as 15.375 and 1'3333 as 1.3333; trailing zeros of the rate are dropped.
    options.rate = 15'3750;
    options.overtimeFactor = 1'3333;
    hl::docs::CrewCsv csv(options);
    const std::string header = csv.header();
    ASSERT_TRUE(header.starts_with(hl::docs::kUtf8Bom));

    CrewLine card;
    card.kind = CrewLineKind::Card;
    card.path = QStringLiteral("two\nlines, \"and\" more.hlc");
    card.employee = "+1 Lee";
    card.tabulationDate = "2001-04-02";
    card.filledRows = 3;
    card.paidHundredths = 8'33;
    card.exactTenths = 5000;
    card.pay = {.regularHundredths = 8'33, .regularCents = 128'07, .grossCents = 128'07};
    card.findings = 1;
    // The path holds a newline, a comma and quotes, so it is quoted with quotes doubled, and the
    // employee gets an apostrophe. 8.33 hours is 8 h 19.8 min, shown as 8:20; 5000 tenths is 500
    // minutes, also 8:20; so rounding is -0.2.
    EXPECT_EQ(csv.line(card),
              "Card,\"two\nlines, \"\"and\"\" more.hlc\",'+1 Lee,2001-04-02,3,8.33,8:20,8:20,"
              "-0.2,8.33,0.00,15.375,40.00,1.3333,128.07,1,\r\n");

    CrewLine refused;
    // kind is left at its default, which writes as Refused.
    refused.path = QStringLiteral("x.hlc");
    refused.reason = QStringLiteral("it is a named pipe, not a regular file.");
    // A refused line keeps the rate columns and empties the card figures. Its reason holds a
    // comma, so it is quoted.
    EXPECT_EQ(csv.line(refused),
              "Refused,x.hlc,,,,,,,,,,15.375,40.00,1.3333,,,"
              "\"it is a named pipe, not a regular file.\"\r\n");

    CrewTotals totals;
    totals.add(card);
    totals.add(refused);
    // The refused line adds only to the refused count, not to the figures.
    EXPECT_EQ(csv.total(totals),
              "Total,,,,3,8.33,8:20,8:20,-0.2,8.33,0.00,15.375,40.00,1.3333,128.07,1,"
              "\"1 with figures, 0 without figures, 1 refused\"\r\n");
}

// The window's reader: progress from 0 of n to n of n, the same lines as in one
// go, called off at any point; a summary read without a rate and repriced
// matches one read with the rate.
TEST(CrewSummary, ReadWithProgressCanBeCalledOffAndRepriced) {
    const QStringList folder{doctest::dataPath("crew")};
    std::vector<std::pair<std::size_t, std::size_t>> seen;
    // The callback gets done and count, and returning true lets the read continue.
    auto read = hl::docs::summarizeCrew(folder, {}, [&](std::size_t done, std::size_t count) {
        seen.emplace_back(done, count);
        return true;
    });
    ASSERT_TRUE(read);
    // Six files give seven calls, from 0 of 6 through 6 of 6.
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen.front(), std::make_pair(std::size_t{0}, std::size_t{6}));
    EXPECT_EQ(seen.back(), std::make_pair(std::size_t{6}, std::size_t{6}));

    CrewOptions priced;
    priced.rate = 12'5000;
    priced.overtimeAfter = 8'00;
    priced.overtimeFactor = 2'0000;
    // The summary was read with no rate, so this applies all pay terms afterwards.
    hl::docs::repriceCrew(*read, priced);
    EXPECT_EQ(hl::docs::crewCsv(*read, priced),
              hl::docs::crewCsv(summarize(folder, priced), priced));
    EXPECT_GT(read->totals.grossCents, 0);
    EXPECT_GT(read->totals.overtimeHundredths, 0);

    for (const std::size_t stopAt : {std::size_t{0}, std::size_t{3}}) {
        std::size_t calls = 0;
        const auto called = hl::docs::summarizeCrew(folder, {}, [&](std::size_t done, std::size_t) {
            ++calls;
            // Returning false stops the read. With stopAt 0, the first call (0 of 6) stops it
            // after 1 call; with 3, calls at 0, 1, 2 and 3 make 4.
            return done < stopAt;
        });
        // A cancelled read gives no summary.
        EXPECT_FALSE(called) << stopAt;
        EXPECT_EQ(calls, stopAt + 1) << stopAt;
    }
}

TEST(CrewCsv, WithoutARateThePayColumnsAreEmpty) {
    hl::docs::CrewCsv csv(CrewOptions{});
    EXPECT_EQ(csv.header().find(hl::docs::kUtf8Bom), 0u);
    CrewTotals totals;
    // With no rate, Rate and Gross Pay are empty, while the default 40.00 threshold and 1.50
    // factor still show.
    EXPECT_EQ(csv.total(totals),
              "Total,,,,0,0.00,0:00,0:00,0,0.00,0.00,,40.00,1.50,,0,"
              "\"0 with figures, 0 without figures, 0 refused\"\r\n");
}

// A card's trail is read only when asked for; one that cannot be read is a
// mark on a card that still counts.
TEST(CrewSummary, TrailsAreReadWhenAskedAndNeverRefuseACard) {
    const QString folder = doctest::dataPath("crew_trails");
    CrewOptions options;
    // Trails are left unread unless readCorrections is set.
    const auto unasked = summarize({folder}, options);
    for (const CrewLine& line : unasked.lines) {
        EXPECT_FALSE(line.corrections.has_value());
        EXPECT_FALSE(line.correctionsUnreadable);
    }
    options.readCorrections = true;
    const auto run = summarize({folder}, options);
    ASSERT_EQ(run.lines.size(), 3u);  // broken_trail, corrected, plain
    EXPECT_EQ(run.totals.cards, 3);
    // An unreadable trail sets a flag and gives no summary, but the card still counts among the 3.
    EXPECT_TRUE(run.lines[0].correctionsUnreadable);
    EXPECT_FALSE(run.lines[0].corrections.has_value());
    ASSERT_TRUE(run.lines[1].corrections.has_value());
    EXPECT_EQ(run.lines[1].corrections->corrections, 2);
    EXPECT_EQ(run.lines[1].corrections->lastUser, "asmith");
    // 7 of 8 fields is 87.5 %, written as 87.
    EXPECT_EQ(run.lines[1].corrections->agreement, "7 of 8 fields agree (87 %)");
    EXPECT_FALSE(run.lines[2].corrections.has_value());
    EXPECT_FALSE(run.lines[2].correctionsUnreadable);
    // The CSV has no column for them: the same bytes either way.
    EXPECT_EQ(hl::docs::crewCsv(run, options), hl::docs::crewCsv(unasked, options));
}

}  // namespace
