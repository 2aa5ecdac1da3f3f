// Break rows entered by key, and the row editor: choosing a row, editing it,
// rewriting a break row, inserting and deleting rows.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/sheet.h"
#include "form/key_codes.h"
#include "support/card_fixture.h"

namespace {

namespace keys = hl::form::keys;

using hl::prefs::Cue;
namespace form = hl::form;

using form::keys::kDelete;
using form::keys::kEnter;
using form::keys::kInsert;
constexpr form::Colour kYellow = form::rgb(255, 255, 0);

// n must not be negative, because the cast to size_t would turn it into a huge length. The tests
// only pass the fixed widths 12 and 13.
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

using hl::test::joined;

// Refusal expected when any row is clicked while a row added by insertRowClicked is still empty.
// It is shown with a warning cue, as in InsertRefillThenDelete.
const std::string kInsertedRowMsg =
    joined({"You cannot select another row until you fill the row you inserted.", "",
            "If you want to delete the inserted row then fill it first and delete it."});
// Refusal expected for a grid click while saved.viewing is set. Unlike the inserted-row refusal,
// no warning cue sounds.
const std::string kSavedCardMsg =
    joined({"You are not allowed to edit a previously saved Hourleaf.",
            "If you need to recalculate this Hourleaf then Print a copy and ",
            "re-enter the changes as a New Hourleaf.",
            "You may then save the new file replacing the old file."});
// Shown with an exclamation icon and a warning cue when a break key is pressed and no entry row is
// free.
const std::string kLastEntry = "This is the last entry for the hourleaf";
// Expected from the break editor's row box when the text is empty or not a number, as with "" and
// "abc". The row's cells are then left empty.
const std::string kNoMinutes =
    "Please enter a positive or negative number of minutes for the Break Entry";
// Expected for a number of minutes outside -60 to 60, such as 61 or -61. The caption column
// already shows Add or Deduct while the amount stays empty.
const std::string kRange = "Please enter a number from 1 to 60 minutes. Positive or negative";
// Refusal from insertRowClicked when all 100 entry rows, sheet rows 3 to 102, are filled. The
// sheet is left exactly as it was.
const std::string kCardFull = "The Hourleaf is full. Delete a row before you insert one.";

// The bound is the count of filled entries, not a sheet row. With rows 3 to 7 filled, selectMsg(5)
// is expected for a click on row 8 or on row 60.
std::string selectMsg(int n) {
    return "You must select a row between #1 and #" + std::to_string(n) + " to Edit a time entry";
}

using Cells = std::array<std::string, 3>;

// Break rows as the sheet holds them: the amount right-aligned by blanks.
Cells addRow(const char* amount) { return {"Break", "  Add", blanks(13) + amount}; }
// 12 blanks plus "-0.25" is 17 characters, the same width as addRow's 13 blanks plus "0.25", so
// both amounts end in the same column. A zero deduction carries no sign and takes 13 blanks.
Cells deductRow(const char* amount) { return {"Break", "Deduct", blanks(12) + amount}; }

// Sheet row 3 holds entry 1, so row r is entry r - 2; clicking row 4 shows "Row #2".
struct Card : hl::test::StartedCard {
    using StartedCard::StartedCard;
    // Writes complete 24-hour rows of one hour each straight into the sheet.
    void fill(int first, int last) {
        // Column 3 gets the same 17-character right-aligned form the sheet shows for punches. With
        // first 3 and last 102 this fills all 100 entry rows, the full-card setup used below.
        for (int r = first; r <= last; ++r) {
            form.sheet.setCellText(r, 1, "08:00");
            form.sheet.setCellText(r, 2, "09:00");
            form.sheet.setCellText(r, 3, blanks(13) + "1.00");
        }
    }
    // Reads columns 1 to 3 of sheet row r. Column 0 holds the row's label and is read separately
    // by labels().
    Cells row(int r) const {
        return {form.sheet.cellText(r, 1), form.sheet.cellText(r, 2),
                form.sheet.cellText(r, 3)};
    }
    // Sets the row box text directly and sends Enter through the key handler. It returns what the
    // handler passes on, which is 0 when the key is swallowed.
    char typeInRowBox(const std::string& text) {
        form.editor.rowBox.text = text;
        return form.rowBoxKeyPress('\r');
    }
    // The named state, and the frame's caption that shows it.
    bool editorOpen() const {
        // Each check of the editor state also checks the frame caption, so a state change that
        // leaves the caption behind fails here.
        const bool open = form.editorOpen();
        EXPECT_EQ(form.punch.frame.text, open ? "Time Editor" : "Time Punched");
        return open;
    }
    // Column 0 of every sheet row. The row tests compare it before and after insert and delete to
    // show the labels stay put while entries move.
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (int r = 0; r < hl::Sheet::Rows; ++r) out.push_back(form.sheet.cellText(r, 0));
        return out;
    }
};

