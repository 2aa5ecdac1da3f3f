// The window as it is at start, before any menu has opened: the menus' items
// are put in when each first opens, yet their keys work from the first key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <thread>

#include "form/texts.h"
#include "ui/twips.h"
#include "ui/window_fixture.h"

namespace {

class WindowStartTest : public hl::test::WindowFixture {
  protected:
    // Sends a key as a user types it: to the widget that has the focus.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : window.get(), key, modifiers);
    }
};

TEST_F(WindowStartTest, MenuKeysWorkBeforeAnyMenuHasOpened) {
    open(false);
    for (const char* menu : {"mnuFileMenu", "editMenuMenu", "mnuHelpMenu"})
        EXPECT_TRUE(find<QMenu>(menu)->actions().isEmpty()) << menu << " filled at start";

    fx.dialogs.openAnswers.push_back(std::nullopt);  // the Open box, cancelled
    type(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(fx.dialogs.openAnswers.empty()) << "Ctrl+O did not ask for a card";

    type(Qt::Key_F1, Qt::NoModifier);
    EXPECT_EQ(fx.help.shown.size(), 1u) << "F1 did not open the help";

    type(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(fx.dialogs.last(), std::string(hl::form::texts::kExitQuestion))
        << "Ctrl+Q did not ask to exit";
    EXPECT_FALSE(window->isUnloaded()) << "the question was answered No";
}

TEST_F(WindowStartTest, FillingTheMenusChangesNothingShownAndKeepsTheirOrder) {
    open(false);
    const QImage atStart = window->grab().toImage();
    openEveryMenu();
    EXPECT_EQ(window->grab().toImage(), atStart);

    QStringList file;
    for (QAction* a : find<QMenu>("mnuFileMenu")->actions())
        file << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(file, (QStringList{"mnuFileOpen", "openRecentMenu", "mnufilesave", "-", "mnuWipe",
                                 "-", "mnuPrint", "mnuExportPdf", "exportCsvItem", "-",
                                 "correctCardItem", "verifyCardItem", "-", "mnuFileExit"}));
    // Filled once: opening again adds nothing.
    openEveryMenu();
    EXPECT_EQ(find<QMenu>("mnuFileMenu")->actions().size(), file.size());
}

// The start panel's boxes are hidden at start and take their large bold font
// when the panel first shows (setting it lays their text out, which loads
// the font): the same font as ever once seen.
TEST_F(WindowStartTest, HiddenBoxesTakeTheirFontWhenTheyFirstShow) {
    open(false);
    for (const char* name : {"txtempl", "TxtHlcdate"}) {
        const auto* box = find<QLineEdit>(name);
        ASSERT_FALSE(box->isVisible()) << name;
        EXPECT_FALSE(box->font().bold()) << name << " took its font while hidden";
    }
    window->perform([this] { fx.form.startClicked(); });
    for (const char* name : {"txtempl", "TxtHlcdate"}) {
        const auto* box = find<QLineEdit>(name);
        ASSERT_TRUE(box->isVisible()) << name;
        EXPECT_TRUE(box->font().bold()) << name;
        EXPECT_DOUBLE_EQ(box->font().pointSizeF(), hl::ui::scaledPoints(12)) << name;
    }
}

}  // namespace

namespace {

// Start-up waits in this call for the font configuration read on another
// processor: it must come once, after the toolbar, before any line edit.
TEST(WindowStartHook, BeforeTheFirstFontComesOnceAfterTheToolbarBeforeAnyLineEdit) {
    hl::test::FormFixture fx;
    hl::ui::setLayoutScreen(hl::ui::LayoutScreen{96, QRect(0, 0, 1920, 1040)});
    fx.form.load();
    int calls = 0;
    int toolbars = 0;
    int lineEdits = 0;
    std::function<void()> drawToolbarAhead;
    hl::ui::MainWindow window(fx.form, nullptr, [&](std::function<void()> work) {
        ++calls;
        drawToolbarAhead = std::move(work);
        // The window being built: the one named so, not yet shown.
        for (QWidget* w : QApplication::allWidgets()) {
            if (w->window()->objectName() != "form1" || w->window()->isVisible()) continue;
            if (qobject_cast<QToolBar*>(w)) ++toolbars;
            if (qobject_cast<QLineEdit*>(w)) ++lineEdits;
        }
    });
    hl::ui::setLayoutScreen(std::nullopt);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(toolbars, 1) << "called before the toolbar was built";
    EXPECT_EQ(lineEdits, 0) << "called after a line edit had loaded a font";
    EXPECT_FALSE(window.findChildren<QLineEdit*>().isEmpty());
    // No icon theme here: the toolbar's own pictures are handed over to be
    // drawn ahead, and the toolbar shows them once drawn on another thread.
    ASSERT_TRUE(drawToolbarAhead);
    std::thread(drawToolbarAhead).join();
    hl::test::FormFixture other;
    other.form.load();
    hl::ui::setLayoutScreen(hl::ui::LayoutScreen{96, QRect(0, 0, 1920, 1040)});
    hl::ui::MainWindow drawnThere(other.form);
    hl::ui::setLayoutScreen(std::nullopt);
    auto* ahead = window.findChild<QToolBar*>("Toolbar1");
    auto* there = drawnThere.findChild<QToolBar*>("Toolbar1");
    ASSERT_TRUE(ahead && there);
    EXPECT_EQ(ahead->grab().toImage(), there->grab().toImage());
}

}  // namespace
