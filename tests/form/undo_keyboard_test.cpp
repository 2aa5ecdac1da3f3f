// The row editor from the keyboard (the grid's row cursor, Escape) and undo
// and redo of every kind of change to the card.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "documents/card_file.h"
#include "engine/sheet.h"
#include "support/card_fixture.h"

namespace {

namespace keys = hl::form::keys;

namespace form = hl::form;
using hl::test::joined;

using hl::form::keys::kEnter;
using hl::form::keys::kEscape;
using hl::form::keys::kSpace;
using hl::form::keys::kPageUp;
using hl::form::keys::kPageDown;
using hl::form::keys::kEnd;
using hl::form::keys::kHome;
using hl::form::keys::kUp;
using hl::form::keys::kDown;

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// The bytes Save would write for the card as it stands.
QByteArray cardBytes(const form::MainForm& w) {
    // dump() gives the cells alone; the shown total goes into the spare row's fourth cell, where
    // the card keeps it (the unsaved card and the file read back both carry "2.00" there), so the
    // bytes follow the hours box as Save would.
    auto cells = w.sheet.dump();
    cells[hl::Sheet::SpareRow][3] = w.total.hoursBox.text;
    return hl::docs::encodeCard(cells).bytes;
}

// One control as drawn; the defaulted == compares text, enabled, visible, locked and background
// together, so expectSameLook checks all five at once but prints only the text.
struct ControlLook {
    std::string text;
    bool enabled, visible, locked;
    form::Colour back;
    bool operator==(const ControlLook&) const = default;
};

// Everything a change to the card may touch, as the window would show it.
struct Look {
    std::vector<std::array<std::string, 4>> cells;
    std::vector<hl::Sheet::Colour> colours;
    std::string total;
    QByteArray bytes;
    std::vector<ControlLook> controls;
    // Enabled states of five file commands, then of toolbar buttons 3, 4, 6 and 7, in the order
    // lookOf appends them.
    std::vector<bool> commands;
    std::string timein, timeout;
    // Entry-state counters of the punch panel and the row editor; undo and redo must bring them
    // back along with the cells.
    int lastRowReached, insertedRowOpen;
    // Compared by address, so it only matches between Looks of the same form; tests that compare
    // two forms leave it out.
    const form::Control* focused;
    bool gridEnabled;
    // Grid cursor and the first row in view, which Escape and undo must restore as well.
    int row, col, topRow;
};

Look lookOf(form::MainForm& w) {
    Look l;
    l.cells = w.sheet.dump();
    // Every cell's colour, row by row over the whole grid rather than only the filled rows.
    for (int r = 0; r < hl::Sheet::Rows; ++r)
        for (int c = 0; c < hl::Sheet::Cols; ++c) l.colours.push_back(w.sheet.cellBackColour(r, c));
    l.total = w.total.hoursBox.text;
    l.bytes = cardBytes(w);
    // The order of this list fixes the index expectSameLook prints as "control i"; adding a
    // control here shifts the indexes of those after it.
    for (const form::Control* c :
         {&w.punch.frame, &w.punch.clockHeading, &w.punch.clockLabel, &w.punch.inLabel,
          &w.punch.inBox, &w.punch.outLabel, &w.punch.outBox, &w.editor.breakHint,
          &w.editor.deleteButton, &w.editor.editButton, &w.editor.insertButton, &w.editor.rowBox,
          &w.total.hoursBox})
        l.controls.push_back({c->text, c->enabled, c->visible, c->locked, c->back});
    for (const form::MenuItem* m :
         {&w.command(hl::form::CommandId::OpenCard), &w.command(hl::form::CommandId::SaveCard),
          &w.command(hl::form::CommandId::EraseCard), &w.command(hl::form::CommandId::PrintCard),
          &w.command(hl::form::CommandId::ExportPdf)})
        l.commands.push_back(m->enabled);
    // Appended after the five menu commands, so both parts compare as one vector.
    for (int i : {3, 4, 6, 7}) l.commands.push_back(w.toolButtonEnabled(i));
    // The accepted IN and OUT are held apart from the boxes' text, which the controls above
    // already record.
    l.timein = w.punch.acceptedIn;
    l.timeout = w.punch.acceptedOut;
    l.lastRowReached = w.punch.lastRowReached;
    l.insertedRowOpen = w.editor.insertedRowOpen;
    l.focused = w.focused;
    l.gridEnabled = w.sheet.enabled;
    l.row = w.sheet.cursorRow;
    l.col = w.sheet.cursorCol;
    l.topRow = w.sheet.topRow;
    return l;
}

// Compares piece by piece, so that a failure says what differs.
void expectSameLook(const Look& got, const Look& want, const std::string& what) {
    // Each part uses EXPECT so that one run reports every difference.
    EXPECT_EQ(got.cells, want.cells) << what << ": cells";
    EXPECT_EQ(got.colours, want.colours) << what << ": cell colours";
    EXPECT_EQ(got.total, want.total) << what << ": total";
    EXPECT_EQ(got.bytes, want.bytes) << what << ": .hlc bytes";
    // ASSERT here leaves only this helper, not the test; it keeps the indexed loop below from
    // reading past the shorter vector.
    ASSERT_EQ(got.controls.size(), want.controls.size());
    for (size_t i = 0; i < got.controls.size(); ++i)
        EXPECT_TRUE(got.controls[i] == want.controls[i])
            << what << ": control " << i << " text '" << got.controls[i].text << "' vs '"
            << want.controls[i].text << "'";
    EXPECT_EQ(got.commands, want.commands) << what << ": file commands";
    EXPECT_EQ(got.timein, want.timein) << what;
    EXPECT_EQ(got.timeout, want.timeout) << what;
    EXPECT_EQ(got.lastRowReached, want.lastRowReached) << what;
    EXPECT_EQ(got.insertedRowOpen, want.insertedRowOpen) << what;
    EXPECT_EQ(got.focused, want.focused) << what << ": focus";
    EXPECT_EQ(got.gridEnabled, want.gridEnabled) << what << ": grid enabled";
    EXPECT_EQ(got.row, want.row) << what << ": grid row";
    EXPECT_EQ(got.col, want.col) << what << ": grid column";
    EXPECT_EQ(got.topRow, want.topRow) << what << ": top row";
}

// A started card with shortcuts; the constructor arguments pass straight to StartedCard.
struct Card : hl::test::StartedCard {
    using StartedCard::StartedCard;
    // Each pair is 8 to 9, one hour in one row; filled rows begin at 3, so pairs(25) fills rows 3
    // to 27.
    void pairs(int n) {
        for (int i = 0; i < n; ++i) pair("8", "9");
    }
    void select(int row) { form.gridClicked(row); }
    bool editorOpen() const { return form.editorOpen(); }
    // Types into the row box and presses Enter, as the break editor reads an amount such as "-45".
    void typeInRowBox(const std::string& text) {
        form.editor.rowBox.text = text;
        form.rowBoxKeyPress('\r');
    }
};

// ------------------------------------------------------------- row cursor

TEST(RowCursor, KeysMoveWithinTheFilledRowsAndKeepItInView) {
    Card c("24");
    c.pairs(25);              // rows 3 to 27
    c.form.sheet.topRow = 3;  // scrolled back to the top
    c.form.setFocus(&c.form.grid);
    // Traced with ten rows in view: PageDown from 4 goes to 14 and scrolls the top to 5 (rows 5 to
    // 14); from 24 it stops at the last filled row 27 with top 18; PageUp from 27 goes to 17 and
    // puts it at the top; Up and Down at either end stay put.
    const struct {
        int key;
        int row;
        int topRow;
    } steps[] = {
        {kDown, 4, 3},       {kDown, 5, 3},       {kUp, 4, 3},     {kPageDown, 14, 5},
        {kPageDown, 24, 15}, {kPageDown, 27, 18}, {kDown, 27, 18}, {kPageUp, 17, 17},
        {kHome, 3, 3},       {kUp, 3, 3},         {kEnd, 27, 18},
    };
    // Before any key the cursor sits on the first filled row.
    EXPECT_EQ(c.form.rowCursor(), 3);
    for (const auto& s : steps) {
        EXPECT_TRUE(c.form.gridKeyPressed(s.key)) << s.key;
        EXPECT_EQ(c.form.rowCursor(), s.row) << "after key " << s.key;
        EXPECT_EQ(c.form.sheet.topRow, s.topRow) << "after key " << s.key;
    }
    // Keys the grid does not use return false, leaving them to other handlers; none of them opens
    // the editor or shows a message.
    EXPECT_FALSE(c.form.gridKeyPressed('A'));
    EXPECT_FALSE(c.form.gridKeyPressed(keys::kInsert));
    EXPECT_FALSE(c.editorOpen());
    EXPECT_TRUE(c.dialogs.shown.empty());
}

TEST(RowCursor, EnterAndSpaceSelectTheRowAsAClickDoes) {
    // For each key, two fresh cards with the same three rows, one selected by key and one by
    // click, so their looks can be compared.
    for (int key : {kEnter, kSpace}) {
        Card byKey("12");
        Card byClick("12");
        for (Card* c : {&byKey, &byClick}) {
            c->pair("830a", "12p");
            c->pair("1230p", "5p");
            c->pair("6p", "7p");
        }
        byKey.form.setFocus(&byKey.form.grid);
        byKey.form.gridKeyPressed(kDown);
        EXPECT_TRUE(byKey.form.gridKeyPressed(key));
        byClick.select(4);
        ASSERT_TRUE(byKey.editorOpen());
        // Focus pointers differ between two forms, so only the parts that hold no addresses are
        // compared.
        const Look k = lookOf(byKey.form);
        const Look m = lookOf(byClick.form);
        EXPECT_EQ(k.cells, m.cells);
        EXPECT_EQ(k.colours, m.colours);
        EXPECT_EQ(k.controls, m.controls);
        EXPECT_EQ(k.commands, m.commands);
        // Row 4 is the card's second row; the OUT comes back as "0500p", padded to four digits,
        // though "5p" was typed.
        EXPECT_EQ(byKey.form.editor.rowBox.text, "     Row #2");
        EXPECT_EQ(byKey.form.punch.inBox.text, "1230p");
        EXPECT_EQ(byKey.form.punch.outBox.text, "0500p");
        EXPECT_EQ(byKey.form.focused, &byKey.form.editor.editButton);
        EXPECT_FALSE(byKey.form.command(hl::form::CommandId::Undo).enabled)
            << "nothing is undone behind an open editor";
    }
}

TEST(RowCursor, RefusalsAreTheClicksOwn) {
    const std::string insertedRow =
        joined({"You cannot select another row until you fill the row you inserted.", "",
                "If you want to delete the inserted row then fill it first and delete it."});
    {
        // An empty card: the IN box is enabled, no editor, no message.
        Card c("24");
        // Disabled by hand to show that Enter on a card with no rows enables the IN box, as a
        // click there does.
        c.form.punch.inBox.enabled = false;
        EXPECT_TRUE(c.form.gridKeyPressed(kEnter));
        EXPECT_TRUE(c.form.punch.inBox.enabled);
        EXPECT_FALSE(c.editorOpen());
        EXPECT_TRUE(c.dialogs.shown.empty());
    }
    {
        // An inserted row waits: the warning of a click.
        Card c("24");
        c.pairs(3);
        c.select(4);
        c.form.insertRowClicked();
        c.dialogs.shown.clear();
        // Home leaves the inserted row 4 for row 3; Enter then tries to select another row and
        // gets the click's warning.
        c.form.gridKeyPressed(kHome);
        c.form.gridKeyPressed(kEnter);
        EXPECT_EQ(c.dialogs.last(), insertedRow);
        EXPECT_FALSE(c.editorOpen());
    }
    {
        // A row half entered: the grid takes neither clicks nor keys.
        Card c("24");
        c.pairs(2);
        // An IN with no OUT yet; the cursor never left row 3.
        c.in("10");
        EXPECT_FALSE(c.form.gridKeyPressed(kUp));
        EXPECT_FALSE(c.form.gridKeyPressed(kEnter));
        EXPECT_EQ(c.form.rowCursor(), 3);
        EXPECT_FALSE(c.editorOpen());
    }
}

TEST(RowCursor, FollowsClicksAndStaysOnAFilledRowWhenRowsGo) {
    Card c("24");
    // Five rows, 3 to 7.
    c.pairs(5);
    c.select(7);
    EXPECT_EQ(c.form.rowCursor(), 7);
    // Deleting the last filled row moves the cursor up to the new last one, 6.
    c.form.deleteRowClicked();
    EXPECT_EQ(c.form.rowCursor(), 6) << "the last row is gone";
    c.select(60);  // refused, and past the filled rows
    EXPECT_EQ(c.form.rowCursor(), 6);
    c.form.eraseCardClicked();  // asks to save: No erases
    // An erased card puts the cursor back on the first row.
    EXPECT_EQ(c.form.rowCursor(), 3);
}

// ----------------------------------------------------------------- Escape

TEST(EscapeInEditor, PutsBackTheCardAsBeforeTheSelection) {
    // Each case opens the editor by keys from row 3, acts inside it, then presses Escape; two
    // Downs land on row 5, a punch row, one Down on row 4, the break row.
    const struct {
        const char* name;
        int downs;  // from the first row to the row selected
        std::function<void(Card&)> inEditor;
    } cases[] = {
        {"row selected", 2, [](Card&) {}},
        {"punch row emptied", 2, [](Card& c) { c.form.editRowClicked(); }},
        {"new IN entered", 2,
         [](Card& c) {
             c.form.editRowClicked();
             c.in("7");
         }},
        {"break editor with a refused amount", 1,
         [](Card& c) {
             c.select(5);  // no effect: the editor is open on row 4
             c.form.editRowClicked();
             c.typeInRowBox("-61");
         }},
    };
    for (const auto& k : cases) {
        // Built anew for each case with the same rows: a punch row, a break addition and another
        // punch row.
        Card c("24", "1", "15", "-30");
        c.pairs(1);
        c.form.punchInKeyDown(keys::kInsert);  // row 4: a break addition
        c.pairs(1);
        // Left unentered so that Escape can be shown to keep it.
        c.form.punch.inBox.text = "1";  // typed, not entered
        // before is taken with the IN box focused and beforeSelection after the Downs; Escape must
        // match the latter in full and the former in its cells.
        const Look before = lookOf(c.form);
        const std::string undoBefore = c.form.undoText();
        c.form.setFocus(&c.form.grid);
        for (int i = 0; i < k.downs; ++i) c.form.gridKeyPressed(kDown);
        const Look beforeSelection = lookOf(c.form);
        c.form.gridKeyPressed(kEnter);
        ASSERT_TRUE(c.editorOpen()) << k.name;
        k.inEditor(c);
        ASSERT_TRUE(c.editorOpen()) << k.name;
        EXPECT_TRUE(c.form.escapePressed()) << k.name;
        expectSameLook(lookOf(c.form), beforeSelection, k.name);
        EXPECT_EQ(c.form.focused, &c.form.grid) << k.name;
        EXPECT_EQ(c.form.punch.inBox.text, "1") << k.name;
        EXPECT_EQ(lookOf(c.form).cells, before.cells) << k.name;
        EXPECT_EQ(c.form.undoText(), undoBefore) << k.name << ": leaving is no step";
        // Open and Save are usable again once the editor is left.
        EXPECT_TRUE(c.form.command(hl::form::CommandId::OpenCard).enabled &&
                    c.form.command(hl::form::CommandId::SaveCard).enabled)
            << k.name;
        // escapePressed reports whether it handled the key; with no editor open it declines.
        EXPECT_FALSE(c.form.escapePressed()) << k.name << ": the editor is closed";
    }
}

TEST(EscapeInEditor, ReachesTheEditorFromTheBoxesAndLetsEraseWork) {
    Card c("24");
    c.pairs(2);
    c.select(3);
    c.form.editRowClicked();
    // A new IN typed in the editor is dropped: row 3 keeps 08:00 and the total stays at two
    // one-hour rows, 2.00.
    c.in("7");
    c.form.punchOutKeyDown(kEscape);
    EXPECT_FALSE(c.editorOpen());
    EXPECT_EQ(c.form.total.hoursBox.text, "2.00");
    EXPECT_EQ(c.form.sheet.cellText(3, 1), "08:00");

    c.select(4);
    c.form.editRowClicked();
    // Escape from the IN box works the same way and gives row 4 its hours back.
    c.form.punchInKeyDown(kEscape);
    EXPECT_FALSE(c.editorOpen());
    EXPECT_EQ(c.form.sheet.cellText(4, 3), blanks(13) + "1.00");
    // No to the save question, so Erase goes ahead.
    c.dialogs.answers = {false};
    c.form.eraseCardClicked();
    EXPECT_FALSE(c.form.sheet.isCardStarted()) << "erased once the editor is left";
}

// Start, Exit and the end of the session with a row in hand take the card as
// it was before the selection: never the emptied row or the "XXXX" total.
TEST(EscapeInEditor, CommandsThatLeaveTheCardPutTheRowBackFirst) {
    QTemporaryDir dir;
    {
        Card c("24");
        c.pairs(2);
        c.select(4);
        c.form.editRowClicked();
        // While the editor holds row 4 emptied, the card kept for saving is the one from before
        // the selection.
        const auto kept = c.form.unsavedCard();
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ((*kept)[4][1], "08:00");
        EXPECT_EQ((*kept)[hl::Sheet::SpareRow][3], "2.00");

        const std::string path = QDir(dir.path()).filePath("exit.hlc").toStdString();
        // Yes to saving, then the path; the written file carries the restored row and total.
        c.dialogs.answers = {true};
        c.dialogs.saveAnswers = {path};
        c.form.exitClicked();
        EXPECT_TRUE(c.form.closeRequested);
        const auto read = hl::docs::readCardFile(QString::fromStdString(path));
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.cells[4][1], "08:00");
        EXPECT_EQ(read.cells[hl::Sheet::SpareRow][3], "2.00");
    }
    {
        Card c("24");
        c.pairs(2);
        c.select(3);
        c.dialogs.answers = {false};  // Start: do not save
        // Start with row 3 selected, then a new card: the entry boxes return and the first IN
        // lands on row 3.
        c.form.startClicked();
        c.form.startPanel.employeeBox.text = "Crew 9";
        c.form.employeeKeyPress('\r');
        c.form.startOkClicked();
        EXPECT_FALSE(c.editorOpen());
        EXPECT_TRUE(c.form.punch.inBox.visible);
        EXPECT_FALSE(c.form.editor.editButton.visible);
        EXPECT_EQ(c.form.focused, &c.form.punch.inBox);
        c.in("8");
        EXPECT_EQ(c.form.sheet.cellText(3, 1), "08:00");
    }
}