// The state every way back to punch entry leaves.
void expectPunchEntry(const Card& c) {
    // Every way out of the editor, accepted or cancelled, must restore all of this: default
    // colours, punch boxes shown and emptied, editor controls hidden, the row box locked, and
    // toolbar buttons 3 and 4 plus the Open and Save commands enabled.
    const auto& w = c.form;
    EXPECT_EQ(w.punch.frame.text, "Time Punched");
    for (const form::Control* x :
         {&w.punch.frame, &w.punch.clockHeading, &w.punch.inLabel, &w.punch.outLabel})
        EXPECT_EQ(x->back, form::kSysButtonFace) << x->name;
    for (const form::Control* x : {&w.editor.deleteButton, &w.editor.editButton,
                                   &w.editor.insertButton, &w.editor.rowBox, &w.editor.breakHint})
        EXPECT_FALSE(x->visible) << x->name;
    for (const form::Control* x : {&w.punch.inBox, &w.punch.outBox, &w.punch.inLabel,
                                   &w.punch.outLabel, &w.punch.clockLabel, &w.punch.clockHeading})
        EXPECT_TRUE(x->visible) << x->name;
    EXPECT_TRUE(w.editor.rowBox.locked);
    EXPECT_EQ(w.punch.inBox.text, "");
    EXPECT_EQ(w.punch.outBox.text, "");
    EXPECT_TRUE(w.toolButtonEnabled(3));
    EXPECT_TRUE(w.toolButtonEnabled(4));
    EXPECT_TRUE(w.command(hl::form::CommandId::OpenCard).enabled);
    EXPECT_TRUE(w.command(hl::form::CommandId::SaveCard).enabled);
    // Every cell of every row is checked, so a highlight left anywhere, not just on the edited
    // row, fails. -1 is what unhighlighted cells read in OpeningTheEditor.
    for (int r = 0; r < hl::Sheet::Rows; ++r)
        for (int col = 0; col < hl::Sheet::Cols; ++col)
            ASSERT_EQ(w.sheet.cellBackColour(r, col), -1) << r << "," << col;
}

// ---------------------------------------------------------------- break keys

TEST(BreakRows, AmountsAndTotalsUnderEachRounding) {
    // Each case punches 8 to 12 (4.00) and 13 to 17:10 (4.17), a base of 8.17, then presses one
    // break key. Under rounding "1" the total is base plus row: 8.17 + 0.25 = 8.42, 8.17 - 0.25 =
    // 7.92, 8.17 + 0.17 = 8.34.
    const struct {
        const char* name;
        const char* add;  // the deduction is -15 throughout
        // kInsert writes an Add row from the card's add amount. kDelete writes a Deduct row of
        // -0.25 in every case, whatever add is.
        int key;
        // Passed to Card as its rounding setting. Cases differ only here in their totals, e.g.
        // adding 15 minutes gives 8.42 under "1" but 8.50 under "41".
        const char* rounding;
        Cells cells;
        const char* total;
    } cases[] = {
        {"add 15", "15", keys::kInsert, "1", addRow("0.25"), "8.42"},
        {"add 15 q", "15", keys::kInsert, "41", addRow("0.25"), "8.50"},
        {"deduct 15", "15", keys::kDelete, "1", deductRow("-0.25"), "7.92"},
        {"deduct 15 q", "15", keys::kDelete, "41", deductRow("-0.25"), "8.00"},
        {"add 0", "0", keys::kInsert, "1", addRow("0.00"), "8.17"},
        {"add 0 q", "0", keys::kInsert, "41", addRow("0.00"), "8.25"},
        {"add 10", "10", keys::kInsert, "1", addRow("0.17"), "8.34"},
        {"add 10 q", "10", keys::kInsert, "41", addRow("0.17"), "8.25"},
    };
    // A fresh card per case keeps one case's break row and total from carrying into the next.
    for (const auto& k : cases) {
        Card c("24", k.rounding, k.add);
        c.pair("8", "12");     // 4.00
        c.pair("13", "1710");  // 4.17
        // The two punches occupy rows 3 and 4, so the break row is expected on row 5, the next
        // free row.
        c.form.punchInKeyDown(k.key);
        EXPECT_EQ(c.row(5), k.cells) << k.name;
        EXPECT_EQ(c.form.total.hoursBox.text, k.total) << k.name;
        EXPECT_EQ(c.form.focused, &c.form.punch.inBox) << k.name;
        EXPECT_TRUE(c.form.punch.inBox.enabled) << k.name;
        EXPECT_TRUE(c.dialogs.shown.empty()) << k.name;
    }
}

