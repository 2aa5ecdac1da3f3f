/*
 * Tests the employee roster: reading its CSV text, writing it back, looking names up, merging an
 * entry with default pay terms, editing single fields in the user's number format, and loading and
 * saving the roster file. The tests show the numeric scales: rates and overtime factors are kept
 * with 4 decimals (15.375 becomes 15'3750), hours with 2 (8.5 becomes 8'50), and the consecutive
 * day as a whole number. Every parse or file call returns ok, a reason and the entries. On any
 * refusal the entries come back empty, and the reason names the line at fault.
 */
#include "documents/employee_roster.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using hl::OvertimeRule;
using hl::PayTerms;
using hl::docs::EmployeeRoster;
using hl::docs::parseRosterCsv;
using hl::docs::RosterColumn;
using hl::docs::RosterEntry;
using hl::docs::rosterCsv;

// The four required columns in their fixed order. Every test header starts with them, and optional
// columns may only follow.
const QByteArray kHeader = "Employee,Employee ID,Rate,Overtime Rule";

// Joins rows with CRLF endings, so each row in a test, including the last, is a complete line.
QByteArray lines(std::initializer_list<const char*> rows) {
    QByteArray out;
    for (const char* row : rows) out += QByteArray(row) + "\r\n";
    return out;
}

// An entry with only a name, so every optional field stays unset. Row 2 of the any-order test is
// compared against this as a whole.
RosterEntry named(const char* name) {
    RosterEntry e;
    e.name = QString::fromUtf8(name);
    return e;
}

