// The main window driven as a user would: widgets found by name, clicks and
// keys sent to them, and the model and the recording fakes read back.
#include "ui/main_window.h"
#include "ui/window_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <memory>
#include <string>

#include "support/fake_services.h"
#include "ui/sheet_view.h"
#include "ui/twips.h"

namespace {

using hl::prefs::Cue;
using hl::ui::MainWindow;
using hl::ui::twipsToPixels;

// The window fixture, plus helpers that read grid cells and send keys to named boxes as a user
// would.
class MainWindowTest : public hl::test::WindowFixture {
  protected:
    QString cell(int row, int col) {
        // Reads the text the body view shows: row 2 holds the column headings, punches start at
        // row 3.
        return window->grid()->bodyView()->model()->index(row, col).data().toString();
    }

    // Keys go one by one through the line edit, so its length limit and key handling apply as they
    // would for a user.
    void type(const char* box, const char* keys) { QTest::keyClicks(find<QLineEdit>(box), keys); }
    void key(const char* box, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(find<QLineEdit>(box), k, m);
    }

    // Start Hourleaf, a name, Enter, Enter on the filled-in date, OK.
    void startCard(const char* name) {
        QTest::mouseClick(find<QPushButton>("cmdstart"), Qt::LeftButton);
        ASSERT_TRUE(find("framestart")->isVisible());
        type("txtempl", name);
        key("txtempl", Qt::Key_Return);
        // Enter on the name fills in the date; an empty box here means the start panel did not
        // move on.
        ASSERT_FALSE(find<QLineEdit>("TxtHlcdate")->text().isEmpty());
        key("TxtHlcdate", Qt::Key_Return);
        QTest::mouseClick(find<QPushButton>("CmdStartOK"), Qt::LeftButton);
        ASSERT_TRUE(find("frameempl")->isVisible());
    }
};

TEST_F(MainWindowTest, ComesUpInTheNoCardState) {
    open();
    EXPECT_EQ(window->objectName(), "form1");
    EXPECT_EQ(window->windowTitle(), "Hourleaf Calculator");
    EXPECT_FALSE(find("txtin")->isEnabled());
    EXPECT_FALSE(find("txtout")->isEnabled());
    EXPECT_TRUE(find("cmdstart")->isEnabled());
    EXPECT_FALSE(find("frameempl")->isVisible());
    EXPECT_FALSE(find("framestart")->isVisible());
    EXPECT_TRUE(find("cmdstart")->hasFocus());
    // 7100 by 7560 twips, turned into pixels for the fixture's screen; the options button makes it
    // wider.
    EXPECT_EQ(window->size(), QSize(twipsToPixels(7100), twipsToPixels(7560)));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(find<QLabel>("LblClock")->palette().color(QPalette::Window), QColor(255, 255, 128));
    // The caption's leading spaces are part of it, so the compare is exact.
    EXPECT_EQ(cell(2, 1), "     IN");
    // The options panel, beyond the narrow window's right edge, and the
    // pop-ups are built only when they first show.
    EXPECT_EQ(window->findChild<QWidget*>("FrameOptions"), nullptr);
    EXPECT_EQ(window->findChild<QWidget*>("Txtkeypad"), nullptr);
    EXPECT_EQ(window->findChild<QWidget*>("txtgttip"), nullptr);
    // Toolbar1_9 opens the options panel, which builds it, but the keypad pop-up still waits until
    // it first shows.
    action("Toolbar1_9")->trigger();
    QWidget* panel = find("FrameOptions");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(window->findChild<QWidget*>("Txtkeypad"), nullptr);
    // The clock format's instructions show as lines.
    const QString inst = find<QLabel>("LblEntryinst")->text();
    // The instructions' line breaks reach the label as '\n' alone, with no '\r'.
    EXPECT_TRUE(inst.contains("entries.\n\nYou must")) << inst.toStdString();
    EXPECT_FALSE(inst.contains('\r'));
}

TEST_F(MainWindowTest, WidgetsAndActionsCarryTheModelNamesAndAccessibleNames) {
    open();
    action("Toolbar1_9")->trigger();  // builds the options panel
    // Each pair is an object name and the accessible name its widget or action must carry.
    const std::pair<const char*, const char*> named[] = {
        {"txtin", "IN"},
        {"txtout", "OUT"},
        {"txtGrandtot", "Total Hours"},
        {"txtBradd", "Enter Break Addition in Minutes"},
        {"Txtbrded", "Enter Break Deduction in Minutes"},
        {"cmdstart", "Start Hourleaf"},
        {"CmdCloseOptions", "Close Options"},
        {"Opt24H", "24 Hour"},
        {"OptrndT4", "Round Total Hours ONLY to nearest Quarter Hour"},
        {"Toolbar1_3", "Open Hourleaf"},
        {"Toolbar1_13", "Exit"},
    };
    for (auto [name, accessible] : named) {
        QWidget* w = window->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->accessibleName(), accessible) << name;
    }
    EXPECT_FALSE(find<QWidget>("Grid1")->accessibleName().isEmpty());
    // These menu actions are looked up by name, and each must exist.
    for (const char* name : {"mnuFileOpen", "mnufilesave", "mnuWipe", "mnuFileExit", "mnuOpt",
                             "mnuSoundsOn", "mnuSoundsOff", "mnuRepSmFont", "mnuHelpHelp"})
        EXPECT_NE(window->findChild<QAction*>(name), nullptr) << name;
    EXPECT_EQ(action("mnuWipe")->text(), "&Erase Hourleaf");
    // Check marks follow the model: a first start with a sound device has sounds on.
    EXPECT_TRUE(action("mnuSoundsOn")->isChecked());
    EXPECT_FALSE(action("mnuSoundsOff")->isChecked());
    EXPECT_TRUE(action("mnuRepSmFont")->isChecked());
}