// The captions only show the amounts: one worded with the number last (as a
// translation may word it) or emptied still leaves the row its amount, and a
// refused box keeps the amount it had.
TEST(BreakRows, TheAmountIsNeverReadBackFromItsCaption) {
    Card c("24");
    c.pair("8", "12");
    // Only the captions change; the amounts behind them do not.
    c.form.options.breakAdditionHours.text = "Hours: 0.25";
    c.form.options.breakDeductionHours.text.clear();
    c.form.punchInKeyDown(keys::kInsert);
    c.form.punchInKeyDown(keys::kDelete);
    EXPECT_EQ(c.row(4), addRow("0.25"));
    EXPECT_EQ(c.row(5), deductRow("-0.25"));
    // Losing focus with 99 in the addition box brings up one dialog. The following Add row still
    // carries 0.25, the amount the box had before.
    c.form.options.breakAdditionBox.text = "99";
    c.form.breakAdditionLostFocus();
    EXPECT_EQ(c.dialogs.shown.size(), 1u);
    c.form.punchInKeyDown(keys::kInsert);
    EXPECT_EQ(c.row(6), addRow("0.25"));
}

TEST(BreakRows, TwoBreaksInARowThenAPunch) {
    Card c("24");
    c.pair("8", "12");
    c.form.punchInKeyDown(keys::kInsert);
    c.form.punchInKeyDown(keys::kDelete);
    // The punch after two breaks goes to row 6. Total: 4.00 + 0.25 - 0.25 + 4.00 = 8.00.
    c.pair("13", "17");
    EXPECT_EQ(c.row(4), addRow("0.25"));
    EXPECT_EQ(c.row(5), deductRow("-0.25"));
    EXPECT_EQ(c.row(6), (Cells{"13:00", "17:00", blanks(13) + "4.00"}));
    EXPECT_EQ(c.form.total.hoursBox.text, "8.00");
}

TEST(BreakRows, NothingWrittenBeforeTheFirstPunchOrWhenNoRowIsFree) {
    Card c("24");
    auto before = c.form.sheet.dump();
    // Before any punch a break key writes no row and shows no dialog.
    c.form.punchInKeyDown(keys::kInsert);
    EXPECT_EQ(c.form.sheet.dump(), before);
    EXPECT_TRUE(c.dialogs.shown.empty());

    // With all 100 entries filled, each break key refuses with kLastEntry, giving two dialogs and
    // two warning cues.
    c.fill(3, 102);
    before = c.form.sheet.dump();
    for (int key : {keys::kInsert, keys::kDelete}) {
        c.form.punchInKeyDown(key);
        EXPECT_EQ(c.form.sheet.dump(), before);
    }
    ASSERT_EQ(c.dialogs.shown.size(), 2u);
    EXPECT_EQ(c.dialogs.last(), kLastEntry);
    EXPECT_EQ(c.dialogs.shown[0].icon, form::Icon::Exclamation);
    EXPECT_EQ(c.sounds.count(Cue::Warning), 2);
}

// ----------------------------------------------------------- row selection

struct Refusal {
    const char* name;
    std::function<void(Card&)> setup;
    // Sheet row passed to gridClicked after setup.
    int clicked;
    std::string message;  // "" when no box
    bool cue;
    // Expected enabled state of the IN box after the click; only the unstarted card leaves it off.
    bool inEnabledAfter;
};

