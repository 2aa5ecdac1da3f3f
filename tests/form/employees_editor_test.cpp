/*
 * Tests the employees list editor and the choice of pay terms for a card. Rows are added and
 * edited cell by cell; a refused cell reports its row, column and message and leaves the entries
 * as they were. Save writes the kept CSV only when every row passes, and load reads it back. The
 * tests also cover locale numbers, stable column sorts, import and export. Each test builds an
 * EmployeesEditor over a file in a fresh temporary folder, so no test sees another's list.
 */
#include "form/employees_editor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using hl::docs::RosterColumn;
using hl::form::EmployeesEditor;

// Column indexes as setCell and cellText take them, cast from the RosterColumn values.
constexpr int kName = static_cast<int>(RosterColumn::Name);
constexpr int kId = static_cast<int>(RosterColumn::EmployeeId);
constexpr int kRate = static_cast<int>(RosterColumn::Rate);
constexpr int kRule = static_cast<int>(RosterColumn::Rule);
constexpr int kDailyAfter = static_cast<int>(RosterColumn::DailyAfter);
constexpr int kDouble = static_cast<int>(RosterColumn::DailyDoubleAfter);

class EmployeesEditorTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The kept list sits in a subfolder that does not exist yet, so the first save must create
    // that folder.
    QString file() const { return dir.filePath("hourleaf/employees.csv"); }

    // Adds a row with these cells; fails the test on a refusal.
    static void add(EmployeesEditor& e, std::initializer_list<std::pair<int, const char*>> cells) {
        // A fatal assertion here stops only this helper; the failure is still recorded and the
        // test goes on.
        const int row = e.addRow();
        for (const auto& [column, text] : cells) {
            const auto problem = e.setCell(row, column, QString::fromUtf8(text));
            ASSERT_FALSE(problem) << problem->message.toStdString();
        }
    }
    void writeFile(const QByteArray& bytes) const {
        // The parent folder is made first because the list path lies in a subfolder of the
        // temporary folder.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file()).absolutePath()));
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(EmployeesEditorTest, EditsAreKeptByOkAndReadBackNextTime) {
    EmployeesEditor editor(file());
    // load and save give an empty optional on success; a missing file loads as success with no
    // rows.
    EXPECT_FALSE(editor.load());  // no list yet: an empty table
    EXPECT_EQ(editor.rowCount(), 0);
    add(editor, {{kName, "Ana López"}, {kId, "E7"}, {kRate, "15.50"}, {kRule, "Daily and weekly"}});
    add(editor, {{kName, "Bob"}, {kRule, "weekly"}});
    // The cell text is rebuilt from the stored value, so "15.50" reads back as "15.5".
    EXPECT_EQ(editor.cellText(0, kRate), "15.5");
    EXPECT_EQ(editor.cellText(0, kRule), "Daily and weekly");
    EXPECT_EQ(editor.cellText(1, kRate), "");
    ASSERT_FALSE(editor.save());
    // 0x0077 covers the group and other permission bits of QFileDevice, so only the owner may use
    // the created folder.
    EXPECT_EQ(QFileInfo(QFileInfo(file()).absolutePath()).permissions() & 0x0077, 0);

    EmployeesEditor again(file());
    ASSERT_FALSE(again.load());
    EXPECT_EQ(again.entries(), editor.entries());
    // The entered text "Daily and weekly" is stored as the Daily rule.
    EXPECT_EQ(again.entries()[0].rule, hl::OvertimeRule::Daily);
    EXPECT_EQ(again.entries()[1].rule, hl::OvertimeRule::Weekly);
}

TEST_F(EmployeesEditorTest, RefusedCellsNameTheRowAndFieldAndChangeNothing) {
    EmployeesEditor editor(file());
    add(editor, {{kName, "Ana"}, {kRate, "12"}});
    add(editor, {{kName, "Bob"}});
    struct Case {
        int row, column;
        const char* text;
        const char* message;
    };
    // Messages count rows from 1 while problem->row counts from 0. Names are compared trimmed and
    // ignoring case, so " ANA " clashes with "Ana".
    const Case cases[] = {
        {1, kRate, "12,5", "Row 2: the rate is not a number."},
        {1, kRate, "-3", "Row 2: the rate is below zero."},
        {0, kName, "  ", "Row 1: the name is empty."},
        {1, kName, " ANA ", "Row 2: the name \"ANA\" is already on row 1."},
        {1, kRule, "monthly", "Row 2: the overtime rule is neither weekly nor daily."},
        {0, kDailyAfter, "9.999", "Row 1: the daily overtime after has more than 2 decimals."},
    };
    for (const Case& c : cases) {
        // The entries are copied before each attempt to prove that the refusal left them
        // unchanged.
        const auto before = editor.entries();
        const auto problem = editor.setCell(c.row, c.column, QString::fromUtf8(c.text));
        ASSERT_TRUE(problem) << c.text;
        EXPECT_EQ(problem->message.toStdString(), c.message);
        EXPECT_EQ(problem->row, c.row);
        EXPECT_EQ(problem->column, c.column);
        EXPECT_EQ(editor.entries(), before) << c.text;
    }
}

TEST_F(EmployeesEditorTest, NumbersFollowTheLocale) {
    EmployeesEditor editor(file(), QLocale(QLocale::Spanish, QLocale::Spain));
    add(editor, {{kName, "Ana"}, {kRate, "1.234,5"}, {kDailyAfter, "8,25"}});
    // Rates are kept as whole ten-thousandths: 1.234,5 in Spanish is 1234.5, which is stored as
    // 12345000.
    EXPECT_EQ(editor.entries()[0].rate, 1234'5000);
    // The shown text keeps the locale's decimal comma but drops the group separator.
    EXPECT_EQ(editor.cellText(0, kRate), "1234,5");
    EXPECT_EQ(editor.cellText(0, kDailyAfter), "8,25");
}

TEST_F(EmployeesEditorTest, OkRefusesABadRowAndLeavesTheKeptListAsItWas) {
    EmployeesEditor editor(file());
    add(editor, {{kName, "Ana"}});
    ASSERT_FALSE(editor.save());
    // setCell accepts a double-time value below the daily value; only save compares the two.
    add(editor, {{kName, "Bob"}, {kDailyAfter, "10"}, {kDouble, "9"}});
    auto problem = editor.save();
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message.toStdString(),
              "Row 2: the daily double time after is below the daily overtime after.");
    EXPECT_EQ(problem->row, 1);
    // Clearing the double-time cell removes the conflict so that the empty third row is checked
    // next.
    ASSERT_FALSE(editor.setCell(1, kDouble, ""));
    editor.addRow();  // never named
    problem = editor.save();
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message.toStdString(), "Row 3: the name is empty.");
    EXPECT_EQ(problem->column, kName);
    editor.deleteRow(2);
    // A full disk: the kept list stays whole and the failure is told.
    problem = editor.save({4});
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->message.startsWith("The employees list could not be saved"));
    // A second editor reads the file back, showing the failed save left the one-row list from the
    // first save.
    EmployeesEditor kept(file());
    ASSERT_FALSE(kept.load());
    ASSERT_EQ(kept.rowCount(), 1);
    ASSERT_FALSE(editor.save());
    ASSERT_FALSE(kept.load());
    EXPECT_EQ(kept.rowCount(), 2);
}