TEST_F(MainWindowTest, ToolbarHasThirteenItemsAndOnlyButtonsAct) {
    open();
    for (int i = 1; i <= 13; ++i)
        EXPECT_NE(window->findChild<QAction*>(QStringLiteral("Toolbar1_%1").arg(i)), nullptr) << i;
    // Items 1 and 2 are separators; 5, 8 and 12 are spacers whose widths come from twips.
    EXPECT_TRUE(action("Toolbar1_1")->isSeparator());
    EXPECT_TRUE(action("Toolbar1_2")->isSeparator());
    auto* bar = find<QToolBar>("Toolbar1");
    for (auto [i, twips] : {std::pair{5, 500}, std::pair{8, 500}, std::pair{12, 950}}) {
        QWidget* gap =
            bar->widgetForAction(action(qPrintable(QStringLiteral("Toolbar1_%1").arg(i))));
        ASSERT_NE(gap, nullptr) << i;
        EXPECT_EQ(gap->width(), twipsToPixels(twips)) << i;
    }
    EXPECT_EQ(action("Toolbar1_10")->toolTip(), "Calculator");
    // Toolbar1_10 starts the calculator, counted by the fake desktop.
    action("Toolbar1_10")->trigger();
    EXPECT_EQ(fx.desktop.calculatorStarted, 1);
}

TEST_F(MainWindowTest, OptionsButtonWidensAndNarrowsTheWindow) {
    open();
    action("Toolbar1_9")->trigger();
    // The options panel widens the window to 11820 by 8550 twips; the panel's right edge must lie
    // inside the window.
    EXPECT_EQ(window->size(), QSize(twipsToPixels(11820), twipsToPixels(8550)));
    QWidget* panel = find("FrameOptions");
    EXPECT_LT(panel->mapTo(window.get(), QPoint(panel->width(), 0)).x(), window->width());
    // Sound cues go to the fake sound player, which counts each cue.
    EXPECT_EQ(fx.sounds.count(Cue::OptionsOpen), 1);

    QTest::mouseClick(find<QPushButton>("CmdCloseOptions"), Qt::LeftButton);
    EXPECT_EQ(window->size(), QSize(twipsToPixels(7100), twipsToPixels(7560)));
    EXPECT_EQ(fx.sounds.count(Cue::OptionsClose), 1);
    // Closing the panel brings the window back to its narrow size and the focus back to the start
    // button.
    EXPECT_TRUE(find("cmdstart")->hasFocus());
}

