/*
 * Tests the hour arithmetic end to end. writeElapsed reads an in and an out punch and writes the
 * elapsed hours as right-aligned text into column 3 of the cursor row. roundToQuarterHour rounds a
 * duration to quarter hours. toDecimalHours and toHoursMinutes convert between hours.minutes and
 * decimal hours. totalHours sums column 3 under each rounding. The cases also show the wrap rule:
 * an out punch earlier than the in punch runs past midnight, and equal punches count as a full 24
 * hours.
 */
#include "engine/hour_math.h"

#include <gtest/gtest.h>

#include "engine/number_format.h"
#include "support/stored_choices.h"

namespace {

// Builds the blank padding in front of each expected cell text.
std::string spaces(int n) { return std::string(n, ' '); }

// Holds one writeElapsed case: `in` and `out` are the punch texts placed in columns 1 and 2,
// `clock` and `mode` are turned into a clock format and a rounding by the test helpers, and `cell`
// is the text expected in column 3.
struct ElapsedCase {
    const char* name;
    const char* in;
    const char* out;
    int clock;
    int mode;
    std::string cell;
};

class ElapsedTest : public ::testing::TestWithParam<ElapsedCase> {};

// Checks that the result lands in column 3 of the cursor row and that the cursor is left on that
// column.
TEST_P(ElapsedTest, WritesTheCellText) {
    const auto& c = GetParam();
    hl::Sheet s;
    s.cursorRow = 3;
    s.setCellText(3, 1, c.in);
    s.setCellText(3, 2, c.out);
    hl::writeElapsed(s, c.in, c.out, hl::test::clockFormatOf(c.clock),
                     hl::test::roundingOf(c.mode));
    EXPECT_EQ(s.cellText(3, 3), c.cell);
    EXPECT_EQ(s.cursorCol, 3);
}

// Worked example: 08:00 to 07:59 is 23 h 59 min, and 59/60 = 0.983, which prints as 23.98. Worked
// example: 16:20 is 8 h 20 min = 8.333, giving 8.33 under mode 1 and 8.25 under mode 4.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ElapsedTest,
    ::testing::Values(
        ElapsedCase{"Day", "08:00", "16:30", 24, 1, spaces(13) + "8.50"},
        ElapsedCase{"Overnight24", "22:00", "06:00", 24, 1, spaces(13) + "8.00"},
        ElapsedCase{"EqualIsFullDay", "08:00", "08:00", 24, 1, spaces(11) + "24.00"},
        ElapsedCase{"TwoDigits", "09:15", "21:45", 24, 1, spaces(11) + "12.50"},
        ElapsedCase{"HalfHour", "08:00", "08:30", 24, 1, spaces(13) + "0.50"},
        ElapsedCase{"Thirds", "08:00", "16:20", 24, 1, spaces(13) + "8.33"},
        ElapsedCase{"QuarterDown", "08:00", "16:20", 24, 4, spaces(13) + "8.25"},
        ElapsedCase{"QuarterNextHour", "08:07", "16:00", 24, 4, spaces(13) + "8.00"},
        ElapsedCase{"QuarterTo", "08:00", "16:52", 24, 4, spaces(13) + "8.75"},
        ElapsedCase{"Decimal", "  08.00", "  16.50", 0, 1, spaces(13) + "8.50"},
        ElapsedCase{"OvernightDecimal", "  22.00", "  06.00", 0, 1, spaces(13) + "8.00"},
        ElapsedCase{"Overnight12", "10:00p", "06:00a", 12, 1, spaces(13) + "8.00"},
        ElapsedCase{"NoonAndMidnight12", "12:00a", "12:30p", 12, 1, spaces(11) + "12.50"},
        ElapsedCase{"OneMinuteShort", "08:00", "07:59", 24, 1, spaces(11) + "23.98"},
        ElapsedCase{"MidnightMinute", "23:59", "00:00", 24, 1, spaces(13) + "0.02"},
        ElapsedCase{"EqualDecimal", "  08.00", "  08.00", 0, 1, spaces(11) + "24.00"},
        ElapsedCase{"WholeHourStays", "08:00", "16:00", 24, 4, spaces(13) + "8.00"},
        ElapsedCase{"Mode41KeepsRow", "08:00", "16:20", 24, 41, spaces(13) + "8.33"}),
    [](const auto& info) { return std::string(info.param.name); });