// --------------------------------------------------------------- undo/redo

struct StepKind {
    const char* name;  // the step's name in the menu
    // Builds the state before the step, typed text included; step is the one change the menu
    // names.
    std::function<void(Card&)> setup;
    std::function<void(Card&)> step;
};

TEST(Undo, EveryStepKindComesBackExactlyAndGoesAgain) {
    const StepKind kinds[] = {
        // What is typed belongs to the state before the step: undo gives it back.
        {"In Punch",
         [](Card& c) {
             c.pairs(1);
             c.form.punch.inBox.text = "1030";
         },
         [](Card& c) { c.form.punchInKeyDown(kEnter); }},
        {"Out Punch",
         [](Card& c) {
             c.pairs(1);
             c.in("10");
             c.form.punch.outBox.text = "1215";
         },
         [](Card& c) { c.form.punchOutKeyDown(kEnter); }},
        {"Break Addition", [](Card& c) { c.pairs(1); },
         [](Card& c) { c.form.punchInKeyDown(keys::kInsert); }},
        // The slip: Delete pressed to mend a typo in the IN box.
        {"Break Deduction",
         [](Card& c) {
             c.pairs(1);
             c.form.punch.inBox.text = "8:3";
         },
         [](Card& c) { c.form.punchInKeyDown(keys::kDelete); }},
        {"Row Edit", [](Card& c) { c.pairs(3); },
         [](Card& c) {
             c.select(4);
             c.form.editRowClicked();
             c.in("7");
             c.out("1145");
         }},
        {"Break Edit",
         [](Card& c) {
             c.pairs(1);
             c.form.punchInKeyDown(keys::kInsert);
             c.pairs(1);
         },
         [](Card& c) {
             c.select(4);
             c.form.editRowClicked();
             c.typeInRowBox("-61");  // refused: part of the same edit
             c.typeInRowBox("-45");
         }},
        {"Insert Row", [](Card& c) { c.pairs(3); },
         [](Card& c) {
             c.select(4);
             c.form.insertRowClicked();
         }},
        {"Delete Row", [](Card& c) { c.pairs(3); },
         [](Card& c) {
             c.select(4);
             c.form.deleteRowClicked();
         }},
    };
    // Every kind runs under two rounding values, passed as Card's second argument.
    for (const char* rounding : {"1", "41"}) {
        for (const auto& k : kinds) {
            const std::string what = std::string(k.name) + " rounding " + rounding;
            Card c("24", rounding, "15", "-30");
            k.setup(c);
            const Look before = lookOf(c.form);
            k.step(c);
            // The step must end with the editor closed, since an open editor holds undo back.
            ASSERT_FALSE(c.editorOpen()) << what;
            const Look after = lookOf(c.form);
            // A step has to change the cells; a change that leaves them as they were records no
            // step.
            ASSERT_NE(after.cells, before.cells) << what;
            EXPECT_EQ(c.form.undoText(), std::string("Undo ") + k.name) << what;
            EXPECT_EQ(c.form.command(hl::form::CommandId::Undo).caption,
                      std::string("&Undo ") + k.name)
                << what;
            EXPECT_TRUE(c.form.command(hl::form::CommandId::Undo).enabled) << what;
            EXPECT_FALSE(c.form.command(hl::form::CommandId::Redo).enabled) << what;

            c.form.undo();
            // Undo must give back the whole look, typed text, focus and cursor included, not only
            // the cells.
            expectSameLook(lookOf(c.form), before, what + " undone");
            EXPECT_EQ(c.form.redoText(), std::string("Redo ") + k.name) << what;
            EXPECT_EQ(c.form.command(hl::form::CommandId::Redo).caption,
                      std::string("&Redo ") + k.name)
                << what;
            EXPECT_TRUE(c.form.command(hl::form::CommandId::Redo).enabled) << what;

            c.form.redo();
            // Redo returns to the look right after the step, and the undo caption names it again.
            expectSameLook(lookOf(c.form), after, what + " redone");
            EXPECT_EQ(c.form.undoText(), std::string("Undo ") + k.name) << what;
            EXPECT_FALSE(c.form.canRedo()) << what;
        }
    }
}