TEST(EditorSelect, ClicksThatOpenNoEditor) {
    const Refusal cases[] = {
        {"inserted row unfilled",
         [](Card& c) {
             c.fill(3, 7);
             // Clicking row 4 opens the editor, and insertRowClicked leaves an empty row there for
             // the click under test to run into.
             c.form.gridClicked(4);
             c.form.insertRowClicked();
         },
         3, kInsertedRowMsg, true, true},
        {"opened file",
         [](Card& c) {
             c.fill(3, 7);
             // Marks the card as a previously saved one being viewed.
             c.form.saved.viewing = true;
         },
         3, kSavedCardMsg, false, true},
        {"after the last filled row", [](Card& c) { c.fill(3, 7); }, 8, selectMsg(5), false, true},
        {"far after the last row", [](Card& c) { c.fill(3, 7); }, 60, selectMsg(5), false, true},
        {"spare row of a complete card", [](Card& c) { c.fill(3, 102); }, 103, selectMsg(100),
         false, true},
        {"header row", [](Card& c) { c.fill(3, 7); }, 1, "", false, true},
        {"empty card", [](Card&) {}, 3, "", false, true},
        {"no card started",
         [](Card& c) {
             // With header values cleared isCardStarted reports false. The IN box is disabled here
             // and expected to stay so.
             c.form.sheet.clearHeaderValues();
             c.form.punch.inBox.enabled = false;
         },
         3, "", false, false},
    };
    for (const auto& k : cases) {
        Card c("24");
        k.setup(c);
        c.form.punch.outBox.enabled = true;  // so that the handler's change shows
        // Counts and cells are taken after setup, so anything the setup raised is not counted.
        const size_t shownBefore = c.dialogs.shown.size();
        const int cuesBefore = c.sounds.count(Cue::Warning);
        const auto cells = c.form.sheet.dump();
        const bool noCard = !c.form.sheet.isCardStarted();
        c.form.gridClicked(k.clicked);
        EXPECT_FALSE(c.editorOpen()) << k.name;
        EXPECT_EQ(c.form.sheet.dump(), cells) << k.name;
        EXPECT_EQ(c.form.punch.inBox.enabled, k.inEnabledAfter) << k.name;
        // The first two refusals and a card not started leave the OUT box alone.
        const bool outUntouched =
            noCard || k.message == kSavedCardMsg || k.message == kInsertedRowMsg;
        // The other refusals and the silent header and empty-card clicks all disable the OUT box,
        // so those cases expect false.
        EXPECT_EQ(c.form.punch.outBox.enabled, outUntouched) << k.name;
        if (k.message.empty()) {
            EXPECT_EQ(c.dialogs.shown.size(), shownBefore) << k.name;
        } else {
            ASSERT_EQ(c.dialogs.shown.size(), shownBefore + 1) << k.name;
            EXPECT_EQ(c.dialogs.last(), k.message) << k.name;
            EXPECT_EQ(c.dialogs.shown.back().icon, form::Icon::Exclamation) << k.name;
            EXPECT_EQ(c.dialogs.shown.back().title, "Hourleaf Calculator") << k.name;
        }
        // Only the inserted-row refusal sounds a warning cue.
        EXPECT_EQ(c.sounds.count(Cue::Warning) - cuesBefore, k.cue ? 1 : 0) << k.name;
    }
}

TEST(EditorSelect, OpensOnTheLastFilledRowAndOnEntry100) {
    for (int last : {7, 102}) {
        Card c("24");
        c.fill(3, last);
        // The last filled row opens the editor, including row 102 on a full card. The row box
        // shows last - 2, i.e. entries 5 and 100.
        c.form.gridClicked(last);
        EXPECT_TRUE(c.editorOpen()) << last;
        EXPECT_EQ(c.form.editor.rowBox.text, "     Row #" + std::to_string(last - 2));
    }
}

TEST(EditorSelect, ADisabledGridTakesNoClick) {
    Card c("24");
    c.pair("8", "9");
    c.in("10");  // half-filled row: the grid is off
    // With the grid off the click opens nothing and shows no dialog.
    c.form.gridClicked(3);
    EXPECT_FALSE(c.editorOpen());
    EXPECT_TRUE(c.dialogs.shown.empty());
}

