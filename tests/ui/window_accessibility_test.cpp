// The main window as assistive technology sees it: roles, names, what is left
// out, and that the grid is one named table.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleTableInterface>
#include <QLabel>
#include <QRadioButton>
#include <functional>

#include "form/key_codes.h"
#include "window_fixture.h"

namespace {

// Fixture for the accessibility checks; each test calls open() first, because of() and walk() both
// look things up through the window that open() creates.
class WindowAccessibilityTest : public hl::test::WindowFixture {
  protected:
    // Finds the widget by object name through find(), which records a failure when no such child
    // exists, and hands back the interface Qt's accessibility layer gives for it.
    QAccessibleInterface* of(const char* name) {
        return QAccessible::queryAccessibleInterface(find(name));
    }
    // Every node under the window, depth first.
    void walk(const std::function<void(QAccessibleInterface*)>& visit) {
        // Held in a std::function so the lambda can call itself; depth is counted so that a parent
        // and child that list each other cannot recurse without end.
        std::function<void(QAccessibleInterface*, int)> go = [&](QAccessibleInterface* i,
                                                                 int depth) {
            // An ASSERT in a void lambda returns from that call only, so a subtree deeper than 30
            // levels fails the test and is not visited, while the rest of the walk goes on.
            ASSERT_LT(depth, 30);
            visit(i);
            // Children the interface cannot produce come back null and are skipped, not visited.
            for (int k = 0; k < i->childCount(); ++k)
                if (QAccessibleInterface* c = i->child(k)) go(c, depth + 1);
        };
        // The walk starts at the window's own interface, so nodes outside the main window are
        // never visited.
        go(QAccessible::queryAccessibleInterface(window.get()), 0);
    }
};

// Each option button must be a radio button whose accessible parent is a grouping named after the
// frame around it.
TEST_F(WindowAccessibilityTest, OptionButtonsAreRadioButtonsInGroupsNamedByTheirFrames) {
    open();
    // The option buttons sit on the options panel, which this menu action shows.
    action("mnuOpt")->trigger();
    // Object name of each option button, paired with the name its grouping must carry.
    const std::pair<const char*, const char*> options[] = {
        {"Opt12H", "Clock Format"}, {"Opt24H", "Clock Format"}, {"OptDec", "Clock Format"},
        {"Optrnd1", "Rounding"},    {"Optrnd4", "Rounding"},    {"OptrndT4", "Rounding"},
    };
    for (auto [name, group] : options) {
        QAccessibleInterface* o = of(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_EQ(o->role(), QAccessible::RadioButton) << name;
        // The accessible checked flag must match the widget itself, whichever button starts
        // checked.
        EXPECT_EQ(o->state().checked, find<QRadioButton>(name)->isChecked()) << name;
        ASSERT_NE(o->parent(), nullptr) << name;
        EXPECT_EQ(o->parent()->role(), QAccessible::Grouping) << name;
        EXPECT_EQ(o->parent()->text(QAccessible::Name), group) << name;
        // The parent must also list the button among its children, so moving up and moving down
        // the tree agree.
        EXPECT_GE(o->parent()->indexOfChild(o), 0) << name;
    }
    // A choice made shows in the checked state at once.
    QTest::mouseClick(find<QRadioButton>("Opt24H"), Qt::LeftButton);
    // The interfaces are fetched again after the click, so this reads the current state, not a
    // copy taken before it.
    EXPECT_TRUE(of("Opt24H")->state().checked);
    EXPECT_FALSE(of("Opt12H")->state().checked);
    EXPECT_EQ(of("FrameOptions")->text(QAccessible::Name), "Options");
}

// Walks every node under the window with the options panel open and checks names, hidden
// decoration and the single grid table.
TEST_F(WindowAccessibilityTest, TheTreeHasNamedFocusableNodesNoDecorationAndOneTrimmedTable) {
    open();
    action("mnuOpt")->trigger();
    int tables = 0;
    walk([&](QAccessibleInterface* i) {
        // Table cells and similar nodes have no widget behind them; for those the accessible name
        // stands in for the object name in failure messages.
        QWidget* w = qobject_cast<QWidget*>(i->object());
        const QString who = w ? w->objectName() : i->text(QAccessible::Name);
        // Drop shadows and the padlock's square are not listed at all.
        EXPECT_FALSE(w && (w->objectName() == "Label2" || w->objectName() == "Label14"))
            << who.toStdString();
        const QString name = i->text(QAccessible::Name);
        // A name with spaces or newlines at either end fails, so a caption's padding never reaches
        // a screen reader.
        EXPECT_EQ(name, name.trimmed()) << who.toStdString();
        const QAccessible::State s = i->state();
        // Only nodes that can take focus and are actually shown must have a name; hidden widgets
        // are exempt.
        if (s.focusable && !s.invisible && w && w->isVisible()) {
            EXPECT_FALSE(name.isEmpty()) << "unnamed focusable " << who.toStdString();
        }
        if (i->role() == QAccessible::Table) {
            ++tables;
            EXPECT_EQ(name, "Hourleaf");
            QAccessibleTableInterface* t = i->tableInterface();
            ASSERT_NE(t, nullptr);
            // At least three rows must exist, since the first three rows are read cell by cell
            // below.
            ASSERT_GE(t->rowCount(), 3);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < t->columnCount(); ++c) {
                    QAccessibleInterface* cell = t->cellAt(r, c);
                    ASSERT_NE(cell, nullptr);
                    const QString text = cell->text(QAccessible::Name);
                    // simplified() also folds inner runs of whitespace and line breaks, so a cell
                    // whose text contains a newline fails here.
                    EXPECT_EQ(text, text.simplified()) << r << "," << c;
                }
        }
    });
    // Exactly one node in the whole tree may have the Table role.
    EXPECT_EQ(tables, 1);
}

// Display-only fields must report StaticText and typing boxes EditableText; the clock heading must
// not take focus or keystrokes.
TEST_F(WindowAccessibilityTest, ReadOnlyDisplaysAreStaticTextAndBoxesStayEditable) {
    open();
    const std::pair<const char*, QAccessible::Role> roles[] = {
        {"Txtclock", QAccessible::StaticText},
        {"txtGrandtot", QAccessible::StaticText},
        {"Txtsavedfilename", QAccessible::StaticText},
        {"txtin", QAccessible::EditableText},
        {"txtout", QAccessible::EditableText},
    };
    // The result of of() is used without a null check, so a missing name ends the test at that
    // point.
    for (auto [name, role] : roles) EXPECT_EQ(of(name)->role(), role) << name;
    // The heading gives the same text as both its name and its value.
    EXPECT_EQ(of("Txtclock")->text(QAccessible::Name), "Clock Format");
    EXPECT_EQ(of("Txtclock")->text(QAccessible::Value), "Clock Format");
    EXPECT_FALSE(of("Txtclock")->state().focusable);
    // The heading takes no typing.
    QWidget* clock = find("Txtclock");
    // Keys are sent straight to the heading widget; the model's heading text must come through
    // unchanged.
    QTest::keyClicks(clock, "x");
    EXPECT_EQ(fx.form.punch.clockHeading.text, "Clock Format");
}

// A screen reader reads a static text's text interface: the total and the
// file path are heard with their values, and follow them as they change.
TEST_F(WindowAccessibilityTest, ReadOnlyDisplaysOfferTheirValueAsTheirText) {
    // Saved before open() so the form loads the 24-hour clock format; "1630" below is then read as
    // 16:30.
    fx.settings.save("clockformat", "24");
    open();
    // Reads a node's whole text through its text interface, checks that the character count
    // matches the text's length and that the text equals the node's Value, and returns it; a null
    // QString when there is no text interface.
    const auto heard = [this](const char* name) {
        QAccessibleInterface* i = of(name);
        QAccessibleTextInterface* t = i->textInterface();
        EXPECT_NE(t, nullptr) << name;
        if (!t) return QString();
        EXPECT_EQ(t->characterCount(), t->text(0, t->characterCount()).size()) << name;
        EXPECT_EQ(t->text(0, t->characterCount()), i->text(QAccessible::Value)) << name;
        return t->text(0, t->characterCount());
    };
    // Start a card for Ann, accept the start panel, then punch in at 8 and out at 1630; 8:00 to
    // 16:30 is 8.5 hours, which the total shows as 8.50.
    window->perform([this] {
        fx.form.startClicked();
        fx.form.startPanel.employeeBox.text = "Ann";
        fx.form.employeeKeyPress('\r');
        fx.form.startOkClicked();
        fx.form.punch.inBox.text = "8";
        fx.form.punchInKeyDown(hl::form::keys::kEnter);
        fx.form.punch.outBox.text = "1630";
        fx.form.punchOutKeyDown(hl::form::keys::kEnter);
    });
    EXPECT_EQ(heard("txtGrandtot"), "8.50");
    EXPECT_EQ(of("txtGrandtot")->text(QAccessible::Name), "Total Hours");
    // A null string here would mean the edit box offered no text interface at all.
    EXPECT_FALSE(heard("txtin").isNull());  // a typed box keeps Qt's own text interface
    EXPECT_FALSE(of("txtGrandtot")->state().editable);

    const std::string card = HOURLEAF_TEST_DATA_DIR "/crew12.hlc";
    // The recording dialogs fake answers the next open-file question with this path, so the menu
    // action below opens the card without a real dialog.
    fx.dialogs.openAnswers.push_back(card);
    action("mnuFileOpen")->trigger();
    ASSERT_TRUE(fx.form.viewingSavedCard());
    EXPECT_TRUE(heard("Txtsavedfilename").endsWith("crew12.hlc"));
    // The path heard must be exactly the text the model holds for the saved card's file path, not
    // just end with the file name.
    EXPECT_EQ(heard("Txtsavedfilename"), QString::fromStdString(fx.form.saved.filePath.text));
    // After the card opens, the total heard follows the model's total box, not the 8.50 typed
    // earlier.
    EXPECT_EQ(heard("txtGrandtot"), QString::fromStdString(fx.form.total.hoursBox.text));
    EXPECT_FALSE(heard("txtGrandtot").isEmpty());
}

}  // namespace