TEST_F(MainWindowTest, OptionButtonsReachTheModelAndShowItsChoice) {
    open();
    action("mnuOpt")->trigger();
    QTest::mouseClick(find<QRadioButton>("Opt24H"), Qt::LeftButton);
    // The radio button reaches the model as its text "24", and the window then shows the model's
    // choice: both buttons, the clock caption and the label colour.
    EXPECT_EQ(fx.form.clockFormatText, "24");
    EXPECT_TRUE(find<QRadioButton>("Opt24H")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("Opt12H")->isChecked());
    EXPECT_EQ(find<QLabel>("LblClock")->text(), "   24 Hour");
    EXPECT_EQ(find<QLabel>("Lbl24H")->palette().color(QPalette::Window), QColor(128, 255, 255));

    QTest::mouseClick(find<QRadioButton>("OptrndT4"), Qt::LeftButton);
    // OptrndT4 reaches the model as rounding "41", and Optrnd1 is cleared.
    EXPECT_EQ(fx.form.roundingText, "41");
    EXPECT_FALSE(find<QRadioButton>("Optrnd1")->isChecked());
    EXPECT_TRUE(find<QLabel>("LblRound")->text().startsWith("Total Hours ONLY"));
}

TEST_F(MainWindowTest, HelpPopUpsOpenAndCloseByClicks) {
    open();
    // The total's hint builds the pop-ups before the options panel exists.
    window->perform([this] { fx.form.totalHoursMouseMoved(); });
    window->perform([this] { fx.form.windowMouseMoved(); });
    action("mnuOpt")->trigger();
    // Image1 opens the keypad pop-up; a click on its viewport closes it again.
    QTest::mouseClick(find("Image1"), Qt::LeftButton);
    auto* keypad = find<QPlainTextEdit>("Txtkeypad");
    EXPECT_TRUE(keypad->isVisible());
    EXPECT_TRUE(keypad->toPlainText().startsWith("Certain Keys on the \nKeypad"));
    EXPECT_FALSE(keypad->accessibleName().isEmpty());
    QTest::mouseClick(keypad->viewport(), Qt::LeftButton);
    EXPECT_FALSE(keypad->isVisible());

    QTest::mouseClick(find("Label9"), Qt::LeftButton);
    QWidget* keyboard = find("Txtkeyboard");
    EXPECT_TRUE(keyboard->isVisible());
    // Built before the options panel, the pop-up still lies over it.
    QWidget* top = window->childAt(keyboard->mapTo(window.get(), keyboard->rect().center()));
    EXPECT_TRUE(top == keyboard || keyboard->isAncestorOf(top));
    // Closing the options panel hides the keyboard pop-up with it.
    QTest::mouseClick(find<QPushButton>("CmdCloseOptions"), Qt::LeftButton);
    EXPECT_FALSE(find("Txtkeyboard")->isVisible());
}