TEST(Undo, TheBreakRowSlipIsOneStepAndTheCardGoesOn) {
    // Worked: 8 to 12 is 4.00; Delete in the IN box writes a Deduct row at 4, and its 30 minutes
    // bring the total to 3.50.
    Card c("24", "1", "15", "-30");
    c.pair("8", "12");
    c.form.punch.inBox.text = "13:O";  // a typo; Delete is pressed to mend it
    c.form.punchInKeyDown(keys::kDelete);
    EXPECT_EQ(c.form.sheet.cellText(4, 2), "Deduct");
    EXPECT_EQ(c.form.total.hoursBox.text, "3.50");
    // Undo takes the deduction away and gives back the typo and the focus it had.
    c.form.undo();
    EXPECT_EQ(c.form.sheet.cellText(4, 1), "");
    EXPECT_EQ(c.form.total.hoursBox.text, "4.00");
    EXPECT_EQ(c.form.punch.inBox.text, "13:O");
    EXPECT_EQ(c.form.focused, &c.form.punch.inBox);
    EXPECT_EQ(c.form.undoText(), "Undo Out Punch");
    // Entering 13 to 17 adds four hours for 8.00, and this new step empties redo.
    c.form.punch.inBox.text = "13";
    c.form.punchInKeyDown(kEnter);
    c.out("17");
    EXPECT_EQ(c.form.sheet.cellText(4, 1), "13:00");
    EXPECT_EQ(c.form.total.hoursBox.text, "8.00");
    EXPECT_FALSE(c.form.canRedo()) << "a new step forgets what was undone";
}

