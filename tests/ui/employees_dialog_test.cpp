/*
 * Tests the Employees dialog over an EmployeesEditor bound to a file in a temporary folder. Cells
 * are typed through the table's own editors, the problem label and the OK and Cancel results are
 * checked, and the kept file is read back with readRosterFile. The last test calls openEmployees
 * and answers its modal dialog from a zero-delay timer.
 */
#include "ui/employees_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "prefs/program_folders.h"
#include "ui/window_fixture.h"

namespace {

using hl::docs::RosterColumn;

// Roster columns as plain ints, for building model indexes.
constexpr int kName = static_cast<int>(RosterColumn::Name);
constexpr int kRate = static_cast<int>(RosterColumn::Rate);
constexpr int kRule = static_cast<int>(RosterColumn::Rule);

class EmployeesDialogTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    // Declared after dir, and members are built in declaration order, so the folder exists when
    // the editor takes its path.
    hl::form::EmployeesEditor editor{dir.filePath("employees.csv")};
    std::unique_ptr<hl::ui::EmployeesDialog> dialog;

    void open() {
        // With no file yet in the fresh folder, load must report nothing (a falsy answer) before
        // the dialog is built over the editor.
        ASSERT_FALSE(editor.load());
        dialog = std::make_unique<hl::ui::EmployeesDialog>(editor, nullptr);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        // The dialog must be the active window for key clicks to reach the focus widget.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    QTableView* table() { return dialog->findChild<QTableView*>("employeesTable"); }
    QLabel* problem() { return dialog->findChild<QLabel*>("employeesProblem"); }
    QString cell(int row, int column) {
        return table()->model()->index(row, column).data().toString();
    }
    // Types into the cell as the clerk does: the first key starts the edit.
    void type(int row, int column, const QString& text) {
        table()->setCurrentIndex(table()->model()->index(row, column));
        QTest::keyClicks(table(), text.left(1));
        // The first key opens a cell editor that takes focus. If focus stays on the table, the
        // edit never started.
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, table());
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    void click(const char* name) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(name), Qt::LeftButton);
    }
};

TEST_F(EmployeesDialogTest, TypedRowsAreCheckedAndKeptByOk) {
    open();
    QTest::keyClick(table(), Qt::Key_Insert);  // a new row, its name cell in edit
    QWidget* nameBox = QApplication::focusWidget();
    ASSERT_NE(nameBox, table());
    QTest::keyClicks(nameBox, "Ana Lopez");
    QTest::keyClick(nameBox, Qt::Key_Return);
    QTRY_COMPARE(cell(0, kName), "Ana Lopez");

    // A comma decimal is refused: the cell stays empty and the problem names the row counting from
    // 1.
    type(0, kRate, "12,5");
    QTRY_VERIFY(problem()->isVisible());
    EXPECT_EQ(problem()->text(), "Row 1: the rate is not a number.");
    EXPECT_EQ(cell(0, kRate), "");
    type(0, kRate, "12.5");
    QTRY_COMPARE(cell(0, kRate), "12.5");

    click("employeesAdd");
    QWidget* second = QApplication::focusWidget();
    QTest::keyClicks(second, "Bob");
    QTest::keyClick(second, Qt::Key_Return);
    QTRY_COMPARE(cell(1, kName), "Bob");
    // The rule is set through the editor directly; nullopt means the editor accepted the value.
    ASSERT_TRUE(editor.setCell(1, kRule, "Daily and weekly") == std::nullopt);

    click("employeesOk");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const auto kept = hl::docs::readRosterFile(editor.file());
    ASSERT_TRUE(kept.ok) << kept.reason.toStdString();
    ASSERT_EQ(kept.entries.size(), 2u);
    // Rates are kept in ten-thousandths: 12.5 becomes 125000.
    EXPECT_EQ(kept.entries[0].rate, 12'5000);
    EXPECT_EQ(kept.entries[1].rule, hl::OvertimeRule::Daily);
}

TEST_F(EmployeesDialogTest, OkWithABadRowStaysOpenOnItAndCancelKeepsNothing) {
    open();
    click("employeesAdd");
    // Escape leaves the new row unnamed. OK then refuses, stays open on row 0, and writes no file.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // left unnamed
    click("employeesOk");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(problem()->text(), "Row 1: the name is empty.");
    EXPECT_EQ(table()->currentIndex().row(), 0);
    EXPECT_FALSE(QFile::exists(editor.file()));
    QTest::keyClick(table(), Qt::Key_Delete);
    EXPECT_EQ(table()->model()->rowCount(), 0);
    click("employeesCancel");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(editor.file()));
}

TEST_F(EmployeesDialogTest, ImportSortAndExport) {
    const QString in = dir.filePath("in.csv");
    {
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Employee,Employee ID,Rate,Overtime Rule\r\ncarla,3,20,\r\nAna,1,9.5,weekly\r\n");
    }
    open();
    dialog->chooseImport = [&] { return in; };
    click("employeesImport");
    ASSERT_EQ(table()->model()->rowCount(), 2);
    EXPECT_EQ(cell(1, kRule), "Weekly");
    table()->horizontalHeader()->setSortIndicator(kName, Qt::AscendingOrder);
    EXPECT_EQ(cell(0, kName), "Ana");
    // Sorting by rate is numeric: 20 comes before 9.5 when descending, where text order would put
    // "9.5" first.
    table()->horizontalHeader()->setSortIndicator(kRate, Qt::DescendingOrder);
    EXPECT_EQ(cell(0, kName), "carla");

    const QString out = dir.filePath("out.csv");
    dialog->chooseExport = [&] { return out; };
    click("employeesExport");
    const auto back = hl::docs::readRosterFile(out);
    ASSERT_TRUE(back.ok);
    // Exporting and reading back gives exactly the editor's entries.
    EXPECT_EQ(back.entries, editor.entries());
}

// The menu's handler says whether OK kept the list, so that an open Card
// Summary reads it again only then.
TEST(OpenEmployees, SaysWhetherOkKeptTheList) {
    // The kept list lives under the private data folder set up for each test run and must not
    // exist yet.
    const QString kept = hl::prefs::employeesFile();
    ASSERT_FALSE(kept.isEmpty());
    ASSERT_FALSE(QFile::exists(kept));
    const auto answerWith = [](const char* button) {
        // The timer fires once the modal dialog's event loop is running, then clicks the named
        // button of whichever dialog is modal at that moment.
        QTimer::singleShot(0, [button] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        });
    };
    answerWith("employeesCancel");
    // Cancel returns false and writes nothing; OK returns true and writes the file even with an
    // empty list.
    EXPECT_FALSE(hl::ui::openEmployees(nullptr));
    EXPECT_FALSE(QFile::exists(kept));
    answerWith("employeesOk");
    EXPECT_TRUE(hl::ui::openEmployees(nullptr));
    EXPECT_TRUE(QFile::exists(kept));
    QFile::remove(kept);  // the other tests of the run start without a kept list
}

}  // namespace