TEST_F(MainWindowTest, PunchesTypedInTheBoxesFillTheGrid) {
    open();
    startCard("Ann");
    EXPECT_EQ(find<QLabel>("lblempl")->text(), "Ann");
    auto* in = find<QLineEdit>("txtin");
    EXPECT_TRUE(in->isEnabled());
    EXPECT_TRUE(in->hasFocus());

    // The keypad's slash types "a"; Return enters the IN punch.
    type("txtin", "8");
    key("txtin", Qt::Key_Slash, Qt::KeypadModifier);
    // The slash typed "a", giving "8a", and Return enters it as 08:00a in row 3.
    EXPECT_EQ(in->text(), "8a");
    key("txtin", Qt::Key_Return);
    EXPECT_EQ(cell(3, 1), "08:00a");
    // After an IN punch the focus moves on to the OUT box.
    EXPECT_TRUE(find("txtout")->hasFocus());

    // The keypad's Enter enters the OUT punch as well.
    type("txtout", "430");
    // 8:00a to 4:30p is 8.50 hours, so the cells show the asterisk marked 430 as afternoon, and
    // keypad Enter entered it.
    key("txtout", Qt::Key_Asterisk, Qt::KeypadModifier);
    key("txtout", Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(cell(3, 2), "04:30p");
    EXPECT_EQ(cell(3, 3).trimmed(), "8.50");
    EXPECT_EQ(find<QLineEdit>("txtGrandtot")->text().trimmed(), "8.50");
    // With the row complete the focus goes back to IN for the next punch.
    EXPECT_TRUE(in->hasFocus());

    // Moving the mouse over the total shows its hint.
    QTest::mouseMove(find("txtGrandtot"));
    // The hint need not show in the same event as the move, so the test waits up to 2 seconds for
    // it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return find("txtgttip")->isVisible(); }, 2000));
}

TEST_F(MainWindowTest, EntryBoxesKeepTheirLengthLimit) {
    open();
    startCard("Ann");
    type("txtin", "12345678");
    // Eight keys are typed but six kept, and the model's box holds the same six.
    EXPECT_EQ(find<QLineEdit>("txtin")->text(), "123456");
    EXPECT_EQ(fx.form.punch.inBox.text, "123456");
}

TEST_F(MainWindowTest, DeleteInTheInBoxEntersABreakAndStillDeletes) {
    // A break deduction of 15 minutes, which Delete in the IN box enters as row 4.
    fx.settings.values["breakdeduct"] = "-15";
    open();
    startCard("Ann");
    type("txtin", "8a");
    key("txtin", Qt::Key_Return);
    type("txtout", "4p");
    key("txtout", Qt::Key_Return);
    auto* in = find<QLineEdit>("txtin");
    type("txtin", "123");
    // With the cursor at the start, Delete removes the "1", leaving "23" in the widget and the
    // model, while the same key adds the Break Deduct row.
    in->setCursorPosition(0);
    key("txtin", Qt::Key_Delete);
    EXPECT_EQ(in->text(), "23");
    EXPECT_EQ(fx.form.punch.inBox.text, "23");
    EXPECT_EQ(cell(4, 1), "Break");
    EXPECT_EQ(cell(4, 2), "Deduct");
}

TEST_F(MainWindowTest, KeypadDecimalTypesAPointWhateverTheLocale) {
    open();
    startCard("Ann");
    type("txtin", "8");
    // Keypad decimal gives "." in the box, whatever the desktop's decimal sign.
    key("txtin", Qt::Key_Comma, Qt::KeypadModifier);
    EXPECT_EQ(find<QLineEdit>("txtin")->text(), "8.");
}

TEST_F(MainWindowTest, ABreakBoxValidatesWhenItLosesTheFocus) {
    open();
    action("mnuOpt")->trigger();
    auto* add = find<QLineEdit>("txtBradd");
    add->setFocus(Qt::MouseFocusReason);
    // A focus change on the widget reaches the model, which records the break addition box as
    // focused.
    ASSERT_EQ(fx.form.focused, &fx.form.options.breakAdditionBox);
    add->selectAll();
    QTest::keyClicks(add, "99");
    // Leaving the box by Tab makes the model check it; 99 is turned down with a message naming a
    // positive number.
    find("Txtbrded")->setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(fx.dialogs.shown.empty());
    EXPECT_NE(fx.dialogs.last().find("positive number"), std::string::npos);
}

TEST_F(MainWindowTest, AGridClickOpensTheRowEditor) {
    open();
    startCard("Ann");
    type("txtin", "8a");
    key("txtin", Qt::Key_Return);
    type("txtout", "4p");
    key("txtout", Qt::Key_Return);
    QTableView* body = window->grid()->bodyView();
    // Row 3, column 1 holds the IN punch; the rect is valid only while that cell is in view.
    const QRect r = body->visualRect(body->model()->index(3, 1));
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(find<QGroupBox>("frameEntry")->title(), "Time Editor");
    EXPECT_TRUE(find("CmdEdit")->isVisible());
    EXPECT_FALSE(find("txtin")->isVisible());
}

TEST_F(MainWindowTest, TheCloseBoxAsksTheModelAndUnloadsOnce) {
    open();
    // The fake question dialog hands out these answers in turn, one per question.
    fx.dialogs.answers = {false};  // "Are you sure ...?" No: the window stays
    // close returns false when the model refuses, and help is not told to quit.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(fx.help.quits, 0);

    int unloaded = 0;
    QObject::connect(window.get(), &MainWindow::unloaded, [&] { ++unloaded; });
    fx.dialogs.answers = {true};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(unloaded, 1);
    EXPECT_EQ(fx.help.quits, 1);
    // Closing saves the settings, so RoundTotals has been written by the time close returns.
    EXPECT_EQ(fx.settings.get("RoundTotals"), "1");
}

TEST_F(MainWindowTest, TheExitButtonClosesTheWindowAfterItsQuestion) {
    open();
    int unloaded = 0;
    QObject::connect(window.get(), &MainWindow::unloaded, [&] { ++unloaded; });
    fx.dialogs.answers = {true};
    action("Toolbar1_13")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(unloaded, 1);
    EXPECT_EQ(fx.help.quits, 1);
    // The exit button's question stands for the close, so the dialog count stays at one.
    EXPECT_EQ(fx.dialogs.shown.size(), 1u);  // asked once, not again by the close
}

}  // namespace