// Each field the entry leaves unset is taken from the defaults. Fields the entry sets win, and the
// two mix field by field.
TEST(EmployeeRoster, TermsTakeEachEmptyFieldFromTheDefaults) {
    PayTerms defaults;
    defaults.rate = 12'5000;
    defaults.overtimeFactor = 1'5000;
    RosterEntry e = named("Ana");
    EXPECT_EQ(hl::docs::termsFor(e, defaults).rate, 12'5000);
    // Neither the entry nor these defaults set a rule, so the rule here is the one a plain
    // PayTerms has.
    EXPECT_EQ(hl::docs::termsFor(e, defaults).rule, OvertimeRule::Weekly);
    e.rate = 20'0000;
    e.rule = OvertimeRule::Daily;
    e.dailyAfter = 10'00;
    e.consecutiveDay = 6;
    const PayTerms t = hl::docs::termsFor(e, defaults);
    EXPECT_EQ(t.rate, 20'0000);
    EXPECT_EQ(t.rule, OvertimeRule::Daily);
    EXPECT_EQ(t.dailyAfter, 10'00);
    EXPECT_EQ(t.consecutiveDay, 6);
    EXPECT_EQ(t.overtimeAfter, defaults.overtimeAfter);
    EXPECT_EQ(t.overtimeFactor, defaults.overtimeFactor);
    EXPECT_EQ(t.dailyDoubleAfter, defaults.dailyDoubleAfter);
}

TEST(EmployeeRoster, LookupIgnoresCaseAndBlanks) {
    const EmployeeRoster roster({named("Ana López"), named("Bob  Smith"), named("STRASSE")});
    struct Case {
        const char* card;
        const char* expected;  // nullptr: not found
    };
    // Case and runs of blanks, including a tab, do not matter, and leading and trailing blanks are
    // dropped. Accents do matter, and blanks may not be dropped altogether, so "AnaLópez" misses.
    // An empty name never matches.
    const Case cases[] = {
        {"Ana López", "Ana López"},   {"  ana   LÓPEZ ", "Ana López"},
        {"bob smith", "Bob  Smith"},  {"Bob\tSmith", "Bob  Smith"},
        {"Ana Lopez", nullptr},       {"AnaLópez", nullptr},
        {"", nullptr},                {"strasse", "STRASSE"},
    };
    for (const Case& c : cases) {
        const RosterEntry* found = roster.find(std::string_view(c.card));
        if (c.expected == nullptr) {
            EXPECT_EQ(found, nullptr) << c.card;
        } else {
            ASSERT_NE(found, nullptr) << c.card;
            EXPECT_EQ(found->name, QString::fromUtf8(c.expected)) << c.card;
        }
    }
}

// The optional columns come in an order other than the writer's. An empty field leaves its value
// unset, as overtimeAfter shows. Rule names are read without regard to case, and a rate of 0 is
// accepted.
TEST(EmployeeRoster, ReadsEveryColumnAndTheOptionalOnesInAnyOrder) {
    const QByteArray bytes =
        "\xEF\xBB\xBF" + kHeader + ",Consecutive Day,Daily After,Overtime Factor\r\n" +
        lines({"Ana López,E-7,15.375,daily,6,10,2",
               "\"Smith, Bob\",,,,,,",
               "'=Eve,'-12,0,WEEKLY,,8.5,1.3333"});
    const auto r = parseRosterCsv(bytes);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    ASSERT_EQ(r.entries.size(), 3u);
    const RosterEntry& ana = r.entries[0];
    EXPECT_EQ(ana.name, QString::fromUtf8("Ana López"));
    EXPECT_EQ(ana.employeeId, "E-7");
    EXPECT_EQ(ana.rate, 15'3750);
    EXPECT_EQ(ana.rule, OvertimeRule::Daily);
    EXPECT_EQ(ana.consecutiveDay, 6);
    EXPECT_EQ(ana.dailyAfter, 10'00);
    EXPECT_EQ(ana.overtimeFactor, 2'0000);
    EXPECT_FALSE(ana.overtimeAfter.has_value());
    // The quoted field keeps its comma, and its six empty fields match the header's seven columns.
    EXPECT_EQ(r.entries[1], named("Smith, Bob"));  // every other field empty
    // The apostrophe the exports put before a formula character comes off.
    EXPECT_EQ(r.entries[2].name, "=Eve");
    // An apostrophe before "-" also comes off, and the ID is kept as text.
    EXPECT_EQ(r.entries[2].employeeId, "-12");
    EXPECT_EQ(r.entries[2].rate, 0);
    EXPECT_EQ(r.entries[2].rule, OvertimeRule::Weekly);
    EXPECT_EQ(r.entries[2].dailyAfter, 8'50);
    EXPECT_EQ(r.entries[2].overtimeFactor, 1'3333);
}

TEST(EmployeeRoster, AcceptsLineEndsAndQuotingOfOtherPrograms) {
    // LF line ends, no BOM, no last line end, a blank line, a quoted field
    // holding a doubled quote.
    const auto r = parseRosterCsv(kHeader + "\nAna,,1,\n\n\"Bo \"\"B\"\"\",7,,daily");
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    ASSERT_EQ(r.entries.size(), 2u);
    EXPECT_EQ(r.entries[1].name, "Bo \"B\"");
    EXPECT_EQ(r.entries[1].employeeId, "7");
    // A header with no rows is a valid, empty roster, not a refusal.
    const auto empty = parseRosterCsv(kHeader + "\r\n");
    ASSERT_TRUE(empty.ok);
    EXPECT_TRUE(empty.entries.empty());
}

TEST(EmployeeRoster, RefusesBadFilesNamingTheLine) {
    struct Case {
        QByteArray bytes;
        const char* reason;  // a part of the refusal
    };
    const QByteArray h = kHeader + "\r\n";
    // The header must start with exactly the four required names, so a renamed or missing one
    // fails even when it is the first column. Repeated column names are compared without regard to
    // case. Duplicate names are found after trimming and case folding, and the refusal points back
    // to the earlier line.
    const Case cases[] = {
        {"", "is not the header"},
        {"Name,Employee ID,Rate,Overtime Rule\r\n", "is not the header"},
        {"Employee,Rate\r\n", "is not the header"},
        {kHeader + ",Bonus\r\n", "unknown column \"Bonus\""},
        {kHeader + ",Daily After,daily after\r\n", "column \"daily after\" twice"},
        {h + lines({"Ana,,1,", "Bob,,x,"}), "line 3: the rate is not a number."},
        {h + lines({"Ana,,-1,"}), "line 2: the rate is below zero."},
        {h + lines({"Ana,,1.00001,"}), "line 2: the rate has more than 4 decimals."},
        {h + lines({"Ana,,10000001,"}), "line 2: the rate is larger than 10000000."},
        {h + lines({"Ana,,\"1,5\","}), "line 2: the rate is not a number."},
        {h + lines({"Ana,,,monthly"}), "line 2: the overtime rule is neither weekly nor daily."},
        {h + lines({",7,1,"}), "line 2: the name is empty."},
        {h + lines({"Ana,7,1"}), "line 2: the line has 3 fields instead of 4."},
        {h + lines({"Ana,7,1,,"}), "line 2: the line has 5 fields instead of 4."},
        {h + lines({"Ana,,1,", "\" ANA \",,2,"}), "line 3: the name \"ANA\" is already on line 2."},
        {h + lines({"Ana,,\"1\n\",", "C,,x,"}), "line 4: the rate is not a number."},
        {h + "\"Ana,,1,\r\n", "line 2: a quoted field has no closing double quote."},
        {h + lines({"A\"na,,1,"}), "line 2: a double quote stands inside"},
        {h + lines({"\"Ana\"x,,1,"}), "line 2: text follows the closing double quote"},
        {h + lines({"\"A\tna\",,1,"}), "line 2: the name holds a line break, a tab"},
        {h + "An\xFF" "a,,1,\r\n", "line 2: the line is not valid UTF-8 text."},
        {kHeader + ",Overtime Factor\r\n" + lines({"Ana,,1,,0.5"}),
         "line 2: the overtime factor is below 1."},
        {kHeader + ",Overtime After\r\n" + lines({"Ana,,1,,2400.01"}),
         "line 2: the overtime after is larger than 2400."},
        {kHeader + ",Consecutive Day\r\n" + lines({"Ana,,1,,8"}),
         "line 2: the consecutive day is not a whole number from 2 to 7."},
        {kHeader + ",Consecutive Day\r\n" + lines({"Ana,,1,,6.0"}),
         "line 2: the consecutive day is not a whole number"},
        {kHeader + ",Daily After,Daily Double After\r\n" + lines({"Ana,,1,,10,9"}),
         "line 2: the daily double time after is below the daily overtime after."},
        {QByteArray(hl::docs::MaxRosterFileBytes + 1, 'a'), "larger than 8 MiB"},
    };
    // Each refusal must also leave the entries empty, so a partly read file never gives a partial
    // roster.
    for (const Case& c : cases) {
        const auto r = parseRosterCsv(c.bytes);
        EXPECT_FALSE(r.ok) << c.reason;
        EXPECT_TRUE(r.entries.empty()) << c.reason;
        EXPECT_TRUE(r.reason.contains(QString::fromUtf8(c.reason)))
            << "expected: " << c.reason << "\n     got: " << r.reason.toStdString();
    }
}

// The writer always puts out all nine columns, writes numbers without trailing zeros (15'3750 as
// 15.375, 8'00 as 8), and quotes fields holding a comma or a double quote.
TEST(EmployeeRoster, WritesTheFullHeaderAndReadsBackWhatItWrote) {
    RosterEntry ana = named("Ana López");
    ana.employeeId = "E,7";
    ana.rate = 15'3750;
    ana.rule = OvertimeRule::Daily;
    ana.overtimeAfter = 37'50;
    ana.overtimeFactor = 1'3333;
    ana.dailyAfter = 8'00;
    ana.dailyDoubleAfter = 12'25;
    ana.consecutiveDay = 7;
    RosterEntry eve = named("=1+2");
    eve.employeeId = "@x";
    eve.rule = OvertimeRule::Weekly;
    // The names around apostrophes check that the round trip holds. "'-x" is written as "''-x",
    // because reading "'-x" would strip the apostrophe. "'x" is written unchanged, because an
    // apostrophe before a letter is kept on reading.
    const std::vector<RosterEntry> entries = {ana, named("Bob \"B\""), eve, named("'-x"), named("'x")};
    const std::string bytes = rosterCsv(entries);
    EXPECT_EQ(bytes,
              "\xEF\xBB\xBF"
              "Employee,Employee ID,Rate,Overtime Rule,Overtime After,Overtime Factor,"
              "Daily After,Daily Double After,Consecutive Day\r\n"
              "Ana López,\"E,7\",15.375,daily,37.5,1.3333,8,12.25,7\r\n"
              "\"Bob \"\"B\"\"\",,,,,,,,\r\n"
              "'=1+2,'@x,,weekly,,,,,\r\n"
              "''-x,,,,,,,,\r\n"
              "'x,,,,,,,,\r\n");
    // Reading the written bytes must give back equal entries, so every field written can be parsed
    // again.
    const auto back = parseRosterCsv(QByteArray::fromStdString(bytes));
    ASSERT_TRUE(back.ok) << back.reason.toStdString();
    EXPECT_EQ(back.entries, entries);
}

TEST(EmployeeRoster, FieldsTypedInTheLocaleReadAndShowInIt) {
    RosterEntry e = named("Ana");
    // The last two arguments give the decimal and group separators. "1.250,5" with decimal "," and
    // group "." reads as 1250.5, and the text shown uses no group separator.
    EXPECT_EQ(hl::docs::setRosterField(e, RosterColumn::Rate, "1.250,5", ",", "."), "");
    EXPECT_EQ(e.rate, 1250'5000);
    EXPECT_EQ(hl::docs::rosterFieldText(e, RosterColumn::Rate, ","), "1250,5");
    EXPECT_EQ(hl::docs::rosterFieldText(e, RosterColumn::Rate), "1250.5");
    // A refused value leaves the field as it was; empty clears it.
    EXPECT_NE(hl::docs::setRosterField(e, RosterColumn::Rate, "abc"), "");
    EXPECT_EQ(e.rate, 1250'5000);
    EXPECT_EQ(hl::docs::setRosterField(e, RosterColumn::Rate, "  "), "");
    EXPECT_FALSE(e.rate.has_value());
    // A name may not be made blank. The refusal leaves the old name in place, unlike the rate,
    // which blank text clears.
    EXPECT_NE(hl::docs::setRosterField(e, RosterColumn::Name, " "), "");
    EXPECT_EQ(e.name, "Ana");
}

// Each test gets its own temporary directory, so the file names cannot collide between tests.
class RosterFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(RosterFileTest, SavesSafelyAndKeepsTheOldFileOnAFailedSave) {
    const QString file = path("employees.csv");
    const std::vector<RosterEntry> first = {named("Ana")};
    ASSERT_TRUE(hl::docs::writeRosterFile(file, first).ok);
    const auto read = hl::docs::readRosterFile(file);
    ASSERT_TRUE(read.ok) << read.reason.toStdString();
    EXPECT_EQ(read.entries, first);
    // Each step from 1 to 4, passed as the third argument, makes the save fail at that point.
    // After each failure the file must still read back as the first roster.
    for (int step = 1; step <= 4; ++step) {
        const auto w = hl::docs::writeRosterFile(file, {named("Bob"), named("Eve")}, {step});
        EXPECT_FALSE(w.ok) << step;
        EXPECT_TRUE(w.reason.startsWith("The employees list could not be saved: ")) << step;
        EXPECT_EQ(hl::docs::readRosterFile(file).entries, first) << step;
    }
    // Failed saves must leave no side files in the directory, only the roster itself.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"employees.csv"});
}

TEST_F(RosterFileTest, RefusesWhatIsNotARegularReadableFile) {
    const QString pipe = path("pipe.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The file type must be checked before opening, or this read would wait for a writer that
    // never comes.
    const auto fromPipe = hl::docs::readRosterFile(pipe);  // would block if opened
    EXPECT_FALSE(fromPipe.ok);
    EXPECT_TRUE(fromPipe.reason.contains("not a regular file"));
    // A directory is refused too.
    EXPECT_FALSE(hl::docs::readRosterFile(dir.path()).ok);
    const auto missing = hl::docs::readRosterFile(path("none.csv"));
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.reason.contains("could not be read"));
    // resize makes the file one byte over the limit without writing its contents. The refusal must
    // come from the size alone.
    QFile big(path("big.csv"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(hl::docs::MaxRosterFileBytes + 1));
    big.close();
    EXPECT_TRUE(hl::docs::readRosterFile(big.fileName()).reason.contains("larger than 8 MiB"));
}

}  // namespace