// A whole card typed in the 12-hour format, then undone to the empty card and
// redone to the full one, step by step.
TEST(Undo, AFullCardGoesBackToEmptyAndForwardAgain) {
    // Worked: 100 rows alternate 8a to 12p (4 hours) and 12:30p to 5p (4.5 hours), 50 of each, so
    // 200 + 225 = 425.00, and the card is then full.
    Card c("12", "4");
    // The state before each step, what was typed included, and the last one.
    std::vector<Look> looks;
    // Two looks per row, each before a punch with its text typed, plus the last: 201 looks for 200
    // steps.
    for (int r = 0; r < 100; ++r) {
        c.form.punch.inBox.text = r % 2 ? "1230p" : "8a";
        looks.push_back(lookOf(c.form));
        c.form.punchInKeyDown(kEnter);
        c.form.punch.outBox.text = r % 2 ? "5p" : "12p";
        looks.push_back(lookOf(c.form));
        c.form.punchOutKeyDown(kEnter);
    }
    looks.push_back(lookOf(c.form));
    EXPECT_EQ(c.form.total.hoursBox.text, "425.00");
    EXPECT_FALSE(c.form.punch.inBox.enabled) << "the card is full";
    // Undoes from looks[200] down to looks[0]; 200 steps fit within the kept depth.
    for (size_t i = looks.size() - 1; i > 0; --i) {
        ASSERT_TRUE(c.form.canUndo()) << i;
        c.form.undo();
        expectSameLook(lookOf(c.form), looks[i - 1], "undo to " + std::to_string(i - 1));
        // Stops at the first mismatch so one fault does not repeat through every later step.
        if (HasFailure()) return;
    }
    EXPECT_FALSE(c.form.canUndo());
    EXPECT_EQ(c.form.command(hl::form::CommandId::Undo).caption, "&Undo");
    for (size_t i = 1; i < looks.size(); ++i) {
        c.form.redo();
        expectSameLook(lookOf(c.form), looks[i], "redo to " + std::to_string(i));
        if (HasFailure()) return;
    }
    EXPECT_FALSE(c.form.canRedo());
}