// --- the keyboard's commands, recent cards and dropped files -------------

class CommandsTest : public MainWindowTest {
  protected:
    // Cards saved by a test go into this folder, removed with the fixture.
    QTemporaryDir dir;
    std::string file(const char* name) const { return dir.filePath(name).toStdString(); }

    // One grid row: an IN punch and an OUT punch, each entered with Return.
    void punch(const char* in, const char* out) {
        type("txtin", in);
        key("txtin", Qt::Key_Return);
        type("txtout", out);
        key("txtout", Qt::Key_Return);
    }
    // Saves the card on screen through the menu to a new file of that name.
    std::string save(const char* name) {
        const std::string path = file(name);
        // The fake save dialog answers with this path; the card must then exist on disk.
        fx.dialogs.saveAnswers.push_back(path);
        action("mnufilesave")->trigger();
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path))) << path;
        return path;
    }
    bool showing(const std::string& path) const {
        // The model shows the open card's path in this caption, so equality means that file is on
        // screen.
        return fx.form.saved.filePath.text == "File Path = " + path;
    }
    // A card of one row saved under `name`, then erased (No to saving it again).
    std::string savedCard(const char* name, const char* out) {
        punch("8a", out);
        const std::string path = save(name);
        // Erase asks whether to save the card again; No erases it without writing.
        fx.dialogs.answers.push_back(false);
        action("mnuWipe")->trigger();
        return path;
    }
    // Sends a drag of these URLs over the window and drops it; true when taken.
    bool drop(const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = window->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        // A drag refused on enter is never dropped, as a real drag would not be.
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
        return dropped.isAccepted();
    }
};