TEST_F(EmployeesEditorTest, AListThatCannotBeReadIsNeverReplaced) {
    const QByteArray bad = "Employee,Employee ID,Rate,Overtime Rule\r\nAna,,x,\r\n";
    writeFile(bad);
    EmployeesEditor editor(file());
    const auto problem = editor.load();
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->message.contains("line 2: the rate is not a number.")) 
        << problem->message.toStdString();
    add(editor, {{kName, "Bob"}});
    // A list that failed to load cannot be saved over, so the file's bytes stay exactly as
    // written.
    EXPECT_TRUE(editor.save());
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bad);
}

TEST_F(EmployeesEditorTest, SortsByAColumnKeepingEqualRowsInOrder) {
    EmployeesEditor editor(file());
    add(editor, {{kName, "carla"}, {kRate, "20"}});
    add(editor, {{kName, "Ana"}});
    add(editor, {{kName, "bob"}, {kRate, "9.5"}});
    add(editor, {{kName, "Dan"}, {kRate, "20"}});
    const auto names = [&] {
        QStringList n;
        for (int r = 0; r < editor.rowCount(); ++r) n << editor.cellText(r, kName);
        return n.join(',');
    };
    // Names sort ignoring case.
    editor.sortBy(kName, true);
    EXPECT_EQ(names(), "Ana,bob,carla,Dan");
    editor.sortBy(kRate, false);  // numbers as numbers: 20 before 9.5
    // carla and Dan both have 20 and keep their earlier order; Ana, with no rate, comes last when
    // descending.
    EXPECT_EQ(names(), "carla,Dan,bob,Ana");
    // Ascending puts the empty rate first, and the tie between carla and Dan still keeps carla
    // first.
    editor.sortBy(kRate, true);
    EXPECT_EQ(names(), "Ana,bob,carla,Dan");
}

