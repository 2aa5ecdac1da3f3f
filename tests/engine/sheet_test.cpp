/*
 * Checks hl::Sheet, the grid of text cells under a card. The tests cover its headings and labels
 * on construction, clearing, the next-free-row queries, dumping and loading all cells, scrolling,
 * and restoring entry rows from another sheet. Rows 0 to 2 are the title and column headings, rows
 * 3 to 102 the hundred labelled entry rows, and row 103 a spare row with no label.
 */
#include "engine/sheet.h"

#include <gtest/gtest.h>

namespace {

TEST(Sheet, HeadersAndLabelsAfterStartUp) {
    hl::Sheet s;
    EXPECT_EQ(s.cellText(0, 1), "Date Tabulated:");
    EXPECT_EQ(s.cellText(0, 2), "Date Tabulated:");
    EXPECT_EQ(s.cellText(1, 1), "          Employee:");
    EXPECT_EQ(s.cellText(1, 2), s.cellText(1, 1));
    EXPECT_EQ(s.cellText(2, 0), "ROW");
    EXPECT_EQ(s.cellText(2, 1), "     IN");
    EXPECT_EQ(s.cellText(2, 2), "   OUT");
    EXPECT_EQ(s.cellText(2, 3), "   Elapsed Hours");
    EXPECT_EQ(s.cellText(3, 0), " # 1");
    EXPECT_EQ(s.cellText(102, 0), " # 100");
    EXPECT_EQ(s.cellText(103, 0), "");
    // A fresh sheet is not started and starts enabled.
    EXPECT_FALSE(s.isCardStarted());
    EXPECT_TRUE(s.enabled);
}

TEST(Sheet, ClearingEntryRowsKeepsLabels) {
    hl::Sheet s;
    for (int r = 3; r <= 103; ++r)
        for (int c = 1; c <= 3; ++c) s.setCellText(r, c, "x");
    s.setCellText(0, 3, "December,13,2026");
    // The range 3 to 103 clears the spare row too; column 0 keeps its labels.
    s.clearEntryRows(3, 103);
    for (int r = 3; r <= 103; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(s.cellText(r, c), "");
    EXPECT_EQ(s.cellText(50, 0), " # 48");
    // Clearing entry rows does not end the card: the date written in cell (0, 3) still marks it as
    // started until clearHeaderValues removes the header values, which leaves the heading texts in
    // place.
    EXPECT_TRUE(s.isCardStarted());
    s.clearHeaderValues();
    EXPECT_FALSE(s.isCardStarted());
    EXPECT_EQ(s.cellText(0, 1), "Date Tabulated:");
}

TEST(Sheet, TestsFollowTheirExactRules) {
    hl::Sheet s;
    // nextInRow is the first entry row with an empty IN and nextOutRow the first with an empty
    // OUT. An IN alone at row 3 therefore moves only nextInRow, to 4.
    EXPECT_EQ(s.nextInRow(), 3);
    EXPECT_EQ(s.nextOutRow(), 3);
    s.setCellText(3, 1, "08:00");
    EXPECT_EQ(s.nextInRow(), 4);
    EXPECT_EQ(s.nextOutRow(), 3);
    EXPECT_FALSE(s.hasEntries());  // only the elapsed cell counts
    EXPECT_TRUE(s.hasAnyEntry());
    s.setCellText(3, 3, "             8.50");
    EXPECT_TRUE(s.hasEntries());
    for (int r = 3; r <= 102; ++r) {
        s.setCellText(r, 1, "a");
        s.setCellText(r, 2, "b");
    }
    EXPECT_EQ(s.nextInRow(), -1);  // the spare row never takes a punch
    EXPECT_EQ(s.nextOutRow(), -1);
}

// The dump carries the date cell and the spare row 103 through to the second sheet. load throws
// std::invalid_argument on an empty dump.
TEST(Sheet, DumpAndLoadAllCells) {
    hl::Sheet a;
    a.setCellText(0, 3, "June,01,2026");
    a.setCellText(103, 3, "8.50");
    hl::Sheet b;
    b.load(a.dump());
    EXPECT_EQ(b.dump(), a.dump());
    EXPECT_THROW(b.load({}), std::invalid_argument);
}

// With topRow at 3, entry row 12 is still in view and scrollToEntry leaves topRow alone. Row 13
// scrolls by exactly one, to 4.
TEST(Sheet, ScrollsOnlyBelowRowTwelve) {
    hl::Sheet s;
    s.topRow = 3;
    s.scrollToEntry(12);
    EXPECT_EQ(s.topRow, 3);
    s.scrollToEntry(13);
    EXPECT_EQ(s.topRow, 4);
}

}  // namespace

// Undo puts back the entry rows of an earlier copy; the heading stays as it is now.
TEST(Sheet, RestoringEntriesKeepsTheHeadingAndCountsAsAChange) {
    hl::Sheet earlier;
    earlier.setCellText(3, 1, "08:00");
    earlier.setCellBackColour(4, 2, 255);
    earlier.cursorRow = 3;
    earlier.cursorCol = 1;
    earlier.topRow = 7;
    earlier.enabled = false;

    // Cells that earlier left empty are cleared by the restore: row 5 and the spare row 103 here.
    // The heading cell (1, 3) is kept.
    hl::Sheet now;
    now.setCellText(1, 3, "Crew 7");
    now.setCellText(5, 3, "x");
    now.setCellText(103, 3, "8.50");
    EXPECT_FALSE(now.sameEntries(earlier));
    const auto revision = now.revision();
    // restoreEntries copies the entry cells, their back colours, the cursor, topRow and the
    // enabled flag from earlier. It raises revision(), so watchers see a change.
    now.restoreEntries(earlier);
    EXPECT_GT(now.revision(), revision);
    EXPECT_TRUE(now.sameEntries(earlier));
    EXPECT_EQ(now.cellText(1, 3), "Crew 7");
    EXPECT_EQ(now.cellText(3, 1), "08:00");
    EXPECT_EQ(now.cellText(5, 3), "");
    EXPECT_EQ(now.cellText(103, 3), "");
    EXPECT_EQ(now.cellBackColour(4, 2), 255);
    EXPECT_EQ(now.cursorRow, 3);
    EXPECT_EQ(now.cursorCol, 1);
    EXPECT_EQ(now.topRow, 7);
    EXPECT_FALSE(now.enabled);
    now.setCellText(0, 3, "March,05,1999");
    EXPECT_TRUE(now.sameEntries(earlier)) << "the heading is not an entry";
}