TEST_F(CommandsTest, MenusCarryTheDesktopShortcutsAndTheEditMenu) {
    open();
    const std::pair<const char*, const char*> keys[] = {
        {"mnuFileOpen", "Ctrl+O"}, {"mnufilesave", "Ctrl+S"}, {"mnuPrint", "Ctrl+P"},
        {"mnuFileExit", "Ctrl+Q"}, {"mnuHelpHelp", "F1"},     {"undoItem", "Ctrl+Z"},
    };
    // PortableText gives the same text for the keys on every platform.
    for (auto [name, shown] : keys)
        EXPECT_EQ(action(name)->shortcut().toString(QKeySequence::PortableText), shown) << name;
    QStringList redo;
    for (const QKeySequence& k : action("redoItem")->shortcuts())
        redo << k.toString(QKeySequence::PortableText);
    // Redo has two shortcuts, in this order.
    EXPECT_EQ(redo, (QStringList{"Ctrl+Shift+Z", "Ctrl+Y"}));

    QStringList bar;
    for (QAction* a : window->menuBar()->actions()) bar << a->objectName();
    EXPECT_EQ(bar, (QStringList{"mnuFile", "editMenu", "mnuOpt", "mnuSettings", "toolsMenu",
                              "mnuHelp"}));
    QStringList file;
    for (QAction* a : find<QMenu>("mnuFileMenu")->actions())
        if (!a->isSeparator()) file << a->objectName();
    ASSERT_GE(file.size(), 2);
    EXPECT_EQ(file[0], "mnuFileOpen");
    // Open Recent comes right after Open, separators left out.
    EXPECT_EQ(file[1], "openRecentMenu");
}

TEST_F(CommandsTest, UndoAndRedoKeysActOnTheCardEvenFromTheInBox) {
    open();
    startCard("Ann");
    punch("8a", "4p");
    EXPECT_EQ(cell(3, 2), "04:00p");
    EXPECT_TRUE(action("undoItem")->isEnabled());
    // The undo item's text names the step it will undo.
    EXPECT_TRUE(action("undoItem")->text().startsWith("&Undo ")) << "names the step";
    EXPECT_FALSE(action("redoItem")->isEnabled());

    auto* in = find<QLineEdit>("txtin");
    ASSERT_TRUE(in->hasFocus());
    // Ctrl+Z in the IN box undoes the card's last step, the OUT punch, and not the box's own text.
    key("txtin", Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(3, 2).trimmed(), "") << "the OUT punch is undone";
    EXPECT_TRUE(action("redoItem")->isEnabled());
    EXPECT_TRUE(action("redoItem")->text().startsWith("&Redo "));

    // The focus is read again before each key, as an undo or redo may move it.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(cell(3, 2), "04:00p");
    focus = QApplication::focusWidget();
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(3, 2).trimmed(), "");
    focus = QApplication::focusWidget();
    QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(cell(3, 2), "04:00p");

    // With nothing left to redo the keys still leave the box's text alone.
    in->setFocus(Qt::OtherFocusReason);
    type("txtin", "9");
    key("txtin", Qt::Key_Y, Qt::ControlModifier);
    key("txtin", Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(3, 2).trimmed(), "");
    key("txtin", Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(cell(3, 2), "04:00p");
}

TEST_F(CommandsTest, ShortcutsWaitWhileABoxIsOpen) {
    open();
    startCard("Ann");
    punch("8a", "4p");
    fx.dialogs.openAnswers.push_back(file("never.hlc"));
    bool tried = false;
    // Run by the fake dialog while its question is open: Ctrl+O and Ctrl+Z are sent then, and must
    // have no effect.
    fx.dialogs.whileOpen = [&] {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        tried = true;
    };
    fx.dialogs.answers = {false};
    action("mnuWipe")->trigger();  // its save question is open; No erases
    EXPECT_TRUE(tried);
    // Open would have taken the queued answer, so one answer left means it never ran.
    EXPECT_EQ(fx.dialogs.openAnswers.size(), 1u) << "Open did not run behind the question";
    EXPECT_EQ(cell(3, 1).trimmed(), "") << "the card was erased, not undone behind the box";
}