TEST(EditorSelect, OpeningTheEditor) {
    Card c("12");
    // The two 12-hour punches fill rows 3 and 4; clicking row 4 selects entry 2.
    c.pair("8a", "12p");
    c.pair("1230p", "5p");
    auto& w = c.form;
    const auto cells = w.sheet.dump();
    w.gridClicked(4);
    // Selecting alone changes no cell; only editRowClicked empties the row.
    EXPECT_EQ(w.sheet.dump(), cells);
    EXPECT_EQ(w.punch.frame.text, "Time Editor");
    EXPECT_EQ(w.focused, &w.editor.editButton);
    for (const form::Control* x : {&w.punch.frame, &w.punch.inLabel, &w.punch.outLabel})
        EXPECT_EQ(x->back, kYellow);
    EXPECT_TRUE(w.punch.inLabel.enabled);
    EXPECT_FALSE(w.toolButtonEnabled(3));
    EXPECT_FALSE(w.toolButtonEnabled(4));
    EXPECT_FALSE(w.command(hl::form::CommandId::OpenCard).enabled);
    EXPECT_FALSE(w.command(hl::form::CommandId::SaveCard).enabled);
    EXPECT_TRUE(w.toolButtonEnabled(6));
    EXPECT_EQ(w.sheet.cursorRow, 4);
    EXPECT_EQ(w.sheet.cursorCol, 1);
    // The boxes are loaded with row 4's times, in the forms expected here.
    EXPECT_EQ(w.punch.inBox.text, "1230p");
    EXPECT_EQ(w.punch.outBox.text, "0500p");
    // The total shows XXXX while a row is held in the editor.
    EXPECT_EQ(w.total.hoursBox.text, "XXXX");
    EXPECT_FALSE(w.sheet.enabled);
    for (const form::Control* x : {&w.punch.inBox, &w.punch.outBox, &w.punch.inLabel,
                                   &w.punch.outLabel, &w.punch.clockLabel, &w.punch.clockHeading})
        EXPECT_FALSE(x->visible) << x->name;
    for (const form::Control* x :
         {&w.editor.deleteButton, &w.editor.editButton, &w.editor.insertButton, &w.editor.rowBox})
        EXPECT_TRUE(x->visible) << x->name;
    EXPECT_TRUE(w.editor.rowBox.locked);
    EXPECT_EQ(w.editor.rowBox.text, "     Row #2");
    // Only columns 1 to 3 of the chosen row are highlighted; the label column and other rows keep
    // -1.
    for (int col = 1; col <= 3; ++col)
        EXPECT_EQ(w.sheet.cellBackColour(4, col), form::kSysHighlight);
    EXPECT_EQ(w.sheet.cellBackColour(4, 0), -1);
    EXPECT_EQ(w.sheet.cellBackColour(3, 1), -1);
    // While the row box shows the row number, Enter does nothing and other keys pass.
    EXPECT_EQ(w.rowBoxKeyPress('\r'), 0);
    EXPECT_EQ(w.sheet.dump(), cells);
    EXPECT_TRUE(c.editorOpen());
    // Any key other than Enter is returned unchanged, so it passes through.
    EXPECT_EQ(w.rowBoxKeyPress('5'), '5');
}

// ------------------------------------------------------------- punch rows

TEST(EditorEdit, BoxesTakeTheRowBackAndEnterRestoresIt) {
    const struct {
        const char* clock;
        const char* in;
        const char* out;
        const char* boxIn;
        const char* boxOut;
    } cases[] = {
        {"12", "830a", "5p", "0830a", "0500p"},
        {"24", "1745", "2330", "17:45", "23:30"},
        {"0", "8.5", "17.25", "08.50", "17.25"},
    };
    // One punch per clock setting; the boxes show it in that clock's form, e.g. 830a as 0830a and
    // 8.5 as 08.50.
    for (const auto& k : cases) {
        Card c(k.clock);
        c.pair(k.in, k.out);
        const auto cells = c.form.sheet.dump();
        const auto total = c.form.total.hoursBox.text;
        c.form.gridClicked(3);
        EXPECT_EQ(c.form.punch.inBox.text, k.boxIn) << k.clock;
        EXPECT_EQ(c.form.punch.outBox.text, k.boxOut) << k.clock;
        // Editing empties the row's three cells while the boxes keep its times.
        c.form.editRowClicked();
        EXPECT_EQ(c.row(3), (Cells{"", "", ""})) << k.clock;
        // Enter on the unchanged boxes writes the same row back. The whole sheet and the total
        // then match the snapshot, with no dialog.
        c.form.punchInKeyDown(keys::kEnter);
        c.form.punchOutKeyDown(keys::kEnter);
        EXPECT_EQ(c.form.sheet.dump(), cells) << k.clock;
        EXPECT_EQ(c.form.total.hoursBox.text, total) << k.clock;
        EXPECT_TRUE(c.dialogs.shown.empty()) << k.clock << ": " << c.dialogs.last();
        expectPunchEntry(c);
    }
}