TEST(Undo, KeepsTheLatestStepsUpToItsDepth) {
    Card c("24");
    std::vector<std::array<std::string, 4>> afterTwenty;
    // Each round is three steps, a pair (2) and a delete of row 3 (1), so the count runs 2, 3, 5,
    // 6, ..., reaches 20 after the seventh pair and ends at exactly 270 after 90 rounds.
    int steps = 0;
    while (steps < 270) {
        c.pair("8", "9");
        steps += 2;
        if (steps == 20) afterTwenty = c.form.sheet.dump();
        c.select(3);
        c.form.deleteRowClicked();
        steps += 1;
    }
    // Undoes as far as it can; the card matches its state after step 20 only if the depth is 250,
    // as the message below says.
    int undone = 0;
    while (c.form.canUndo()) {
        c.form.undo();
        ++undone;
    }
    EXPECT_EQ(undone, static_cast<int>(form::kUndoDepth));
    EXPECT_GE(form::kUndoDepth, 100u);
    EXPECT_EQ(c.form.sheet.dump(), afterTwenty) << "270 steps less the 250 kept";
}

TEST(Undo, OnlyChangesOfTheCardAreSteps) {
    Card c("24");
    // One step, Out Punch, from 8 to 12.
    c.pair("8", "12");
    c.select(3);
    // Putting the same punches back through the editor leaves the card unchanged, so no Row Edit
    // step is added.
    c.form.editRowClicked();
    c.in("8");
    c.out("12");  // the same punches again: the card is as it was
    EXPECT_EQ(c.form.undoText(), "Undo Out Punch");
    c.select(9);  // refused click
    EXPECT_EQ(c.form.undoText(), "Undo Out Punch");
    c.in("25");  // refused
    c.in("");    // refused
    EXPECT_EQ(c.form.undoText(), "Undo Out Punch");
    // Three messages in all, from the refusals above.
    EXPECT_EQ(c.dialogs.shown.size(), 3u);
}

