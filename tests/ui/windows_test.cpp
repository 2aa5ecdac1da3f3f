// The main window's other windows and commands driven as a user would: the
// colour menus, the password windows, the About box, printing and PDF export.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "documents/report_layout.h"
#include "form/key_codes.h"
#include "form/texts.h"
#include "prefs/colours.h"
#include "prefs/password_store.h"
#include "support/fake_services.h"
#include "ui/main_window.h"
#include "ui/qt_printer.h"
#include "ui/sheet_view.h"
#include "ui/twips.h"
#include "ui/window_fixture.h"

namespace {

using hl::form::rgb;
using hl::prefs::ColourArea;
using hl::ui::MainWindow;
using hl::ui::twipsSize;

// Test fixture for the windows beside the main one. It finds them as the main window's direct
// children, builds a one-row card through the real widgets, and reads pixel colours from either of
// the grid's two views.
class WindowsTest : public hl::test::WindowFixture {
  protected:
    // The windows beside the main one are its direct children.
    QDialog* dialog(const char* name) {
        // FindDirectChildrenOnly skips any dialog that is nested deeper. A dialog found this way
        // is one the main window owns itself.
        return window->findChild<QDialog*>(name, Qt::FindDirectChildrenOnly);
    }
    // Counting by name shows that a second open reused the existing window instead of building
    // another: the count stays at 1.
    int dialogCount(const char* name) {
        return static_cast<int>(
            window->findChildren<QDialog*>(name, Qt::FindDirectChildrenOnly).size());
    }

    // A card for Ann with one punch pair, 8:00a to 4:30p.
    void cardWithOneRow() {
        // The steps a user takes. Start shows the start panel. An employee name is typed and
        // confirmed with Return in the name and date boxes, then OK. A punch-in of "8a" and a
        // punch-out of "430p" follow, each entered with Return.
        QTest::mouseClick(find<QPushButton>("cmdstart"), Qt::LeftButton);
        QTest::keyClicks(find<QLineEdit>("txtempl"), "Ann");
        QTest::keyClick(find<QLineEdit>("txtempl"), Qt::Key_Return);
        QTest::keyClick(find<QLineEdit>("TxtHlcdate"), Qt::Key_Return);
        QTest::mouseClick(find<QPushButton>("CmdStartOK"), Qt::LeftButton);
        QTest::keyClicks(find<QLineEdit>("txtin"), "8a");
        QTest::keyClick(find<QLineEdit>("txtin"), Qt::Key_Return);
        QTest::keyClicks(find<QLineEdit>("txtout"), "430p");
        QTest::keyClick(find<QLineEdit>("txtout"), Qt::Key_Return);
        // 8:00 to 16:30 is 8.5 hours, which the total shows as "8.50". find only requires that
        // figure to appear somewhere in the box's text.
        ASSERT_EQ(fx.form.total.hoursBox.text.find("8.50") != std::string::npos, true)
            << fx.form.total.hoursBox.text;
    }