TEST(EditorEdit, ACorrectedOutRecomputesTheRowAndTheTotal) {
    Card c("12");
    // 4.00 + 8.50 + 1.00 = 13.50.
    c.pair("7a", "11a");   // 4.00
    c.pair("830a", "5p");  // 8.50
    c.pair("6p", "7p");    // 1.00
    auto& w = c.form;
    EXPECT_EQ(w.total.hoursBox.text, "13.50");
    w.gridClicked(4);
    w.editRowClicked();
    EXPECT_EQ(c.row(4), (Cells{"", "", ""}));
    for (int col = 1; col <= 3; ++col) EXPECT_EQ(w.sheet.cellBackColour(4, col), -1);
    EXPECT_EQ(w.punch.clockHeading.back, kYellow);
    EXPECT_TRUE(w.punch.clockHeading.visible);
    EXPECT_TRUE(w.punch.inBox.visible);
    EXPECT_FALSE(w.editor.editButton.visible);
    EXPECT_EQ(w.focused, &w.punch.inBox);
    EXPECT_EQ(w.punch.inBox.text, "0830a");
    EXPECT_EQ(w.total.hoursBox.text, "XXXX");
    EXPECT_TRUE(c.editorOpen());
    // Entering the IN keeps the OUT box's old value and leaves the total at XXXX; nothing is
    // written until OUT is entered.
    c.in(w.punch.inBox.text);  // the IN unchanged
    EXPECT_EQ(w.punch.outBox.text, "0500p");
    EXPECT_EQ(w.total.hoursBox.text, "XXXX");
    EXPECT_FALSE(w.command(hl::form::CommandId::OpenCard).enabled);
    // 08:30a to 06:15p is 9.75 hours, so the total becomes 4.00 + 9.75 + 1.00 = 14.75. The rows on
    // either side stay as they were.
    c.out("0615p");
    EXPECT_EQ(c.row(4), (Cells{"08:30a", "06:15p", blanks(13) + "9.75"}));
    EXPECT_EQ(c.row(3), (Cells{"07:00a", "11:00a", blanks(13) + "4.00"}));
    EXPECT_EQ(c.row(5), (Cells{"06:00p", "07:00p", blanks(13) + "1.00"}));
    EXPECT_EQ(w.total.hoursBox.text, "14.75");
    expectPunchEntry(c);
    EXPECT_TRUE(w.sheet.enabled);
    EXPECT_EQ(w.focused, &w.punch.inBox);
}

// ------------------------------------------------------------ break editor

TEST(BreakEditor, RewritingABreakRow) {
    const struct {
        const char* typed;
        Cells cells;
        std::string message;  // "" when the rewrite is accepted
        const char* total;
    } cases[] = {
        {"-30", deductRow("-0.50"), "", "7.50"},
        {"15", addRow("0.25"), "", "8.25"},
        {"0", {"Break", "Deduct", blanks(13) + "0.00"}, "", "8.00"},
        {"60", addRow("1.00"), "", "9.00"},
        {"0.4", {"Break", "Deduct", blanks(13) + "0.00"}, "", "8.00"},
        {"61", {"Break", "  Add", ""}, kRange, "XXXX"},
        {"-61", {"Break", "Deduct", ""}, kRange, "XXXX"},
        {"", {"", "", ""}, kNoMinutes, "XXXX"},
        {"abc", {"", "", ""}, kNoMinutes, "XXXX"},
    };
    for (const auto& k : cases) {
        Card c("24");
        auto& w = c.form;
        // 8 to 16 is 8.00 hours on row 3, so the Insert key's break lands on row 4.
        c.pair("8", "16");
        w.punchInKeyDown(keys::kInsert);
        ASSERT_EQ(c.row(4)[0], "Break");
        w.gridClicked(4);
        // Editing a break row unlocks and empties the row box and gives it focus. The break hint
        // shows and the punch boxes hide.
        w.editRowClicked();
        EXPECT_EQ(c.row(4), (Cells{"", "", ""}));
        EXPECT_TRUE(w.editor.rowBox.visible);
        EXPECT_FALSE(w.editor.rowBox.locked);
        EXPECT_EQ(w.editor.rowBox.text, "");
        EXPECT_TRUE(w.editor.breakHint.visible);
        for (const form::Control* x :
             {&w.punch.inBox, &w.punch.outBox, &w.punch.inLabel, &w.punch.outLabel})
            EXPECT_FALSE(x->visible) << x->name;
        EXPECT_EQ(w.focused, &w.editor.rowBox);

        // Enter is swallowed whether the amount is accepted or refused.
        EXPECT_EQ(c.typeInRowBox(k.typed), 0) << k.typed;
        EXPECT_EQ(c.row(4), k.cells) << k.typed;
        EXPECT_EQ(w.total.hoursBox.text, k.total) << k.typed;
        if (k.message.empty()) {
            EXPECT_TRUE(c.dialogs.shown.empty()) << k.typed;
            EXPECT_EQ(c.sounds.count(Cue::Warning), 0) << k.typed;
            expectPunchEntry(c);
            EXPECT_TRUE(w.sheet.enabled);
            EXPECT_EQ(w.focused, &w.punch.inBox);
        } else {
            EXPECT_EQ(c.dialogs.last(), k.message) << k.typed;
            EXPECT_EQ(c.dialogs.shown.back().icon, form::Icon::Exclamation);
            EXPECT_EQ(c.sounds.count(Cue::Warning), 1) << k.typed;
            EXPECT_TRUE(c.editorOpen()) << k.typed;
            EXPECT_EQ(w.editor.rowBox.text, k.typed);
            EXPECT_EQ(w.focused, &w.editor.rowBox);
            // After a refusal the grid stays off and the row box keeps the typed text.
            EXPECT_FALSE(w.sheet.enabled);
            // The editor stays open until a valid amount is given.
            c.typeInRowBox("-15");
            EXPECT_EQ(c.row(4), deductRow("-0.25"));
            EXPECT_EQ(w.total.hoursBox.text, "7.75");
            expectPunchEntry(c);
        }
    }
}