TEST(Undo, RefusedInTheEditorInTheSavedViewAndBehindAModalBox) {
    Card c("24");
    c.pair("8", "12");
    c.select(3);
    // With the editor open undo is off, yet the caption already names the waiting step.
    EXPECT_FALSE(c.form.canUndo());
    EXPECT_FALSE(c.form.command(hl::form::CommandId::Undo).enabled);
    EXPECT_EQ(c.form.command(hl::form::CommandId::Undo).caption, "&Undo Out Punch")
        << "the step waits, named";
    // Calling undo anyway does nothing: the editor stays open.
    c.form.undo();
    EXPECT_TRUE(c.editorOpen());
    c.form.escapePressed();
    EXPECT_TRUE(c.form.command(hl::form::CommandId::Undo).enabled);

    // Start asks to save; the question is open while Ctrl+Z arrives.
    bool triedBehindBox = false;
    // Runs while the save question is open: undo and redo must leave the cells alone.
    c.dialogs.whileOpen = [&] {
        const auto cells = c.form.sheet.dump();
        EXPECT_FALSE(c.form.canUndo());
        c.form.undo();
        c.form.redo();
        EXPECT_EQ(c.form.sheet.dump(), cells);
        triedBehindBox = true;
    };
    // No to saving, so Start goes on and clears the steps.
    c.dialogs.answers = {false};
    c.form.startClicked();
    EXPECT_TRUE(triedBehindBox);
    EXPECT_FALSE(c.form.canUndo()) << "Start forgets the steps";
    EXPECT_EQ(c.form.command(hl::form::CommandId::Undo).caption, "&Undo");
}