TEST_F(EmployeesEditorTest, ImportReplacesTheTableAndExportWritesIt) {
    EmployeesEditor editor(file());
    add(editor, {{kName, "Old"}});
    const QString in = dir.filePath("in.csv");
    {
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Import accepts LF line ends, a lowercase rule and empty optional cells.
        f.write("Employee,Employee ID,Rate,Overtime Rule\nAna,1,10,daily\nBob,2,,\n");
    }
    ASSERT_FALSE(editor.importFile(in));
    ASSERT_EQ(editor.rowCount(), 2);
    EXPECT_EQ(editor.cellText(1, kName), "Bob");

    // A refused import changes nothing.
    const QString bad = dir.filePath("bad.csv");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Employee,Employee ID,Rate,Overtime Rule\nAna,1,10,\nana,2,,\n");
    }
    // The duplicate check on import also ignores case, and the refused import leaves the two rows
    // already in the table.
    const auto problem = editor.importFile(bad);
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->message.contains("line 3: the name \"ana\" is already on line 2."))
        << problem->message.toStdString();
    EXPECT_EQ(editor.rowCount(), 2);

    const QString out = dir.filePath("out.csv");
    ASSERT_FALSE(editor.exportFile(out));
    // The exported file is read back with the roster reader to show that it holds the same
    // entries.
    const auto back = hl::docs::readRosterFile(out);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.entries, editor.entries());
    EXPECT_FALSE(QFile::exists(file()));  // nothing kept before OK
}

TEST(CardTerms, TheEmployeesOwnTermsElseTheDefaultsSaySo) {
    hl::PayTerms defaults;
    defaults.rate = 10'0000;
    hl::docs::RosterEntry ana;
    ana.name = "Ana López";
    ana.rate = 25'0000;
    ana.rule = hl::OvertimeRule::Daily;
    const hl::docs::EmployeeRoster roster({ana});

    // The card name matches despite extra spaces and a different case, and the returned pointer is
    // the roster's own entry.
    const auto matched = hl::form::cardTerms(roster, "  ana   lópez", defaults);
    ASSERT_EQ(matched.employee, &roster.entries()[0]);
    EXPECT_EQ(matched.terms.rate, 25'0000);
    EXPECT_EQ(matched.terms.rule, hl::OvertimeRule::Daily);
    EXPECT_EQ(matched.note, "");

    // With no match, employee is null, the default rate applies, and the note says so.
    const auto other = hl::form::cardTerms(roster, "Bob", defaults);
    EXPECT_EQ(other.employee, nullptr);
    EXPECT_EQ(other.terms.rate, 10'0000);
    EXPECT_EQ(other.note, "no pay terms for this employee: defaults used");

    // No roster at all: the card is priced and shown as it always was.
    const auto none = hl::form::cardTerms(hl::docs::EmployeeRoster(), "Bob", defaults);
    EXPECT_EQ(none.terms.rate, 10'0000);
    EXPECT_EQ(none.note, "");
}

}  // namespace