// Rounding goes to the nearest quarter, so the cut-offs fall at 7.5-minute steps: 7 min = 0.117 h
// rounds down and 8 min = 0.133 h rounds up.
TEST(QuarterHour, BoundaryMinutes) {
    const struct {
        int minutes;
        const char* expected;
    } cases[] = {{0, "08.00"},  {7, "08.00"},  {8, "08.25"},  {22, "08.25"}, {23, "08.50"},
                 {37, "08.50"}, {38, "08.75"}, {52, "08.75"}, {53, "09.00"}, {59, "09.00"}};
    for (const auto& c : cases) {
        // A duration of 8 hours and c.minutes whole minutes, as writeElapsed makes it.
        const double d = hl::leadingNumber(
            hl::formatNumber(hl::toDecimalHours(8 + c.minutes / 100.0), "00.00"));
        // Worked example: 22 min gives 8.3667 and the text "08.37", which reads back as 8.37 and
        // rounds to "08.25". 23 min gives "08.38", which rounds to "08.50".
        EXPECT_EQ(hl::roundToQuarterHour(d), c.expected) << c.minutes << " minutes";
    }
}

// toDecimalHours scales the fractional part by 1.66666666, so 8.15 becomes 8.249999999, just under
// 8.25, and formatting still prints "08.25". toHoursMinutes scales by 0.6, so 0.33 becomes 0.198.
TEST(Conversions, UseTheListedConstants) {
    EXPECT_NEAR(hl::toDecimalHours(8.15), 8.249999999, 1e-12);
    EXPECT_NEAR(hl::toDecimalHours(8.45), 8.749999997, 1e-12);
    EXPECT_EQ(hl::formatNumber(hl::toDecimalHours(8.15), "00.00"), "08.25");
    EXPECT_EQ(hl::formatNumber(hl::toDecimalHours(8.45), "00.00"), "08.75");
    EXPECT_DOUBLE_EQ(hl::toDecimalHours(-7.30), -7 + 1.66666666 * (-7.30 + 7));
    EXPECT_NEAR(hl::toHoursMinutes(8.33), 8.198, 1e-12);
}

// 8.33 + 4.25 = 12.58. TotalQuarter rounds that sum to 12.50, while RowQuarter leaves the sum of
// the cells as it is.
TEST(totalHours, TotalUnderEachMode) {
    hl::Sheet s;
    s.setCellText(3, 3, spaces(13) + "8.33");
    s.setCellText(4, 3, spaces(13) + "4.25");
    EXPECT_EQ(hl::totalHours(s, hl::Rounding::Minute), "12.58");
    EXPECT_EQ(hl::totalHours(s, hl::Rounding::RowQuarter), "12.58");
    EXPECT_EQ(hl::totalHours(s, hl::Rounding::TotalQuarter), "12.50");
    // The spare row never counts; breaks do, negative ones included.
    s.setCellText(103, 3, "99.00");
    s.setCellText(5, 3, spaces(12) + "-0.25");
    // 12.58 - 0.25 = 12.33: row 103 adds nothing and the negative break row subtracts.
    EXPECT_EQ(hl::totalHours(s, hl::Rounding::Minute), "12.33");
}

// An empty sheet totals ".00", the same shape formatNumber gives 0 under "##.00".
TEST(totalHours, SmallTotalsHaveNoLeadingZero) {
    hl::Sheet s;
    EXPECT_EQ(hl::totalHours(s, hl::Rounding::Minute), ".00");
    s.setCellText(3, 3, spaces(13) + "0.50");
    EXPECT_EQ(hl::totalHours(s, hl::Rounding::Minute), ".50");
}

}  // namespace
