/*
 * Checks how a sheet becomes printed report pages. There are five header lines per page, then one
 * block of four lines for each filled row (in, hours, out, a rule), then a total line at the end.
 * Every line has a position in twips: x 500, and y 1000 plus its index times the line advance. The
 * advance is 192 for the small font and 288 for the large one, unless lineHeightTwips overrides
 * it. A block only begins while its top is at or above 14000, and a new page repeats the header.
 */
#include "documents/report_layout.h"

#include <gtest/gtest.h>

#include "doc_test_util.h"
#include "documents/card_file.h"

namespace {

using hl::docs::ReportInput;
using hl::docs::ReportPage;

const QLocale kUS(QLocale::English, QLocale::UnitedStates);

// Fixes today's date and the US locale, so the printed date is always "12/13/26". The report font
// is 1 (small, 8 point) or 2 (large, 12 point). Other values give no pages.
ReportInput input(std::string caption, std::string total, int reportFont = 1) {
    ReportInput in;
    in.employeeCaption = std::move(caption);
    in.total = std::move(total);
    in.today = QDate(2026, 12, 13);
    in.locale = kUS;
    in.reportFont = reportFont;
    return in;
}

std::vector<std::string> texts(const ReportPage& page) {
    std::vector<std::string> out;
    for (const auto& l : page.lines) out.push_back(l.text);
    return out;
}

// Hours lines are indented by 20 spaces whatever padding the cell held, and each block ends with a
// 25-dash rule.
const std::string k20(20, ' ');
const std::string kRule(25, '-');

TEST(ReportLayout, TwoRowCardOnOnePage) {
    const std::vector<std::string> expected = {
        "Employee... Crew 12",
        "Date Printed... 12/13/26  Page 1",
        "Date Tabulated.. 3/5/99",
        "                   Elapsed",
        "------------------  Hours",
        "Punch In   08:00a",
        k20 + "4.00",
        "Punch Out  12:00p",
        kRule,
        "Punch In   12:30p",
        k20 + "4.50",
        "Punch Out  05:00p",
        kRule,
        "     Total Hours = 8.50",
    };

    // The card on screen, and the same card opened from its file with the
    // total it was saved with.
    hl::Sheet opened;
    // The same card read from its saved file must lay out exactly like the card built in memory.
    const auto dec = hl::docs::decodeCard(doctest::readData("crew12.hlc"));
    ASSERT_TRUE(dec.ok);
    opened.load(dec.cells);
    const struct {
        const char* name;
        hl::Sheet sheet;
    } cards[] = {{"working card", doctest::crew12Sheet()}, {"opened file", opened}};

    for (const auto& card : cards) {
        SCOPED_TRACE(card.name);
        const auto pages = hl::docs::layoutReport(
            card.sheet, input(card.sheet.cellText(1, 3), card.sheet.cellText(103, 3)));
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(texts(pages[0]), expected);
        for (size_t i = 0; i < pages[0].lines.size(); ++i) {
            const auto& l = pages[0].lines[i];
            EXPECT_EQ(l.xTwips, 500);
            EXPECT_EQ(l.yTwips, 1000 + static_cast<int>(i) * 192);
            EXPECT_EQ(l.pointSize, 8);
            EXPECT_TRUE(l.bold);
        }
    }

    // Large font, and the printer's own line advance when the ui gives it.
    ReportInput large = input("Crew 12", "8.50", 2);
    // The line advance given here replaces the font's own advance of 288, so the total moves to
    // 1000 + 13 × 250 = 4250.
    large.lineHeightTwips = 250;
    const auto pages = hl::docs::layoutReport(doctest::crew12Sheet(), large);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].lines[13].yTwips, 1000 + 13 * 250);
    EXPECT_EQ(pages[0].lines[13].pointSize, 12);

    for (int bad : {0, 3, -1})
        EXPECT_TRUE(hl::docs::layoutReport(doctest::crew12Sheet(), input("x", "1", bad)).empty());
}