TEST_F(CommandsTest, ACardDroppedOnTheWindowOpensAndOthersAreRefused) {
    ASSERT_TRUE(dir.isValid());
    open();
    startCard("Ann");
    const std::string a = savedCard("a.hlc", "9p");
    const std::string text = file("notes.txt");
    {
        QFile f(QString::fromStdString(text));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Refused: a file that is not a card, a remote URL, and two files at once.
    EXPECT_FALSE(drop({QUrl::fromLocalFile(QString::fromStdString(text))}));
    EXPECT_FALSE(drop({QUrl("https://example.com/a.hlc")}));
    EXPECT_FALSE(drop({QUrl::fromLocalFile(QString::fromStdString(a)),
                       QUrl::fromLocalFile(QString::fromStdString(a))}))
        << "one card at a time";
    EXPECT_FALSE(showing(a));

    EXPECT_TRUE(drop({QUrl::fromLocalFile(QString::fromStdString(a))}));
    EXPECT_TRUE(showing(a));
    EXPECT_EQ(cell(3, 2), "09:00p");
}

TEST_F(CommandsTest, OpenRecentListsTheCardsAndOpensOne) {
    ASSERT_TRUE(dir.isValid());
    open();
    startCard("Ann");
    const std::string a = savedCard("a.hlc", "9p");
    startCard("Bob");
    const std::string b = savedCard("b.hlc", "10p");
    QMenu* recent = find<QMenu>("openRecentMenuMenu");
    QStringList items;
    for (QAction* x : recent->actions()) items << x->text();
    // Most recent first, each numbered with an & accelerator: b was saved last.
    EXPECT_EQ(items,
              (QStringList{QString::fromStdString("&1 " + b), QString::fromStdString("&2 " + a)}));
    // Opening a from the list makes it the most recent, and the menu is rebuilt with it first.
    recent->actions().at(1)->trigger();
    EXPECT_TRUE(showing(a));
    EXPECT_EQ(recent->actions().at(0)->text(), QString::fromStdString("&1 " + a))
        << "rebuilt as the list changes";
}

TEST_F(CommandsTest, EnterOrADoubleClickOnASavedEntryOpensItsCard) {
    ASSERT_TRUE(dir.isValid());
    open();
    startCard("Ann");
    const std::string a = savedCard("a.hlc", "9p");
    startCard("Bob");
    const std::string b = savedCard("b.hlc", "10p");
    auto* list = find<QListWidget>("List1");
    // List1 holds the saved cards, one entry for each of the two saved above.
    ASSERT_EQ(list->count(), 2);

    QApplication::processEvents();  // the list lays out its new items
    const QRect second = list->visualItemRect(list->item(1));
    ASSERT_TRUE(list->viewport()->rect().contains(second.center()));
    // A widget's double click in QTest is the second click's event alone.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    // A single click only selects; the card on screen stays the one before.
    EXPECT_FALSE(showing(b)) << "one click opens nothing";
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_TRUE(showing(b));

    list->setFocus(Qt::OtherFocusReason);
    list->setCurrentRow(0);
    // Return opens the current entry, here row 0, card a.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(showing(a));
}

TEST_F(CommandsTest, TheGridRowCursorMovesSelectsByKeysAndEscapeLeavesTheEditor) {
    open();
    startCard("Ann");
    punch("8a", "12p");
    punch("1p", "5p");
    QTableView* body = window->grid()->bodyView();
    body->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(body->hasFocus());
    EXPECT_EQ(fx.form.focused, &fx.form.grid);
    // The model's row cursor, which the view's cursorRow must follow.
    const int first = fx.form.rowCursor();
    EXPECT_EQ(window->grid()->cursorRow(), first);

    // The cursor's row is framed in the highlight colour while the body has the focus.
    const auto framed = [body](int row) {
        const QRect r = body->visualRect(body->model()->index(row, 1));
        const QImage shot = body->viewport()->grab().toImage();
        const QColor mark = body->palette().color(QPalette::Highlight);
        const int x = r.center().x();
        return shot.pixelColor(x, r.top()) == mark || shot.pixelColor(x, r.top() + 1) == mark;
    };
    EXPECT_TRUE(framed(first));
    EXPECT_FALSE(framed(first + 1));
    QTest::keyClick(body, Qt::Key_Down);
    EXPECT_EQ(fx.form.rowCursor(), first + 1);
    EXPECT_TRUE(framed(first + 1));
    EXPECT_FALSE(framed(first));
    EXPECT_EQ(window->grid()->cursorRow(), first + 1) << "the view frames the model's cursor";
    QTest::keyClick(body, Qt::Key_Home);
    EXPECT_EQ(fx.form.rowCursor(), first);
    QTest::keyClick(body, Qt::Key_End);
    EXPECT_EQ(fx.form.rowCursor(), first + 1) << "the last row holding an IN punch";

    // The total before editing, to show Escape leaves the card as it was.
    const QString total = find<QLineEdit>("txtGrandtot")->text();
    QTest::keyClick(body, Qt::Key_Return);
    EXPECT_EQ(find<QGroupBox>("frameEntry")->title(), "Time Editor");
    EXPECT_TRUE(find("CmdEdit")->isVisible());

    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // Escape leaves the editor: the entry frame loses its editor title, the IN box shows again,
    // and the row and total are unchanged.
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_NE(find<QGroupBox>("frameEntry")->title(), "Time Editor");
    EXPECT_TRUE(find("txtin")->isVisible());
    EXPECT_EQ(cell(first + 1, 1), "01:00p");
    EXPECT_EQ(find<QLineEdit>("txtGrandtot")->text(), total);
}

TEST_F(CommandsTest, OptionsPanelTabsInReadingOrderAndItsPicturesActByKeys) {
    open();
    action("mnuOpt")->trigger();
    // Sends Tab to the focused widget and returns the name of the widget that then has the focus,
    // or an empty string when none does.
    const auto tab = [] {
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(focus, nullptr);
        if (!focus) return std::string();
        QTest::keyClick(focus, Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        return now ? now->objectName().toStdString() : std::string();
    };
    // Each panel top to bottom, left to right; every option is a stop of its own.
    find("Opt12H")->setFocus(Qt::TabFocusReason);
    for (const char* next : {"Opt24H", "OptDec", "Image1", "Optrnd1", "Optrnd4", "OptrndT4",
                             "Image3", "txtBradd", "Txtbrded", "Image2", "CmdCloseOptions"})
        EXPECT_EQ(tab(), next);

    // Return on Image1 opens the keypad pop-up, and Space on Image2 the keyboard pop-up, as clicks
    // would.
    QTest::keyClick(find("Image1"), Qt::Key_Return);
    EXPECT_TRUE(find("Txtkeypad")->isVisible());
    QTest::mouseClick(find<QPlainTextEdit>("Txtkeypad")->viewport(), Qt::LeftButton);
    QTest::keyClick(find("Image2"), Qt::Key_Space);
    EXPECT_TRUE(find("Txtkeyboard")->isVisible());

    // Enter on a focused button clicks it: the panel closes.
    auto* close = find<QPushButton>("CmdCloseOptions");
    close->setFocus(Qt::TabFocusReason);
    // The width before closing: the options panel closes by narrowing the window.
    const int wide = window->width();
    QTest::keyClick(close, Qt::Key_Return);
    EXPECT_LT(window->width(), wide);
}

TEST_F(CommandsTest, TheStartPanelTabsInReadingOrder) {
    open();
    const auto tab = [] {
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(focus, nullptr);
        if (!focus) return std::string();
        QTest::keyClick(focus, Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        return now ? now->objectName().toStdString() : std::string();
    };
    QTest::mouseClick(find<QPushButton>("cmdstart"), Qt::LeftButton);
    // From the name box, Tab goes to the date and then to OK.
    find("txtempl")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tab(), "TxtHlcdate");
    EXPECT_EQ(tab(), "CmdStartOK");
}
