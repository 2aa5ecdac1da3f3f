/*
 * Exercises the row-editing engine on an hl::Sheet. Inserting and deleting entry rows shifts the
 * IN, OUT and elapsed cells of rows 3 to 102 while the row labels stay fixed. selectRow answers
 * with a code that says whether a clicked row may be edited. colonCut and rowEditBoxes turn stored
 * punch texts into edit-box texts. Most cases start from the FiveRows fixture; the rest build
 * their own sheet and check the return codes, the cells after a shift, totalHours and the next
 * punch rows.
 */
#include "engine/row_edit.h"

#include <gtest/gtest.h>

#include "engine/hour_math.h"

namespace {

using hl::RowSelectCode;
using hl::RowShiftCode;

// Elapsed cells hold their hours behind 13 spaces, so the tests build them as spaces(13) plus the
// number, e.g. "             1.00".
std::string spaces(int n) { return std::string(n, ' '); }

// Five completed 24-hour rows in rows 3 to 7: entry n runs from n:00 to n+1:00
// except entry 2, which is two hours long.
class FiveRows : public ::testing::Test {
  protected:
    // Entry n goes in row n + 2 because rows 0 to 2 hold the headings. Entry 2's OUT is "04:00"
    // instead of "03:00", so the elapsed cells add up to 1 + 2 + 1 + 1 + 1 = 6.00 hours.
    void SetUp() override {
        for (int n = 1; n <= 5; ++n) {
            const int r = n + 2;
            sheet.setCellText(r, 1, "0" + std::to_string(n) + ":00");
            sheet.setCellText(r, 2, "0" + std::to_string(n == 2 ? n + 2 : n + 1) + ":00");
            sheet.setCellText(r, 3, spaces(13) + (n == 2 ? "2.00" : "1.00"));
        }
    }
    // The IN column is the cell most checks read to see where an entry moved.
    std::string in(int row) const { return sheet.cellText(row, 1); }
    // Whatever was shifted, column 0 must read " # 1" to " # 100" on rows 3 to 102, and the spare
    // row 103 has no label. ASSERT_EQ stops at the first wrong label rather than reporting up to a
    // hundred failures.
    void expectLabels() const {
        for (int r = 3; r <= 102; ++r)
            ASSERT_EQ(sheet.cellText(r, 0), " # " + std::to_string(r - 2));
        EXPECT_EQ(sheet.cellText(103, 0), "");
    }
    hl::Sheet sheet;
};

TEST_F(FiveRows, InsertAtEntryTwo) {
    // Inserting at row 4 pushes entries 2 to 5 down one row, so entry 5 lands in row 8 and row 9
    // stays empty. The total is still 6.00 because no hours were added or lost.
    EXPECT_EQ(hl::insertRow(sheet, 4), RowShiftCode::Done);
    EXPECT_EQ(in(3), "01:00");
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(sheet.cellText(4, c), "");
    EXPECT_EQ(in(5), "02:00");
    EXPECT_EQ(sheet.cellText(5, 3), spaces(13) + "2.00");
    EXPECT_EQ(in(8), "05:00");
    EXPECT_EQ(in(9), "");
    EXPECT_EQ(hl::totalHours(sheet, hl::Rounding::Minute), "6.00");
    expectLabels();
    // The next punch pair refills the opened row.
    EXPECT_EQ(sheet.nextInRow(), 4);
    EXPECT_EQ(sheet.nextOutRow(), 4);
    // Until then, a click on the grid is refused.
    EXPECT_EQ(hl::selectRow(sheet, 3, true, false).code, RowSelectCode::InsertedRowOpen);
}

TEST_F(FiveRows, InsertAtTheLastRowMovesItDown) {
    // Inserting at the last filled row opens that row and moves its entry to row 8; the rows above
    // it are untouched.
    EXPECT_EQ(hl::insertRow(sheet, 7), RowShiftCode::Done);
    EXPECT_EQ(in(7), "");
    EXPECT_EQ(in(8), "05:00");
    EXPECT_EQ(in(6), "04:00");
}

TEST_F(FiveRows, DeleteEntryTwo) {
    // Deleting row 4 removes the two-hour entry and pulls rows 5 to 7 up one, leaving row 7 blank.
    // The total drops from 6.00 to 4.00.
    EXPECT_EQ(hl::deleteRow(sheet, 4), RowShiftCode::Done);
    EXPECT_EQ(in(3), "01:00");
    EXPECT_EQ(in(4), "03:00");
    EXPECT_EQ(in(5), "04:00");
    EXPECT_EQ(in(6), "05:00");
    EXPECT_EQ(sheet.cellText(6, 3), spaces(13) + "1.00");
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(sheet.cellText(7, c), "");
    EXPECT_EQ(hl::totalHours(sheet, hl::Rounding::Minute), "4.00");
    expectLabels();
}

TEST(RowShift, DeleteTheOnlyRowLeavesAnEmptyCard) {
    hl::Sheet s;
    s.setCellText(3, 1, "08:00");
    s.setCellText(3, 2, "16:00");
    s.setCellText(3, 3, spaces(13) + "8.00");
    EXPECT_EQ(hl::deleteRow(s, 3), RowShiftCode::Done);
    EXPECT_FALSE(s.hasAnyEntry());
    // With no entries left, the total is written as ".00", not "0.00".
    EXPECT_EQ(hl::totalHours(s, hl::Rounding::Minute), ".00");
}

// Rows 3 to 102 all hold an entry, so insertRow has nowhere to push row 102. It must return
// CardFull and leave every cell as it was, the spare total in row 103 included.
TEST(RowShift, FullCardRefusesInsertAndDeleteReachesTheLastRow) {
    hl::Sheet s;
    for (int r = 3; r <= 102; ++r) {
        s.setCellText(r, 1, "08:00");
        s.setCellText(r, 2, "09:00");
        s.setCellText(r, 3, spaces(13) + "1.00");
    }
    // A distinct IN in the last entry row makes its move easy to follow.
    s.setCellText(102, 1, "10:00");
    s.setCellText(103, 3, "100.00");  // a loaded card carries its total here
    const auto before = s.dump();
    EXPECT_EQ(hl::insertRow(s, 50), RowShiftCode::CardFull);
    EXPECT_EQ(s.dump(), before);

    // After deleting row 3, the entry from row 102 sits in row 101 and row 102 is free. That free
    // row is what lets the later insert at row 3 succeed and push the entry back to 102.
    EXPECT_EQ(hl::deleteRow(s, 3), RowShiftCode::Done);
    EXPECT_EQ(s.cellText(101, 1), "10:00");
    EXPECT_EQ(s.cellText(102, 1), "");
    EXPECT_EQ(s.cellText(103, 3), "100.00");  // the spare row has no IN: it stays put
    EXPECT_EQ(hl::insertRow(s, 3), RowShiftCode::Done);
    EXPECT_EQ(s.cellText(102, 1), "10:00");
    EXPECT_EQ(s.cellText(3, 1), "");
}

TEST(RowShift, OnlyEntryRowsShift) {
    hl::Sheet s;
    const auto before = s.dump();
    // Rows 0 and 2 are headings, 103 is the spare row and -1 is off the grid. Both shifts refuse
    // each of them, and the dump afterwards shows the sheet unchanged.
    for (int row : {0, 2, 103, -1}) {
        EXPECT_EQ(hl::insertRow(s, row), RowShiftCode::NotAnEntryRow);
        EXPECT_EQ(hl::deleteRow(s, row), RowShiftCode::NotAnEntryRow);
    }
    EXPECT_EQ(s.dump(), before);
}

// Each case gives a clicked row and the two flags selectRow takes: inserted row open and saved
// card. Row 3 with both flags set answers InsertedRowOpen, not SavedCardView, so the inserted-row
// flag is checked first. In these cases filledRows is nonzero only with BeyondLastRow, where it is
// 5 for the five fixture entries.
TEST_F(FiveRows, SelectionRules) {
    const struct {
        const char* name;
        int row;
        bool insertedRowOpen;
        bool saved;
        RowSelectCode code;
        int filled;
    } cases[] = {
        {"InsertedRowFirst", 3, true, true, RowSelectCode::InsertedRowOpen, 0},
        {"SavedCard", 3, false, true, RowSelectCode::SavedCardView, 0},
        {"Header", 2, false, false, RowSelectCode::HeaderRow, 0},
        {"Title", 0, false, false, RowSelectCode::HeaderRow, 0},
        {"FirstEntry", 3, false, false, RowSelectCode::Open, 0},
        {"LastFilled", 7, false, false, RowSelectCode::Open, 0},
        {"FirstEmpty", 8, false, false, RowSelectCode::BeyondLastRow, 5},
        {"Spare", 103, false, false, RowSelectCode::BeyondLastRow, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = hl::selectRow(sheet, c.row, c.insertedRowOpen, c.saved);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.filledRows, c.filled);
    }
}

TEST(RowSelect, EmptyAndFullCards) {
    hl::Sheet s;
    // An empty sheet answers EmptyCard even for the heading row 1, so emptiness is checked before
    // the row is judged.
    EXPECT_EQ(hl::selectRow(s, 5, false, false).code, RowSelectCode::EmptyCard);
    EXPECT_EQ(hl::selectRow(s, 1, false, false).code, RowSelectCode::EmptyCard);
    for (int r = 3; r <= 102; ++r) {
        s.setCellText(r, 1, "08:00");
        s.setCellText(r, 2, "09:00");
        s.setCellText(r, 3, spaces(13) + "1.00");
    }
    // On a full card row 102 still opens, and the spare row reports all 100 rows as filled.
    EXPECT_EQ(hl::selectRow(s, 102, false, false).code, RowSelectCode::Open);
    const auto spare = hl::selectRow(s, 103, false, false);
    EXPECT_EQ(spare.code, RowSelectCode::BeyondLastRow);
    EXPECT_EQ(spare.filledRows, 100);
}

TEST(ColonCut, BoxTextsOfEachFormat) {
    const struct {
        const char* cell;
        const char* box;
    } cases[] = {
        {"08:30a", "0830a"},  {"05:00p", "0500p"},
        {"12:00a", "1200a"},  {"17:45", "17:45"},
        {"  08.50", "08.50"}, {"  24.00", "24.00"},
        {"Break", "Break"},   {"  Add", "  Add"},
        {"Deduct", "Deduct"}, {"", ""},
    };
    // colonCut drops the colon of twelve-hour punches ("08:30a" becomes "0830a") and keeps 24-hour
    // punches whole. It strips the leading spaces of decimal punches but leaves break texts such
    // as "  Add", and the empty text, as they are.
    for (const auto& c : cases) EXPECT_EQ(hl::colonCut(c.cell), c.box) << '"' << c.cell << '"';
}

TEST(RowEdit, BoxesAndEmptying) {
    hl::Sheet s;
    s.setCellText(3, 1, "08:30a");
    s.setCellText(3, 2, "05:00p");
    s.setCellText(3, 3, spaces(13) + "8.50");
    s.setCellText(4, 1, "Break");
    s.setCellText(4, 2, "  Add");
    s.setCellText(4, 3, spaces(13) + "0.25");
    // The editor's boxes come from colonCut of the IN and OUT cells; row 4, whose IN is "Break",
    // is reported as a break.
    const auto punch = hl::rowEditBoxes(s, 3);
    EXPECT_EQ(punch.in, "0830a");
    EXPECT_EQ(punch.out, "0500p");
    EXPECT_FALSE(punch.isBreak);
    EXPECT_TRUE(hl::rowEditBoxes(s, 4).isBreak);

    // emptyRowForEdit blanks columns 1 to 3 but keeps the label. It moves the cursor to the
    // elapsed column of that row and makes the row the next IN row, so punch entry writes straight
    // into it.
    hl::emptyRowForEdit(s, 3);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(s.cellText(3, c), "");
    EXPECT_EQ(s.cellText(3, 0), " # 1");
    EXPECT_EQ(s.cursorRow, 3);
    EXPECT_EQ(s.cursorCol, 3);
    EXPECT_EQ(s.nextInRow(), 3);  // punch entry refills the edited row
}

}  // namespace