TEST(BreakEditor, OnAFullCardTheGridStaysOff) {
    Card c("24");
    c.fill(3, 102);
    // Row 50's cells are overwritten with a 0.25 Add break, replacing that row's 1.00 hour.
    c.form.sheet.setCellText(50, 1, "Break");
    c.form.sheet.setCellText(50, 2, "  Add");
    c.form.sheet.setCellText(50, 3, blanks(13) + "0.25");
    c.form.gridClicked(50);
    c.form.editRowClicked();
    // 99 hours of punches minus 0.50 gives the 98.50 below.
    c.typeInRowBox("-30");
    EXPECT_EQ(c.row(50), deductRow("-0.50"));
    EXPECT_EQ(c.form.total.hoursBox.text, "98.50");
    expectPunchEntry(c);
    // On a full card the grid stays off after the editor closes, and focus goes to the start
    // button instead of the IN box.
    EXPECT_FALSE(c.form.sheet.enabled);
    EXPECT_EQ(c.form.focused, &c.form.startPanel.startButton);
}

// ------------------------------------------------- row insertion and deletion

TEST(EditorRows, InsertRefillThenDelete) {
    Card c("24");
    auto& w = c.form;
    // Outs 9 to 13 give 1 to 5 hours on rows 3 to 7, so 1 + 2 + 3 + 4 + 5 = 15.00.
    for (const char* out : {"9", "10", "11", "12", "13"}) c.pair("8", out);  // 1 to 5 hours
    EXPECT_EQ(w.total.hoursBox.text, "15.00");
    const auto labels = c.labels();
    const Cells e[] = {c.row(3), c.row(4), c.row(5), c.row(6), c.row(7)};

    w.gridClicked(4);
    // Inserting at row 4 moves rows 4 to 7 down to 5 to 8 and leaves row 4 empty. The total is
    // unchanged, and insertedRowOpen stays set until the row is filled.
    w.insertRowClicked();
    EXPECT_EQ(c.row(3), e[0]);
    EXPECT_EQ(c.row(4), (Cells{"", "", ""}));
    for (int i = 1; i < 5; ++i) EXPECT_EQ(c.row(4 + i), e[i]) << i;
    EXPECT_EQ(c.row(9), (Cells{"", "", ""}));
    EXPECT_EQ(w.total.hoursBox.text, "15.00");
    EXPECT_TRUE(w.editor.insertedRowOpen);
    expectPunchEntry(c);
    EXPECT_TRUE(w.sheet.enabled);
    EXPECT_EQ(w.focused, &w.punch.inBox);
    EXPECT_EQ(c.labels(), labels);

    // Refused while the inserted row is empty. This is the one warning cue counted at the end of
    // the test.
    w.gridClicked(6);
    EXPECT_EQ(c.dialogs.last(), kInsertedRowMsg);
    EXPECT_FALSE(c.editorOpen());

    // The next punch fills the inserted row 4, not the end of the card. Its 0.50 raises the total
    // to 15.50 and clears insertedRowOpen.
    c.pair("8", "830");
    EXPECT_EQ(c.row(4), (Cells{"08:00", "08:30", blanks(13) + "0.50"}));
    EXPECT_EQ(w.total.hoursBox.text, "15.50");
    EXPECT_FALSE(w.editor.insertedRowOpen);

    w.gridClicked(4);
    EXPECT_TRUE(c.editorOpen());
    // Deleting row 4 moves later rows up one and returns the total to 15.00.
    w.deleteRowClicked();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.row(3 + i), e[i]) << i;
    EXPECT_EQ(c.row(8), (Cells{"", "", ""}));
    EXPECT_EQ(w.total.hoursBox.text, "15.00");
    expectPunchEntry(c);
    EXPECT_TRUE(w.sheet.enabled);
    EXPECT_EQ(w.focused, &w.punch.inBox);
    EXPECT_EQ(c.labels(), labels);

    // Deleting entry 2 of five leaves entries 1, 3, 4, 5 and drops its hours.
    w.gridClicked(4);
    // Row 4 now holds entry 2, worth 2 hours, so the total falls 15.00 - 2.00 = 13.00.
    w.deleteRowClicked();
    EXPECT_EQ(c.row(3), e[0]);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(c.row(2 + i), e[i]) << i;
    EXPECT_EQ(c.row(7), (Cells{"", "", ""}));
    EXPECT_EQ(w.total.hoursBox.text, "13.00");
    EXPECT_FALSE(w.editor.insertedRowOpen);
    EXPECT_EQ(c.labels(), labels);
    EXPECT_EQ(c.sounds.count(Cue::Warning), 1);
}