TEST(ReportLayout, RowsHalfHoursBreaksAndNoName) {
    hl::Sheet s;
    s.setCellText(0, 3, "June,30,2025");
    s.setCellText(3, 1, "08:00");
    s.setCellText(3, 2, "08:30");
    s.setCellText(3, 3, std::string(13, ' ') + "0.50");
    // Row 4 is an inserted row still waiting for its punches.
    s.setCellText(5, 1, "Break");
    s.setCellText(5, 2, "Deduct");
    s.setCellText(5, 3, std::string(12, ' ') + "-0.50");
    s.setCellText(7, 1, "Break");
    s.setCellText(7, 2, "  Add");
    s.setCellText(7, 3, std::string(13, ' ') + "0.25");

    // The caption "No name entered." is printed as "No Name Entered". Hours drop their leading
    // zero, so "0.50" prints as ".50" and "-0.50" as "-.50". The empty rows 4 and 6 print no
    // block. Cell text after a label keeps its own spaces, as "  Add" shows.
    const auto pages = hl::docs::layoutReport(s, input("No name entered.", ".25"));
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string> expected = {
        "Employee... No Name Entered",
        "Date Printed... 12/13/26  Page 1",
        "Date Tabulated.. 6/30/25",
        "                   Elapsed",
        "------------------  Hours",
        "Punch In   08:00",
        k20 + ".50",
        "Punch Out  08:30",
        kRule,
        "Punch In   Break",
        k20 + "-.50",
        "Punch Out  Deduct",
        kRule,
        "Punch In   Break",
        k20 + ".25",
        "Punch Out    Add",
        kRule,
        "     Total Hours = .25",
    };
    EXPECT_EQ(texts(pages[0]), expected);

    // A date cell that does not read as a date prints as it is.
    s.setCellText(0, 3, "Smarch,05,1999");
    EXPECT_EQ(hl::docs::layoutReport(s, input("Ann", ".25"))[0].lines[2].text,
              "Date Tabulated.. Smarch,05,1999");
}

// All 100 rows are filled, so the page breaks must fall between blocks.
TEST(ReportLayout, FullCardBreaksPagesBeforeRowBlocksOnly) {
    hl::Sheet s;
    s.setCellText(0, 3, "March,05,1999");
    for (int r = 3; r <= 102; ++r) {
        s.setCellText(r, 1, "in" + std::to_string(r - 2));
        s.setCellText(r, 2, "out");
        s.setCellText(r, 3, std::string(13, ' ') + "1.00");
    }
    // Small font: 16 blocks a page; large: 11, the eleventh starting at 13960.
    const struct {
        int reportFont;
        int lineHeight;
        size_t pageCount;
    } cases[] = {{1, 192, 7}, {2, 288, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reportFont);
        const auto pages = hl::docs::layoutReport(s, input("Crew 12", "100.00", c.reportFont));
        ASSERT_EQ(pages.size(), c.pageCount);
        // Counts across pages. Every row appears exactly once and in order, and no block is split
        // across a page break.
        int nextRow = 1;
        for (size_t p = 0; p < pages.size(); ++p) {
            const auto& lines = pages[p].lines;
            ASSERT_GE(lines.size(), 5u);
            EXPECT_EQ(lines[0].text, "Employee... Crew 12");
            EXPECT_EQ(lines[1].text, "Date Printed... 12/13/26  Page " + std::to_string(p + 1));
            EXPECT_EQ(lines[4].text, "------------------  Hours");
            for (size_t i = 0; i < lines.size(); ++i)
                EXPECT_EQ(lines[i].yTwips, 1000 + static_cast<int>(i) * c.lineHeight);
            int lastBlockTop = 0;
            // The index steps by 4 past the five header lines, and the condition stops before the
            // total line.
            for (size_t i = 5; i + 3 < lines.size(); i += 4) {
                EXPECT_EQ(lines[i].text, "Punch In   in" + std::to_string(nextRow++));
                EXPECT_LE(lines[i].yTwips, 14000);
                lastBlockTop = lines[i].yTwips;
            }
            // On every page but the last, the lines are five header lines plus whole blocks, so
            // the count is 1 more than a multiple of 4. With the small font, a page holds 16
            // blocks: the last one starts at 1000 + 65 × 192 = 13480, and a seventeenth would
            // start at 14248.
            if (p + 1 < pages.size()) {
                // The next block would have begun below the mark.
                EXPECT_EQ(lines.size() % 4, 1u);
                EXPECT_GT(lines.back().yTwips + c.lineHeight, 14000);
                if (c.reportFont == 2) {
                    EXPECT_EQ(lastBlockTop, 13960);
                }
            }
        }
        // 100 rows at 16 blocks a page need 7 pages, and at 11 blocks a page they need 10.
        EXPECT_EQ(nextRow, 101);
        EXPECT_EQ(pages.back().lines.back().text, "     Total Hours = 100.00");
    }
}

}  // namespace