    // The colour of a cell of one of the grid's two views: on its right line,
    // or in its top left corner, clear of any text.
    static QColor pixel(QTableView* view, int row, int col, bool onRightLine) {
        // visualRect is in viewport coordinates, so the grab below is of the viewport rather than
        // the whole view.
        const QRect r = view->visualRect(view->model()->index(row, col));
        // r.right() is the cell's last pixel column, where the test expects the grid line. Two
        // pixels in from the top left stays inside the cell's background.
        const QPoint p =
            onRightLine ? QPoint(r.right(), r.center().y()) : r.topLeft() + QPoint(2, 2);
        return view->viewport()->grab().toImage().pixelColor(p);
    }
};

// The path of a menu item below Settings > Color, e.g. "Grid/Grid Background".
QString colourMenuPath(QAction* a) {
    // The path starts with the item's own text. Each menu the action sits in prepends its title,
    // then the climb moves to the menu that holds that submenu. For example, Grid Background
    // starts as ["Grid Background"] and gains "Grid". The Grid menu's action sits in mnuColorMenu,
    // so the climb stops there without adding that title, giving "Grid/Grid Background".
    QStringList parts{a->text()};
    QObject* owner = a->associatedObjects().value(0);
    // A null or non-menu owner fails the cast and ends the climb, so an item outside any menu
    // yields just its own text.
    while (auto* m = qobject_cast<QMenu*>(owner)) {
        if (m->objectName() == "mnuColorMenu") break;
        parts.prepend(m->title());
        owner = m->menuAction()->associatedObjects().value(0);
    }
    return parts.join('/');
}

TEST_F(WindowsTest, EveryColourItemSitsInItsMenuAndStoresThePickedColour) {
    open();
    const std::pair<ColourArea, const char*> paths[] = {
        {ColourArea::EmplCurBack, "Employee/Current Entry/Background"},
        {ColourArea::EmplCurText, "Employee/Current Entry/Text Color"},
        {ColourArea::EmplListBack, "Employee/Hourleafs Saved List/Background"},
        {ColourArea::EmplListText, "Employee/Hourleafs Saved List/Text Color"},
        {ColourArea::GridFixed, "Grid/Fixed Background"},
        {ColourArea::GridFixedText, "Grid/Fixed Text Color"},
        {ColourArea::FixedGridlines, "Grid/Fixed Grid Line Color"},
        {ColourArea::GridBack, "Grid/Grid Background"},
        {ColourArea::GridText, "Grid/Grid Text Color"},
        {ColourArea::Gridlines, "Grid/Grid Line Color"},
        {ColourArea::TimeInBack, "Time In/Background"},
        {ColourArea::TimeInText, "Time In/Text Color"},
        {ColourArea::TimeOutBack, "Time Out/Background"},
        {ColourArea::TimeOutText, "Time Out/Text Color"},
        {ColourArea::TotHoursBack, "Total Hours/Background"},
        {ColourArea::TotHoursText, "Total Hours/Text Color"},
    };
    // n makes each item's red component different (10, 11, …). A setting written by the wrong item
    // would therefore not match.
    int n = 0;
    for (auto [area, path] : paths) {
        const auto& info = hl::prefs::colourArea(area);
        const std::string name(info.menuItem);
        QAction* a = action(name.c_str());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(colourMenuPath(a), path) << name;
        const hl::form::Colour picked = rgb(10 + n, 20, 30);  // a different colour each
        // One queued answer for the colour picker, used up by the trigger that follows.
        fx.dialogs.colours = {picked};
        a->trigger();
        // The setting is stored as the colour's number in decimal text, the form std::to_string
        // gives.
        EXPECT_EQ(fx.form.setting(info.setting), std::to_string(picked)) << name;
        ++n;
    }
    // The menu ends with a separator and the item that restores every default.
    const QList<QAction*> top = find<QMenu>("mnuColorMenu")->actions();
    // At least two actions are needed for top.size() - 2 to be a valid index.
    ASSERT_GE(top.size(), 2);
    EXPECT_TRUE(top[top.size() - 2]->isSeparator());
    EXPECT_EQ(top.back()->objectName(), "mnuColDefault");
    EXPECT_EQ(top.back()->text(), "Default Colors (All)");
    // Restoring every default clears the stored colours. This is checked here for the grid
    // background and the punch-in background.
    top.back()->trigger();
    EXPECT_EQ(fx.form.gridBackColour, "");
    EXPECT_EQ(fx.form.punchInBackColour, "");
}

TEST_F(WindowsTest, TheGridAndTheBoxesShowTheChosenColours) {
    open();
    // The grid has two views: body holds the scrolling rows and header the fixed ones. Both are
    // checked for the fixed colours.
    QTableView* body = window->grid()->bodyView();
    QTableView* header = window->grid()->headerView();
    // The defaults: pale yellow entry cells.
    EXPECT_EQ(pixel(body, 3, 1, false), QColor(255, 255, 128));

    // Seven picks are applied in order. Each trigger takes the single colour queued just before
    // it.
    const struct {
        const char* item;
        hl::form::Colour colour;
    } picks[] = {
        {"mnuColGridBack", rgb(255, 0, 0)},     {"mnuColGridlines", rgb(0, 0, 255)},
        {"mnuColGridFixed", rgb(0, 128, 0)},    {"mnuColFixedGridlines", rgb(255, 0, 255)},
        {"mnuColTimeInBack", rgb(0, 255, 255)}, {"mnuColTotHoursText", rgb(128, 0, 0)},
        {"mnuColEmplCurBack", rgb(10, 20, 30)},
    };
    for (const auto& p : picks) {
        fx.dialogs.colours = {p.colour};
        action(p.item)->trigger();
    }
    // The entry cell now shows the picked background at its corner and the picked grid-line colour
    // on its right line.
    EXPECT_EQ(pixel(body, 3, 1, false), QColor(255, 0, 0));
    EXPECT_EQ(pixel(body, 3, 1, true), QColor(0, 0, 255));
    // The label column of the scrolling rows is fixed too.
    EXPECT_EQ(pixel(body, 3, 0, false), QColor(0, 128, 0));
    EXPECT_EQ(pixel(body, 3, 0, true), QColor(255, 0, 255));
    // Fixed-row cells in the header view take the fixed background and fixed grid-line colours.
    EXPECT_EQ(pixel(header, 2, 1, false), QColor(0, 128, 0));
    EXPECT_EQ(pixel(header, 2, 1, true), QColor(255, 0, 255));
    // The punch-in box takes TimeInBack as its Base colour, and the grand total box takes
    // TotHoursText as its Text colour.
    EXPECT_EQ(find("txtin")->palette().color(QPalette::Base), QColor(0, 255, 255));
    EXPECT_EQ(find("txtGrandtot")->palette().color(QPalette::Text), QColor(128, 0, 0));
    for (const char* name : {"txtempl", "TxtHlcdate"})
        EXPECT_EQ(find(name)->palette().color(QPalette::Base), QColor(10, 20, 30)) << name;
    // The employee colour reaches the label's Window role as well as the two boxes' Base role.
    EXPECT_EQ(find("lblempl")->palette().color(QPalette::Window), QColor(10, 20, 30));

    // After the defaults item, the entry cell is pale yellow again and the punch-in box is white.
    action("mnuColDefault")->trigger();
    EXPECT_EQ(pixel(body, 3, 1, false), QColor(255, 255, 128));
    EXPECT_EQ(find("txtin")->palette().color(QPalette::Base), QColor(255, 255, 255));
}

// The padlock must be reachable from the keyboard. It takes focus from Tab through StrongFocus,
// and Return on it opens the set window like a click does.
TEST_F(WindowsTest, ThePadlockTakesTheFocusAndOpensTheSetWindowByEnter) {
    open();
    action("mnuOpt")->trigger();
    QWidget* padlock = find("Image3");
    EXPECT_EQ(padlock->focusPolicy(), Qt::StrongFocus);
    padlock->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(padlock->hasFocus());
    QTest::keyClick(padlock, Qt::Key_Return);
    QDialog* w = dialog("FrmPasswordhlc");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(WindowsTest, ThePadlockOpensTheSetWindowWhichStoresTheLowerCasedPassword) {
    open();
    action("mnuOpt")->trigger();
    QTest::mouseClick(find("Image3"), Qt::LeftButton);
    QDialog* w = dialog("FrmPasswordhlc");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Password");
    // Window sizes are given in twips, 1/1440 inch each. twipsSize turns them into the pixel size
    // expected on this screen.
    EXPECT_EQ(w->size(), twipsSize(6045, 2175));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Not modal, so the main window stays usable while the password window is open.
    EXPECT_FALSE(w->isModal());
    // A second click brings the same window forward.
    QTest::mouseClick(find("Image3"), Qt::LeftButton);
    EXPECT_EQ(dialogCount("FrmPasswordhlc"), 1);

    auto* first = find<QLineEdit>("Txtpassword", w);
    auto* confirm = find<QLineEdit>("TxtPassconfirm", w);
    EXPECT_EQ(first->echoMode(), QLineEdit::Password);
    EXPECT_EQ(confirm->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(confirm->isVisible());
    // The string has 24 characters, but the box keeps only 15, so "Secret-Password" remains. The
    // box is then cleared for the real entry.
    QTest::keyClicks(first, "Secret-Password-Too-Long");
    EXPECT_EQ(first->text().size(), 15);
    first->setText("");
    QTest::keyClicks(first, "Secret");
    // Return in the first box reveals the confirm box and moves the focus into it.
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(confirm->isVisible());
    EXPECT_EQ(w->focusWidget(), confirm);

    // A confirmation that does not match brings up a message and empties the confirm box. The
    // window stays open for another try.
    QTest::keyClicks(confirm, "other");
    QTest::keyClick(confirm, Qt::Key_Return);
    EXPECT_EQ(fx.dialogs.last(), "Please reconfirm your password");
    EXPECT_TRUE(confirm->text().isEmpty());
    EXPECT_TRUE(w->isVisible());

    // "secret" is accepted against "Secret" and the stored hash verifies "secret", so both entries
    // are lower-cased before they are compared and stored.
    QTest::keyClicks(confirm, "secret");
    QTest::keyClick(confirm, Qt::Key_Return);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(fx.dialogs.last(), "Your Password has been saved");
    EXPECT_TRUE(hl::prefs::verifyPassword(fx.passwords.stored, "secret"));
    // After saving, the model's password box is emptied.
    EXPECT_EQ(fx.form.passwordSetWindow.passwordBox.text, "");
}

TEST_F(WindowsTest, AWrongCheckOrACloseRestoresTheRoundingOptionAndTheRightOneApplies) {
    // A stored password makes any change of rounding option ask for it first.
    fx.passwords.stored = hl::prefs::hashPassword("abc");
    open();
    action("mnuOpt")->trigger();
    ASSERT_TRUE(find<QRadioButton>("Optrnd1")->isChecked());

    // Clicking another option opens the check window instead of applying the change at once.
    QTest::mouseClick(find<QRadioButton>("Optrnd4"), Qt::LeftButton);
    QDialog* w = dialog("FrmPasswordCk");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Check Password");
    EXPECT_EQ(w->size(), twipsSize(4680, 2160));
    EXPECT_TRUE(find<QRadioButton>("Optrnd4")->isChecked());  // shown, not yet in force
    auto* box = find<QLineEdit>("TxtPasswordCk", w);
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    EXPECT_EQ(box->maxLength(), 15);
    // A wrong password brings a message and hides the window. It also puts the radio back on
    // Optrnd1 and leaves the model's rounding text unchanged.
    QTest::keyClicks(box, "wrong");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(fx.dialogs.last(), "Incorrect Password");
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(find<QRadioButton>("Optrnd1")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("Optrnd4")->isChecked());
    EXPECT_EQ(fx.form.roundingText, "1");

    // The close box is Cancel.
    QTest::mouseClick(find<QRadioButton>("OptrndT4"), Qt::LeftButton);
    ASSERT_TRUE(w->isVisible());
    // Closing the window acts like Cancel: the model marks the window unloaded and the previous
    // option returns.
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(fx.form.passwordCheckWindow.loaded);
    EXPECT_TRUE(find<QRadioButton>("Optrnd1")->isChecked());
    EXPECT_EQ(fx.form.roundingText, "1");

    // The right password confirmed with the keypad Enter key applies the option. The model's
    // rounding text then becomes the value that goes with OptrndT4.
    QTest::mouseClick(find<QRadioButton>("OptrndT4"), Qt::LeftButton);
    QTest::keyClicks(box, "abc");
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(find<QRadioButton>("OptrndT4")->isChecked());
    EXPECT_EQ(fx.form.roundingText, "41");
}

TEST_F(WindowsTest, TheAboutBoxOpensOnceAlternatesItsLogosFollowsItsLinksAndExits) {
    open();
    action("mnuAbout")->trigger();
    QDialog* about = dialog("About");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "About Hourleaf Calculator");
    // The size is given in twips, as for the password windows.
    EXPECT_EQ(about->size(), twipsSize(5130, 4140));
    EXPECT_FALSE(about->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // A second trigger reuses the open About box, so the count stays at 1.
    action("mnuAbout")->trigger();
    EXPECT_EQ(dialogCount("About"), 1);

    auto* logo1 = find<QLabel>("Image5", about);
    auto* logo2 = find<QLabel>("Image6", about);
    EXPECT_FALSE(logo1->pixmap().isNull());  // the pictures were found
    EXPECT_FALSE(logo2->pixmap().isNull());
    // The version label shows the model's version text unchanged.
    EXPECT_EQ(find<QLabel>("LblVersion", about)->text().toStdString(),
              fx.form.aboutWindow.programVersion.text);
    // The timer flips the pictures ten times a second: one shows, then the other.
    ASSERT_TRUE(QTest::qWaitFor([&] { return logo1->isVisible() != logo2->isVisible(); }, 1000));
    const bool firstShown = logo1->isVisible();
    ASSERT_TRUE(QTest::qWaitFor([&] { return logo1->isVisible() != firstShown; }, 1000));
    EXPECT_NE(logo1->isVisible(), logo2->isVisible());

    auto* web = find<QLabel>("Label9", about);
    // The website label is drawn blue with a pointing-hand cursor, like a link.
    EXPECT_EQ(web->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(web->cursor().shape(), Qt::PointingHandCursor);
    // The fake desktop records each URL in click order: the website first, then the support
    // address with "mailto:" put in front.
    QTest::mouseClick(web, Qt::LeftButton);
    QTest::mouseClick(find<QLabel>("Label4", about), Qt::LeftButton);
    ASSERT_EQ(fx.desktop.urls.size(), 2u);
    EXPECT_EQ(fx.desktop.urls[0], fx.form.aboutWindow.website.text);
    EXPECT_EQ(fx.desktop.urls[1], "mailto:" + fx.form.aboutWindow.supportEmail.text);

    // Command1 hides the box and marks it unloaded in the model, yet the dialog object itself is
    // kept for the next open.
    QTest::mouseClick(find<QPushButton>("Command1", about), Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
    EXPECT_FALSE(fx.form.aboutWindow.loaded);
    // Opened again, the same box comes back.
    action("mnuAbout")->trigger();
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(dialogCount("About"), 1);
}

TEST_F(WindowsTest, TheExitCommandClosesTheOtherWindowsToo) {
    open();
    action("mnuAbout")->trigger();
    action("mnuOpt")->trigger();
    QTest::mouseClick(find("Image3"), Qt::LeftButton);
    ASSERT_TRUE(dialog("About")->isVisible());
    ASSERT_TRUE(dialog("FrmPasswordhlc")->isVisible());
    // The queued answer says Yes to the exit question, so the exit goes ahead.
    fx.dialogs.answers = {true};
    action("mnuFileExit")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(dialog("About")->isVisible());
    EXPECT_FALSE(dialog("FrmPasswordhlc")->isVisible());
}

TEST_F(WindowsTest, PrintAndExportReachTheModelAndExportFollowsItsEnabledState) {
    open();
    QAction* exportPdf = action("mnuExportPdf");
    // The menu caption comes from the model's command.
    EXPECT_EQ(exportPdf->text().toStdString(),
              fx.form.command(hl::form::CommandId::ExportPdf).caption);
    // It sits right after the print item.
    const QList<QAction*> items = find<QMenu>("mnuFileMenu")->actions();
    // indexOf gives -1 when the item is missing. Requiring more than 0 also makes at - 1 a valid
    // index.
    const auto at = items.indexOf(exportPdf);
    ASSERT_GT(at, 0);
    EXPECT_EQ(items[at - 1]->objectName(), "mnuPrint");
    EXPECT_EQ(exportPdf->isEnabled(), fx.form.command(hl::form::CommandId::ExportPdf).enabled);
    // Toggling the model's enabled flag through perform proves that the action follows the model
    // both ways. The flag is then set back to true so the export below can run.
    window->perform([&] {
        fx.form.command(hl::form::CommandId::ExportPdf).enabled =
            !fx.form.command(hl::form::CommandId::ExportPdf).enabled;
    });
    EXPECT_EQ(exportPdf->isEnabled(), fx.form.command(hl::form::CommandId::ExportPdf).enabled);
    window->perform([&] { fx.form.command(hl::form::CommandId::ExportPdf).enabled = true; });

    cardWithOneRow();
    // The queued path answers the save box. The fake printer records it as the PDF's destination.
    fx.dialogs.saveAnswers = {std::string("/tmp/ann.pdf")};
    exportPdf->trigger();
    ASSERT_EQ(fx.printer.pdfPaths.size(), 1u);
    EXPECT_EQ(fx.printer.pdfPaths[0], "/tmp/ann.pdf");
    // After the export, the print item and the toolbar button, the fake printer holds three
    // reports.
    action("mnuPrint")->trigger();
    action("Toolbar1_7")->trigger();
    EXPECT_EQ(fx.printer.printed.size(), 3u);
}

// The lines of a report of one 8:00 to 16:30 row, as the model lays them out.
std::vector<hl::docs::ReportPage> oneRowReport(hl::ui::QtPrinter& printer) {
    // Cells are addressed by row and column: row 0 holds the date, and row 3 holds the punch in,
    // punch out and padded total.
    hl::Sheet sheet;
    sheet.setCellText(0, 3, "June,30,2025");
    sheet.setCellText(3, 1, "08:00");
    sheet.setCellText(3, 2, "16:30");
    sheet.setCellText(3, 3, std::string(13, ' ') + "8.50");
    hl::docs::ReportInput in;
    in.employeeCaption = "Ann Smith";
    in.total = "8.50";
    in.today = QDate(2026, 12, 13);
    in.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    in.reportFont = 1;
    // The line height is measured by this printer for the report font's point size, so the layout
    // uses its font metrics.
    in.lineHeightTwips = printer.lineHeightTwips(*hl::docs::reportPointSize(1));
    return hl::docs::layoutReport(sheet, in);
}

TEST(QtPrinter, ExportWritesAPdfWhoseTextReadsBack) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext is missing (package poppler-utils)";
    hl::ui::QtPrinter printer;
    const int lineHeight = printer.lineHeightTwips(8);
    // In twips, 20 per point gives 160 and 40 per point gives 320. The line height must fall
    // between 1 and 2 times the 8-point size.
    EXPECT_GT(lineHeight, 8 * 20);  // more than the size itself
    EXPECT_LT(lineHeight, 8 * 40);
    QTemporaryDir dir;
    const std::string path = dir.filePath("ann.pdf").toStdString();
    // exportPdf returns error text, and none when the file was written.
    EXPECT_EQ(printer.exportPdf(oneRowReport(printer), path), "");

    QProcess p;
    // -layout keeps each printed line's words together, and "-" sends the text to standard output.
    p.start(pdftotext, {"-layout", QString::fromStdString(path), "-"});
    // A 30-second limit on the conversion.
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Employee... Ann Smith")) << text.toStdString();
    EXPECT_TRUE(text.contains("Total Hours = 8.50")) << text.toStdString();
    EXPECT_TRUE(text.contains("Punch In")) << text.toStdString();

    // A folder that does not exist cannot take the file.
    const std::string error =
        printer.exportPdf(oneRowReport(printer), dir.filePath("no/such/ann.pdf").toStdString());
    // The error text names the path that could not be created.
    EXPECT_NE(error.find("no/such/ann.pdf could not be created"), std::string::npos) << error;
}

// A named pipe is refused before anything is drawn (QPrinter would wait on
// it for a reader), and a link is refused naming its target, left untouched.
TEST(QtPrinter, ExportLeavesAPipeOrALinkAsItIs) {
    hl::ui::QtPrinter printer;
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.pdf");
    // mkfifo with mode 0600 creates a named pipe in the temporary folder.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    std::string error = printer.exportPdf(oneRowReport(printer), pipe.toStdString());
    EXPECT_EQ(error, (pipe + " was left as it is: it is a named pipe, not a regular file.")
                         .toStdString());

    const QString target = dir.filePath("old.pdf");
    const QString link = dir.filePath("link.pdf");
    // The target file holds "old". After the link is refused, reading the target back must still
    // give "old".
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ASSERT_TRUE(QFile::link(target, link));
    error = printer.exportPdf(oneRowReport(printer), link.toStdString());
    EXPECT_NE(error.find("symbolic link to " + target.toStdString()), std::string::npos) << error;
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

TEST(QtPrinter, WithoutADefaultPrinterPrintingSaysSoAndTheModelWarns) {
    hl::ui::QtPrinter printer;
    // The test only runs where no default printer exists. There, print returns error text.
    if (printer.hasDefaultPrinter()) GTEST_SKIP() << "this machine has a default printer";
    EXPECT_FALSE(printer.print(oneRowReport(printer)).empty());

    hl::test::FormFixture fx;
    // Builds a form with the real printer in place of the fixture's fake one, and takes every
    // other service from the fixture.
    hl::form::MainForm form(hl::form::Services{fx.dialogs, fx.sounds, fx.settings, fx.desktop,
                                               fx.help, fx.clock, fx.passwords, printer,
                                               fx.recovery});
    // The same card as cardWithOneRow, driven on the model directly, with '\r' and kEnter as the
    // confirming keys.
    form.load();
    form.startClicked();
    form.startPanel.employeeBox.text = "Ann";
    form.employeeKeyPress('\r');
    form.dateKeyPress('\r');
    form.startOkClicked();
    form.punch.inBox.text = "8a";
    form.punchInKeyDown(hl::form::keys::kEnter);
    form.punch.outBox.text = "430p";
    form.punchOutKeyDown(hl::form::keys::kEnter);
    // A sheet with an entry is needed for the print command to reach the printer.
    ASSERT_TRUE(form.sheet.hasAnyEntry());
    form.printClicked();
    EXPECT_EQ(fx.dialogs.last(), hl::form::texts::kNoPrinter);
}

}  // namespace
