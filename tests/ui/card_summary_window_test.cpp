/*
 * Drives the Card Summary window through the main window's form fixture. Each test starts a card,
 * punches rows through the form's key handlers, opens the summary from the Tools menu, and checks
 * its table, labels, pay fields, copying and CSV export by widget object name. Form steps run
 * inside window->perform, and the open summary is expected to show the form's new state after each
 * one. Saved settings are checked through the fixture's recorded lists; file dialogs are answered
 * from queued answers in fx.dialogs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "form/key_codes.h"
#include "support/form_test_access.h"
#include "ui/window_fixture.h"

namespace {

class CardSummaryWindowTest : public hl::test::WindowFixture {
  protected:
    // A card on the 24-hour clock, rows rounded to the quarter hour.
    void openWithCard() {
        fx.settings.save("clockformat", "24");
        // With these two settings, the 8:00 to 16:20 punch of the fill test is 8:20 exact and 8.25
        // paid, so the row shows a difference of -5 minutes.
        fx.settings.save("RoundTotals", "4");
        open();
        // The four steps must run in this order: Start, then the name typed into the employee box,
        // then Enter in that box, then OK. The card only counts as started after OK.
        window->perform([this] {
            fx.form.startClicked();
            fx.form.startPanel.employeeBox.text = "Crew 12";
            fx.form.employeeKeyPress('\r');
            fx.form.startOkClicked();
        });
        // An ASSERT inside a helper returns only from the helper, so a test that calls
        // openWithCard goes on after this fails.
        ASSERT_TRUE(fx.form.sheet.isCardStarted());
    }
    // Both times are typed as shorthand such as "8" or "1620" and each is committed by Enter, in
    // and then out, all within one perform.
    void punch(const char* in, const char* out) {
        window->perform([&] {
            fx.form.punch.inBox.text = in;
            fx.form.punchInKeyDown(hl::form::keys::kEnter);
            fx.form.punch.outBox.text = out;
            fx.form.punchOutKeyDown(hl::form::keys::kEnter);
        });
    }
    // EXPECT rather than ASSERT, so this can hand back a null or hidden window and the caller's
    // next lookup then fails.
    QWidget* openSummary() {
        action("cardSummaryItem")->trigger();
        QWidget* w = find("cardSummaryWindow");
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    QString text(const char* name) { return find<QLabel>(name)->text(); }
    QTableWidget* rows() { return find<QTableWidget>("summaryRows"); }
};

// The menu bar is read as object names so that the order, not the shown text, is what is compared.
TEST_F(CardSummaryWindowTest, ToolsMenuSitsBetweenSettingsAndHelpAndCsvFollowsPdf) {
    open();
    QStringList bar;
    for (QAction* a : window->menuBar()->actions()) bar << a->objectName();
    const auto tools = bar.indexOf("toolsMenu");
    // An index of at least 1 keeps bar[tools - 1] inside the list.
    ASSERT_GE(tools, 1);
    EXPECT_EQ(bar[tools - 1], "mnuSettings");
    EXPECT_EQ(bar[tools + 1], "mnuHelp");
    EXPECT_EQ(action("toolsMenu")->text(), "&Tools");
    EXPECT_EQ(action("cardSummaryItem")->text(), QString::fromUtf8("Card &Summary\u2026"));
    QStringList toolItems;
    for (QAction* a : find<QMenu>("toolsMenuMenu")->actions()) toolItems << a->objectName();
    EXPECT_EQ(toolItems, (QStringList{"cardSummaryItem", "summarizeCardsItem", "employeesItem"}));
    EXPECT_EQ(action("summarizeCardsItem")->text(), QString::fromUtf8("Summarize &Cards\u2026"));

    QStringList file;
    // Separators are left out, so the entries after the PDF command are compared as commands only.
    for (QAction* a : find<QMenu>("mnuFileMenu")->actions())
        if (!a->isSeparator()) file << a->objectName();
    const auto pdf = file.indexOf("mnuExportPdf");
    ASSERT_GE(pdf, 0);
    // value() gives an empty string past the end, so a short File menu fails these comparisons
    // instead of reading out of range.
    EXPECT_EQ(file.value(pdf + 1), "exportCsvItem");
    EXPECT_EQ(file.value(pdf + 2), "correctCardItem");
    EXPECT_EQ(file.value(pdf + 3), "verifyCardItem");
    EXPECT_EQ(file.value(pdf + 4), "mnuFileExit");
}

// Columns read here: 0 the row number, 3 the kind, 4 paid decimal hours, 5 exact h:mm, 6 the
// paid-minus-worked difference in minutes.
TEST_F(CardSummaryWindowTest, FillsFromTheCardAndFollowsItsChanges) {
    openWithCard();
    punch("8", "1620");
    QWidget* summary = openSummary();
    ASSERT_EQ(rows()->rowCount(), 1);
    EXPECT_EQ(rows()->item(0, 0)->text(), "1");
    EXPECT_EQ(rows()->item(0, 3)->text(), "Punch");
    EXPECT_EQ(rows()->item(0, 4)->text(), "8.25");
    EXPECT_EQ(rows()->item(0, 5)->text(), "8:20");
    EXPECT_EQ(rows()->item(0, 6)->text(), "-5");
    // The paid total must match the main window's own total box exactly, not merely a recomputed
    // figure.
    EXPECT_EQ(text("summaryPaidTotal"), QString::fromStdString(fx.form.total.hoursBox.text));
    EXPECT_EQ(text("summaryVerdict"), "Rounding paid 5 minutes less than worked on this card");
    EXPECT_EQ(text("summaryChecks"), "Nothing to point out.");

    // The main window's next event brings the new row in.
    punch("13", "1310");
    // 13:00 to 13:10 adds 0:10 exact, so the exact total becomes 8:20 + 0:10 = 8:30.
    ASSERT_EQ(rows()->rowCount(), 2);
    EXPECT_EQ(rows()->item(1, 5)->text(), "0:10");
    EXPECT_EQ(text("summaryExactTotal"), "8:30");

    // One window at a time: the command raises the same one.
    action("cardSummaryItem")->trigger();
    // A second trigger must not make a second window: exactly one child with this name exists.
    EXPECT_EQ(window->findChildren<QWidget*>("cardSummaryWindow").size(), 1);

    // Copy puts tab-separated cells under the employee and date on the
    // clipboard, and the window says what it copied.
    EXPECT_FALSE(find("summaryStatus")->isVisible());
    QTest::mouseClick(find<QPushButton>("summaryCopy", summary), Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("Employee\t")) << copied.toStdString();
    EXPECT_TRUE(copied.contains("\n\nRow\tIN\tOUT\tKind\t")) << copied.toStdString();
    EXPECT_TRUE(copied.contains("\tPunch\t8.25\t8:20\t-5\n"));
    EXPECT_TRUE(find("summaryStatus")->isVisible());
    // Two rows have been punched by this point, hence "2 rows" in the status text.
    EXPECT_EQ(text("summaryStatus"), "Copied 2 rows and the totals, under the employee and date.");

    // Clearing first proves that Ctrl+C wrote the clipboard again. The window must be active for
    // the key to reach the table.
    QApplication::clipboard()->clear();
    summary->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(summary));
    rows()->setFocus();
    QTest::keyClick(rows(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), copied);

    // Closed by its close box, it stays closed through later events.
    summary->close();
    // Closing the window clears the form's open flag, so the next punch does not bring the window
    // back.
    EXPECT_FALSE(fx.form.summaries().summaryWindow.open);
    punch("14", "15");
    EXPECT_FALSE(summary->isVisible());
}

TEST_F(CardSummaryWindowTest, AsksToFinishTheRowEditFirst) {
    openWithCard();
    punch("8", "12");
    openSummary();
    // Clicking grid row 3 opens the row editor. While it is open, the table is hidden and Copy is
    // disabled; Escape closes the editor and brings the table back.
    window->perform([this] { fx.form.gridClicked(3); });
    ASSERT_TRUE(fx.form.editorOpen());
    EXPECT_TRUE(find("summaryNotice")->isVisible());
    EXPECT_EQ(text("summaryNotice"),
              "Finish the row edit first: the summary shows its figures once the row is done.");
    EXPECT_FALSE(rows()->isVisible());
    EXPECT_FALSE(find<QPushButton>("summaryCopy")->isEnabled());

    window->perform([this] { fx.form.escapePressed(); });
    EXPECT_FALSE(find("summaryNotice")->isVisible());
    EXPECT_TRUE(rows()->isVisible());
}

// Rate 20 on a 10-hour row with the default weekly limit of 40 gives no overtime, so gross pay is
// 10 × 20 = 200.00 whatever the factor. The saved list is rate, weekly limit and factor.
TEST_F(CardSummaryWindowTest, PayFieldsRefuseBadInputAtTheField) {
    openWithCard();
    punch("8", "18");
    openSummary();
    auto* rate = find<QLineEdit>("summaryRate");
    EXPECT_FALSE(find("summaryGrossPay")->isVisible());  // no rate yet

    QTest::keyClicks(rate, "20");
    EXPECT_TRUE(find("summaryGrossPay")->isVisible());
    EXPECT_EQ(text("summaryRateReason"), "");
    EXPECT_EQ(fx.settings.lists["CardSummaryPay"], (std::vector<std::string>{"20", "40", "1.5"}));

    auto* factor = find<QLineEdit>("summaryOvertimeFactor");
    factor->selectAll();
    QTest::keyClicks(factor, "0.5");
    // A factor below 1 is refused at the field. Gross pay is hidden and the saved list keeps its
    // old values until a valid factor is typed.
    EXPECT_EQ(text("summaryOvertimeFactorReason"), "Must be at least 1");
    EXPECT_EQ(factor->accessibleDescription(), "Must be at least 1");  // read out with the field
    EXPECT_FALSE(find("summaryGrossPay")->isVisible());
    EXPECT_EQ(factor->text(), "0.5");  // left as typed, to be put right
    EXPECT_EQ(fx.settings.lists["CardSummaryPay"], (std::vector<std::string>{"20", "40", "1.5"}));

    factor->selectAll();
    QTest::keyClicks(factor, "2");
    EXPECT_EQ(text("summaryOvertimeFactorReason"), "");
    EXPECT_TRUE(text("summaryGrossPay").contains("200.00")) << text("summaryGrossPay").toStdString();
}

// 6:00 to 20:00 is 14 hours. The next punch starts after ten hours off (20:00 to 6:00), which
// makes it a second workday.
TEST_F(CardSummaryWindowTest, DayColumnAndTheDailyRuleChosenInTheWindow) {
    openWithCard();
    punch("6", "20");  // 14.00: one workday
    punch("6", "14");  // 8.00 after ten hours off: the next
    openSummary();
    ASSERT_EQ(rows()->columnCount(), 8);
    EXPECT_EQ(rows()->horizontalHeaderItem(7)->text(), "Day");
    EXPECT_EQ(rows()->item(0, 7)->text(), "1");
    EXPECT_EQ(rows()->item(1, 7)->text(), "2");
    EXPECT_EQ(text("summaryWorkdays"), "Day 1: 14.00   Day 2: 8.00");
    EXPECT_EQ(find<QLineEdit>("summaryDailyAfter")->placeholderText(), "8");

    QTest::keyClicks(find<QLineEdit>("summaryRate"), "20");
    // Under the weekly rule, 22 hours stay under the limit of 40, so there is no overtime and no
    // double time.
    EXPECT_FALSE(find("summaryDoubleTimePay")->isVisible());  // weekly: none
    auto* rule = find<QComboBox>("summaryOvertimeRule");
    EXPECT_EQ(rule->currentText(), "Weekly");
    rule->setFocus();
    QTest::keyClick(rule, Qt::Key_Down);  // the next choice, as the keyboard picks it
    EXPECT_EQ(rule->currentText(), "Daily and weekly");
    // Choosing the daily rule adds "daily" as a fourth entry of the saved list.
    EXPECT_EQ(fx.settings.lists["CardSummaryPay"],
              (std::vector<std::string>{"20", "40", "1.5", "daily"}));
    ASSERT_TRUE(find("summaryDoubleTimePay")->isVisible());
    EXPECT_EQ(text("summaryDoubleTimeHours"), "2.00");
    // The figures fit a daily split of 8 regular, 4 overtime and 2 double-time hours on day 1: 16
    // × 20 + 4 × 30 + 2 × 40 = 520.00.
    EXPECT_TRUE(text("summaryGrossPay").contains("520.00")) << text("summaryGrossPay").toStdString();

    // A wider gap makes one workday of the two rows.
    QTest::keyClicks(find<QLineEdit>("summaryWorkdayGap"), "11");
    EXPECT_EQ(rows()->item(1, 7)->text(), "1");
    EXPECT_EQ(text("summaryDoubleTimeHours"), "10.00");
}

TEST_F(CardSummaryWindowTest, PricesWithTheEmployeesOwnTermsAndSaysWhose) {
    QTemporaryDir dir;
    const QString list = dir.filePath("employees.csv");
    // The file is truncated on each write and closed when f leaves scope, so the summary opened
    // next reads the new contents.
    const auto keep = [&](const char* rows) {
        QFile f(list);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("Employee,Employee ID,Rate,Overtime Rule\r\n") + rows);
    };
    fx.form.summaries().employeesFile = list;
    openWithCard();
    punch("8", "18");  // 10.00 hours
    // Not kept yet: the window as it always was.
    QWidget* summary = openSummary();
    QTest::keyClicks(find<QLineEdit>("summaryRate"), "20");
    EXPECT_TRUE(find("summaryGrossPay")->isVisible());
    EXPECT_FALSE(find("summaryPayTerms")->isVisible());
    summary->close();

    // "crew 12" matches the card's "Crew 12" regardless of case, and the terms line quotes the
    // name as written in the file.
    keep("crew 12,17,18.25,daily\r\n");
    summary = openSummary();
    QLabel* terms = find<QLabel>("summaryPayTerms");
    ASSERT_TRUE(terms->isVisible());
    EXPECT_EQ(terms->text(), "Pay terms of crew 12 (ID 17): daily and weekly, 18.25 an hour");
    // 8 regular, 2 daily overtime at 18.25.
    EXPECT_EQ(text("summaryOvertimeHours"), "2.00");
    // At 18.25 an hour: 8 × 18.25 + 2 × 18.25 × 1.5 = 146 + 54.75 = 200.75.
    EXPECT_TRUE(text("summaryGrossPay").contains("200.75")) << text("summaryGrossPay").toStdString();
    EXPECT_EQ(find<QLineEdit>("summaryRate")->text(), "20");  // the fields keep the defaults
    QTest::mouseClick(find<QPushButton>("summaryCopy", summary), Qt::LeftButton);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(terms->text() + "\nRegular hours\t"));
    summary->close();

    // No row matches this employee, so the pay comes from the field defaults: 10 × 20 = 200.00.
    // Neither case shows a dialog.
    keep("Ana,1,25,\r\n");
    openSummary();
    EXPECT_EQ(text("summaryPayTerms"), "no pay terms for this employee: defaults used");
    EXPECT_TRUE(text("summaryGrossPay").contains("200.00")) << text("summaryGrossPay").toStdString();
    EXPECT_TRUE(fx.dialogs.shown.empty());
}

TEST_F(CardSummaryWindowTest, CsvExportWritesTheFileAndAFailureLeavesTheOldOne) {
    openWithCard();
    punch("8", "16");
    QTemporaryDir dir;
    const QString path = dir.filePath("crew.csv");
    fx.dialogs.saveAnswers.push_back(path.toStdString());
    action("exportCsvItem")->trigger();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray first = file.readAll();
    file.close();
    EXPECT_TRUE(first.contains("Crew 12,"));
    EXPECT_TRUE(first.contains(",Punch,"));

    punch("17", "18");
    // The export is made to fail at its rename step. A message must be shown, and the file must
    // still hold the first export byte for byte.
    hl::form::FormTestAccess::saveFaults(fx.form).failAtStep = 4;  // the rename
    fx.dialogs.saveAnswers.push_back(path.toStdString());
    openSummary();
    QTest::mouseClick(find<QPushButton>("summaryExportCsv"), Qt::LeftButton);
    EXPECT_FALSE(fx.dialogs.last().empty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), first);
}

}  // namespace