TEST(Undo, StartEraseAndOpenForgetTheSteps) {
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("c.hlc").toStdString();
    {
        // Erasing forgets the steps.
        Card c("24");
        c.pair("8", "12");
        c.dialogs.answers = {false};
        c.form.eraseCardClicked();
        EXPECT_FALSE(c.form.canUndo());
        EXPECT_FALSE(c.form.command(hl::form::CommandId::Undo).enabled);
    }
    {
        Card c("24");
        c.pair("8", "12");
        c.dialogs.saveAnswers = {path};
        // Saving keeps the steps; opening the saved file afterwards forgets both undo and redo.
        c.form.saveCardClicked();
        EXPECT_TRUE(c.form.canUndo()) << "saving is no change to the card";
        c.dialogs.answers = {false};
        c.dialogs.openAnswers = {path};
        c.form.openCardClicked();
        // Open went through: the saved notice shows.
        ASSERT_TRUE(c.form.saved.notice.visible);
        EXPECT_FALSE(c.form.canUndo());
        EXPECT_FALSE(c.form.canRedo());
    }
    {
        Card c("24");
        c.pair("8", "12");
        // An undone step leaves a redo, which Start then forgets.
        c.form.undo();
        EXPECT_TRUE(c.form.canRedo());
        c.dialogs.answers = {false};
        c.form.startClicked();
        EXPECT_FALSE(c.form.canRedo());
        EXPECT_FALSE(c.form.command(hl::form::CommandId::Redo).enabled);
    }
}

// A name given when saving belongs to the card's heading, not to a step.
TEST(Undo, KeepsTheNameGivenWhenSaving) {
    QTemporaryDir dir;
    Card c("24");
    // Blanks the employee cell and label so that Save asks for a name, answered "Crew 7" by the
    // dialogs' inputs.
    c.form.sheet.setCellText(1, 3, "");
    c.form.employee.name.text = "No name entered.";
    c.pair("8", "12");
    c.dialogs.inputs = {std::string("Crew 7")};
    c.dialogs.saveAnswers = {QDir(dir.path()).filePath("n.hlc").toStdString()};
    c.form.saveCardClicked();
    // Undoing the Out Punch empties row 3's OUT, but the name written at save time stays in cell
    // (1, 3) and in the label.
    c.form.undo();
    EXPECT_EQ(c.form.sheet.cellText(3, 1), "08:00");
    EXPECT_EQ(c.form.sheet.cellText(3, 2), "");
    EXPECT_EQ(c.form.sheet.cellText(1, 3), "Crew 7");
    EXPECT_EQ(c.form.employee.name.text, "Crew 7");
}

// ------------------------------------------------------------------ menus

// The window binds menu items by name: a name used twice, or a command left
// out of the list, would leave an item that never follows the model.
TEST(Menus, EveryCommandIsOneItemByItsOwnName) {
    hl::test::FormFixture f;
    f.form.load();
    const auto items = f.form.menuItems();
    std::set<std::string> names;
    // insert returns false on a name already seen, flagging the duplicate.
    for (const form::MenuItem* m : items) EXPECT_TRUE(names.insert(m->name).second) << m->name;
    // Entries are looked up by id and each must carry its own; an entry with a name appears once
    // in menuItems, one without appears nowhere.
    for (std::size_t i = 0; i < form::kCommandCount; ++i) {
        const auto id = static_cast<form::CommandId>(i);
        const form::CommandEntry& entry = form::commandEntry(id);
        EXPECT_EQ(entry.id, id);
        const auto listed = std::count(items.begin(), items.end(), &f.form.command(id));
        EXPECT_EQ(listed, entry.name ? 1 : 0) << i;
    }
    // Each toolbar button runs and follows a command; the calculator's is
    // on the toolbar only.
    int buttons = 0;
    for (const form::ToolButton& b : f.form.toolbar.buttons) {
        // Other toolbar kinds are skipped; eight buttons remain, each with a command that has an
        // icon and the same enabled state.
        if (b.kind != form::ToolKind::Button) continue;
        ++buttons;
        ASSERT_TRUE(b.command) << b.index;
        EXPECT_NE(form::commandEntry(*b.command).icon, nullptr) << b.index;
        EXPECT_EQ(f.form.toolButtonEnabled(b.index), f.form.command(*b.command).enabled);
    }
    EXPECT_EQ(buttons, 8);
    // The calculator's entry has no name, so it is on the toolbar only.
    EXPECT_EQ(form::commandEntry(form::CommandId::Calculator).name, nullptr);
}

