#include "engine/sheet.h"

#include <gtest/gtest.h>

namespace {

TEST(Sheet, HeadersAndLabelsAfterStartUp) {
    hl::Sheet s;
    EXPECT_EQ(s.TextMatrix(0, 1), "Date Tabulated:");
    EXPECT_EQ(s.TextMatrix(0, 2), "Date Tabulated:");
    EXPECT_EQ(s.TextMatrix(1, 1), "          Employee:");
    EXPECT_EQ(s.TextMatrix(1, 2), s.TextMatrix(1, 1));
    EXPECT_EQ(s.TextMatrix(2, 0), "ROW");
    EXPECT_EQ(s.TextMatrix(2, 1), "     IN");
    EXPECT_EQ(s.TextMatrix(2, 2), "   OUT");
    EXPECT_EQ(s.TextMatrix(2, 3), "   Elapsed Hours");
    EXPECT_EQ(s.TextMatrix(3, 0), " # 1");
    EXPECT_EQ(s.TextMatrix(102, 0), " # 100");
    EXPECT_EQ(s.TextMatrix(103, 0), "");
    EXPECT_FALSE(s.isCardStarted());
    EXPECT_TRUE(s.Enabled);
}

TEST(Sheet, ClearingEntryRowsKeepsLabels) {
    hl::Sheet s;
    for (int r = 3; r <= 103; ++r)
        for (int c = 1; c <= 3; ++c) s.setTextMatrix(r, c, "x");
    s.setTextMatrix(0, 3, "December,13,2026");
    s.ClearEntryRows(3, 103);
    for (int r = 3; r <= 103; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(s.TextMatrix(r, c), "");
    EXPECT_EQ(s.TextMatrix(50, 0), " # 48");
    EXPECT_TRUE(s.isCardStarted());
    s.clearHeaderValues();
    EXPECT_FALSE(s.isCardStarted());
    EXPECT_EQ(s.TextMatrix(0, 1), "Date Tabulated:");
}

TEST(Sheet, TestsFollowTheirExactRules) {
    hl::Sheet s;
    EXPECT_EQ(s.nextInRow(), 3);
    EXPECT_EQ(s.nextOutRow(), 3);
    s.setTextMatrix(3, 1, "08:00");
    EXPECT_EQ(s.nextInRow(), 4);
    EXPECT_EQ(s.nextOutRow(), 3);
    EXPECT_FALSE(s.hasEntries());  // only the elapsed cell counts
    EXPECT_TRUE(s.hasAnyEntry());
    s.setTextMatrix(3, 3, "             8.50");
    EXPECT_TRUE(s.hasEntries());
    for (int r = 3; r <= 102; ++r) {
        s.setTextMatrix(r, 1, "a");
        s.setTextMatrix(r, 2, "b");
    }
    EXPECT_EQ(s.nextInRow(), -1);  // the spare row never takes a punch
    EXPECT_EQ(s.nextOutRow(), -1);
}

TEST(Sheet, DumpAndLoadAllCells) {
    hl::Sheet a;
    a.setTextMatrix(0, 3, "June,01,2026");
    a.setTextMatrix(103, 3, "8.50");
    hl::Sheet b;
    b.load(a.dump());
    EXPECT_EQ(b.dump(), a.dump());
    EXPECT_THROW(b.load({}), std::invalid_argument);
}

TEST(Sheet, ScrollsOnlyBelowRowTwelve) {
    hl::Sheet s;
    s.TopRow = 3;
    s.scrollToEntry(12);
    EXPECT_EQ(s.TopRow, 3);
    s.scrollToEntry(13);
    EXPECT_EQ(s.TopRow, 4);
}

}  // namespace

// Undo puts back the entry rows of an earlier copy; the heading stays as it is now.
TEST(Sheet, RestoringEntriesKeepsTheHeadingAndCountsAsAChange) {
    hl::Sheet earlier;
    earlier.setTextMatrix(3, 1, "08:00");
    earlier.setCellBackColor(4, 2, 255);
    earlier.Row = 3;
    earlier.Col = 1;
    earlier.TopRow = 7;
    earlier.Enabled = false;

    hl::Sheet now;
    now.setTextMatrix(1, 3, "Crew 7");
    now.setTextMatrix(5, 3, "x");
    now.setTextMatrix(103, 3, "8.50");
    EXPECT_FALSE(now.sameEntries(earlier));
    const auto revision = now.revision();
    now.restoreEntries(earlier);
    EXPECT_GT(now.revision(), revision);
    EXPECT_TRUE(now.sameEntries(earlier));
    EXPECT_EQ(now.TextMatrix(1, 3), "Crew 7");
    EXPECT_EQ(now.TextMatrix(3, 1), "08:00");
    EXPECT_EQ(now.TextMatrix(5, 3), "");
    EXPECT_EQ(now.TextMatrix(103, 3), "");
    EXPECT_EQ(now.CellBackColor(4, 2), 255);
    EXPECT_EQ(now.Row, 3);
    EXPECT_EQ(now.Col, 1);
    EXPECT_EQ(now.TopRow, 7);
    EXPECT_FALSE(now.Enabled);
    now.setTextMatrix(0, 3, "March,05,1999");
    EXPECT_TRUE(now.sameEntries(earlier)) << "the heading is not an entry";
}