TEST(EditorRows, InsertOnTheLastRowAndDeleteOfTheOnlyRow) {
    Card c("24");
    auto& w = c.form;
    c.pair("8", "9");
    c.pair("8", "10");
    w.gridClicked(4);
    // Insert works on the last filled row too: entry 2 moves to row 5 and the total stays 1.00 +
    // 2.00 = 3.00.
    w.insertRowClicked();
    EXPECT_EQ(c.row(4), (Cells{"", "", ""}));
    EXPECT_EQ(c.row(5), (Cells{"08:00", "10:00", blanks(13) + "2.00"}));
    EXPECT_EQ(w.total.hoursBox.text, "3.00");

    Card one("24");
    one.pair("8", "9");
    one.form.gridClicked(3);
    // Deleting the only entry empties row 3, and the total reads ".00".
    one.form.deleteRowClicked();
    EXPECT_EQ(one.row(3), (Cells{"", "", ""}));
    EXPECT_EQ(one.form.total.hoursBox.text, ".00");
    EXPECT_FALSE(one.form.sheet.hasAnyEntry());
}

TEST(EditorRows, InsertOnAFullCardIsRefused) {
    Card c("24");
    auto& w = c.form;
    c.fill(3, 102);
    const auto cells = w.sheet.dump();
    w.gridClicked(50);
    EXPECT_TRUE(c.editorOpen());
    // The editor opens on row 50, but insert is refused with kCardFull and the editor closes.
    w.insertRowClicked();
    EXPECT_EQ(w.sheet.dump(), cells);
    ASSERT_EQ(c.dialogs.shown.size(), 1u);
    EXPECT_EQ(c.dialogs.last(), kCardFull);
    EXPECT_EQ(c.dialogs.shown[0].icon, form::Icon::Exclamation);
    EXPECT_EQ(c.sounds.count(Cue::Warning), 1);
    EXPECT_FALSE(w.editor.insertedRowOpen);
    EXPECT_EQ(w.total.hoursBox.text, "100.00");
    expectPunchEntry(c);
    EXPECT_TRUE(w.sheet.enabled);
    // A row can still be chosen and deleted.
    w.gridClicked(50);
    w.deleteRowClicked();
    // Deleting row 50 moves later rows up, so row 102 empties and the total drops one hour to
    // 99.00.
    EXPECT_EQ(w.sheet.cellText(102, 1), "");
    EXPECT_EQ(w.total.hoursBox.text, "99.00");
}

}  // namespace