// The employees list is a command like the others: its own window opens
// over the card, whatever the card's state, and leaves the card alone.
TEST(Menus, EmployeesOpensItsWindowFromAnyState) {
    hl::test::StartedCard c("24");
    const auto& employees = c.form.command(form::CommandId::Employees);
    EXPECT_EQ(std::string(employees.name), "employeesItem");
    EXPECT_TRUE(employees.enabled);
    // An IN waiting for its OUT turns the file commands off, not this one.
    c.in("0800");
    ASSERT_FALSE(c.form.command(form::CommandId::SaveCard).enabled);
    EXPECT_TRUE(c.form.command(form::CommandId::Employees).enabled);
    c.form.runCommand(form::CommandId::Employees);
    // The employees window was opened once.
    EXPECT_EQ(c.dialogs.employeesEdited, 1);
}

// The window's controls are those declared for it, each once; the password
// and About windows' are not among them, and an undo step's copies never join.
TEST(Menus, TheWindowsControlsAreTheDeclaredOnesEachOnce) {
    hl::test::StartedCard c("24");
    const auto listed = c.form.controls();
    // A set of the pointers; equal sizes mean no control is listed twice.
    const std::set<form::Control*> unique(listed.begin(), listed.end());
    EXPECT_EQ(unique.size(), listed.size());
    for (form::Control* expected : {static_cast<form::Control*>(&c.form.startPanel.startButton),
                                    static_cast<form::Control*>(&c.form.options.closeButton),
                                    &c.form.gridShadow, &c.form.grid})
        EXPECT_EQ(unique.count(expected), 1u) << expected->name;
    EXPECT_EQ(unique.count(&c.form.passwordSetWindow.prompt), 0u);
    EXPECT_EQ(unique.count(&c.form.aboutWindow.exitButton), 0u);
    // After a step and its undo the list keeps its length, so the step's copies of the entry
    // controls are never added.
    c.pair("0800", "1200");  // an undo step copies the entry controls
    c.form.undo();
    EXPECT_EQ(c.form.controls().size(), listed.size());
}

TEST(Menus, TheDesktopsKeysAndTheEditMenu) {
    hl::test::FormFixture f;
    f.form.load();
    const struct {
        const form::MenuItem* item;
        // The key sequences each item must carry, in order; Redo has two.
        std::vector<std::string> keys;
    } expected[] = {
        {&f.form.command(hl::form::CommandId::OpenCard), {"Ctrl+O"}},
        {&f.form.command(hl::form::CommandId::SaveCard), {"Ctrl+S"}},
        {&f.form.command(hl::form::CommandId::PrintCard), {"Ctrl+P"}},
        {&f.form.command(hl::form::CommandId::Exit), {"Ctrl+Q"}},
        {&f.form.command(hl::form::CommandId::HelpContents), {"F1"}},
        {&f.form.command(hl::form::CommandId::Undo), {"Ctrl+Z"}},
        {&f.form.command(hl::form::CommandId::Redo), {"Ctrl+Shift+Z", "Ctrl+Y"}},
    };
    const auto items = f.form.menuItems();
    for (const auto& e : expected) {
        EXPECT_EQ(e.item->shortcuts, e.keys) << e.item->name;
        // Each item must also be in the list the window binds by name.
        EXPECT_NE(std::find(items.begin(), items.end(), e.item), items.end()) << e.item->name;
    }
    for (const form::MenuItem* m : {&f.form.menus.edit, &f.form.menus.openRecent})
        EXPECT_NE(std::find(items.begin(), items.end(), m), items.end()) << m->name;
    EXPECT_EQ(f.form.menus.edit.caption, "&Edit");
    EXPECT_EQ(f.form.command(hl::form::CommandId::Undo).caption, "&Undo");
    EXPECT_EQ(f.form.command(hl::form::CommandId::Redo).caption, "&Redo");
    // A fresh form has no steps: both commands are off, and the undo caption and text carry no
    // step name.
    EXPECT_FALSE(f.form.command(hl::form::CommandId::Undo).enabled);
    EXPECT_FALSE(f.form.command(hl::form::CommandId::Redo).enabled);
    EXPECT_EQ(f.form.undoText(), "");
}

}  // namespace
