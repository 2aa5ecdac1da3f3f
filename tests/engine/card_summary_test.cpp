/*
 * Checks summarizeCard, which reads a sheet's entry rows into per-row lines and card totals in two
 * units. Paid time is in hundredths of an hour, as the Elapsed cells and the total box show it;
 * exact time is in tenths of a minute, reckoned from the punches. paid × 6 − exact is the rounding
 * a row or the card carries, because one hundredth of an hour is six tenths of a minute. The
 * summary also reports findings for suspect rows and leaves the sheet unchanged. The helpers write
 * rows through elapsedCellText and breakEditTexts, so each cell is what the program itself would
 * write.
 */
#include "engine/card_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/break_rows.h"
#include "engine/hour_math.h"
#include "support/stored_choices.h"

namespace {

using hl::CheckFinding;
using hl::CheckKind;
using hl::RowKind;

void put(hl::Sheet& s, int row, int col, const std::string& text) {
    s.setCellText(row, col, text);
}

const std::string& cell(const hl::Sheet& s, int row, int col) { return s.cellText(row, col); }

// mode and clock are the test-support codes handed to roundingOf and clockFormatOf. The default
// maximum is 16 hours in minutes, and without shownTotal the totals are worked out from the rows.
hl::SummaryOptions options(int mode, std::optional<std::string_view> shownTotal = std::nullopt,
                           int maxRowMinutes = 16 * 60) {
    hl::SummaryOptions o;
    o.rounding = hl::test::roundingOf(mode);
    o.shownTotal = shownTotal;
    o.maxRowMinutes = maxRowMinutes;
    return o;
}

// A punch row as punch entry completes it: the Elapsed cell from the
// program's own arithmetic.
void punchRow(hl::Sheet& s, int row, const std::string& in, const std::string& out, int clock,
              int mode) {
    put(s, row, 1, in);
    put(s, row, 2, out);
    put(s, row, 3,
        hl::elapsedCellText(in, out, hl::test::clockFormatOf(clock), hl::test::roundingOf(mode)));
}

// A break row as the break editor writes it for a number of minutes.
void breakRow(hl::Sheet& s, int row, const std::string& minutes) {
    // A failed ASSERT here returns only from this helper and leaves the row unwritten, but the
    // failure is still recorded against the test.
    const hl::BreakEditResult b = hl::breakEditTexts(minutes);
    ASSERT_EQ(b.code, hl::BreakEditCode::Written) << minutes;
    put(s, row, 1, "Break");
    put(s, row, 2, b.kind);
    put(s, row, 3, b.elapsed);
}

// Each case is one row at sheet row 3; an empty in marks a break row whose out holds the typed
// minutes. paidHundredths is what the row pays, exactTenths the worked time, and checks the
// findings expected.
struct RowCase {
    const char* name;
    const char* in;  // "" for a break row of `out` minutes
    const char* out;
    int clock;
    int mode;
    RowKind kind;
    std::int64_t paidHundredths;
    std::int64_t exactTenths;
    std::vector<CheckKind> checks;
};

class SummaryRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(SummaryRowTest, PaidExactAndRounding) {
    const RowCase& c = GetParam();
    hl::Sheet s;
    if (*c.in == '\0') {
        breakRow(s, 3, c.out);
    } else {
        punchRow(s, 3, c.in, c.out, c.clock, c.mode);
    }
    const hl::CardSummary sum = hl::summarizeCard(s, options(c.mode));
    ASSERT_EQ(sum.status, hl::SummaryStatus::Ready);
    ASSERT_EQ(sum.rows.size(), 1u);
    const hl::SummaryRow& row = sum.rows[0];
    EXPECT_EQ(row.entry, 1);
    EXPECT_EQ(row.kind, c.kind);
    EXPECT_EQ(row.in, cell(s, 3, 1));
    EXPECT_EQ(row.out, cell(s, 3, 2));
    EXPECT_EQ(row.paidHundredths, c.paidHundredths);
    EXPECT_EQ(row.exactTenths, c.exactTenths);
    // Ties roundingTenths to its definition: 833 paid against 5000 worked gives 4998 − 5000 = −2,
    // which is 0.2 minute short.
    EXPECT_EQ(row.roundingTenths(), c.paidHundredths * 6 - c.exactTenths);
    // The Elapsed cell's own text, unpadded, is what the row shows as paid.
    EXPECT_EQ(row.paidText.find(' '), std::string::npos);
    std::vector<CheckFinding> expected;
    // Row findings point at entry 1, the only row, while NegativeTotal concerns the whole card and
    // points at 0.
    for (CheckKind k : c.checks) expected.push_back({k, k == CheckKind::NegativeTotal ? 0 : 1});
    EXPECT_EQ(sum.checks, expected);
}

// Shorthand for the table below; the using-enum lets check kinds appear unqualified here and in
// later tests.
constexpr auto Punch = RowKind::Punch;
using enum CheckKind;

// Clock codes 24 and 12 are clock times and 0 is decimal hours. Mode 1 pays each row to the
// minute, mode 41 too at row level, and mode 4 rounds each row to the quarter hour: 8:20 pays
// 8.25, 7:53 pays 8.00, 8:52 pays 8.75. Equal punches are a flagged full day of 2400 hundredths,
// and an OUT one minute before the IN is a flagged 23:59. Only time beyond the 16-hour default is
// flagged. A break of 10 minutes pays 0.17, and 0.33 hours back is 19.8 minutes, so −20 minutes
// gives −200 tenths.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SummaryRowTest,
    ::testing::Values(
        RowCase{"Day", "08:00", "16:30", 24, 1, Punch, 850, 5100, {}},
        RowCase{"Overnight24", "22:00", "06:00", 24, 1, Punch, 800, 4800, {}},
        RowCase{"EqualPunchesFullDay",
                "08:00",
                "08:00",
                24,
                1,
                Punch,
                2400,
                14400,
                {FullDayFromEqualPunches}},
        // 8.33 hours pay 499.8 minutes for 500 worked.
        RowCase{"ThirdsMinuteMode", "08:00", "16:20", 24, 1, Punch, 833, 5000, {}},
        RowCase{"ThirdsTotalQuarterMode", "08:00", "16:20", 24, 41, Punch, 833, 5000, {}},
        RowCase{"QuarterDown", "08:00", "16:20", 24, 4, Punch, 825, 5000, {}},
        RowCase{"QuarterUpToTheHour", "08:07", "16:00", 24, 4, Punch, 800, 4730, {}},
        RowCase{"QuarterTo", "08:00", "16:52", 24, 4, Punch, 875, 5320, {}},
        RowCase{"Overnight12", "10:00p", "06:00a", 12, 1, Punch, 800, 4800, {}},
        RowCase{"MidnightToNoon12", "12:00a", "12:30p", 12, 1, Punch, 1250, 7500, {}},
        RowCase{
            "OneMinuteShortOfADay", "08:00", "07:59", 24, 1, Punch, 2398, 14390, {OutJustBeforeIn}},
        RowCase{"MidnightMinute", "23:59", "00:00", 24, 1, Punch, 2, 10, {}},
        RowCase{"LongerThanSixteenHours",
                "06:00",
                "22:01",
                24,
                1,
                Punch,
                1602,
                9610,
                {LongerThanMaximum}},
        RowCase{"SixteenHoursIsNotLonger", "06:00", "22:00", 24, 1, Punch, 1600, 9600, {}},
        RowCase{"Decimal", "  08.00", "  16.50", 0, 1, Punch, 850, 5100, {}},
        RowCase{"DecimalOvernight", "  22.00", "  06.00", 0, 1, Punch, 800, 4800, {}},
        // A third of an hour in hundredths: 19.8 minutes worked, paid exactly.
        RowCase{"DecimalFraction", "  08.00", "  08.33", 0, 1, Punch, 33, 198, {}},
        RowCase{"DecimalQuarter", "  08.00", "  16.33", 0, 4, Punch, 825, 4998, {}},
        RowCase{"DecimalEqual",
                "  08.00",
                "  08.00",
                0,
                1,
                Punch,
                2400,
                14400,
                {FullDayFromEqualPunches}},
        RowCase{
            "DecimalJustBefore", "  08.00", "  07.98", 0, 1, Punch, 2398, 14388, {OutJustBeforeIn}},
        // Breaks: the nearest whole minute of the hours the row carries.
        RowCase{"BreakAddTen", "", "10", 24, 1, RowKind::BreakAddition, 17, 100, {}},
        RowCase{"BreakDeductTwenty",
                "",
                "-20",
                24,
                1,
                RowKind::BreakDeduction,
                -33,
                -200,
                {NegativeTotal}},
        RowCase{"BreakAddQuarter", "", "15", 24, 1, RowKind::BreakAddition, 25, 150, {}},
        RowCase{"BreakOfNothing", "", "0", 24, 1, RowKind::BreakDeduction, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two rows of 8:20 and 4:15 make 755 worked minutes, 7550 tenths. Mode 41 keeps each row at its
// minute value and rounds only the total to the quarter, 12.58 down to 12.50, which pays 5 minutes
// (−50 tenths) less. In the minute mode the rows sum to 8.33 + 4.25 = 12.58, and 1258 × 6 = 7548
// is still 2 tenths under.
TEST(CardSummary, TotalOnlyQuarterModeRoundsTheTotalAndTheVerdictSaysSo) {
    hl::Sheet s;
    punchRow(s, 3, "08:00", "16:20", 24, 41);
    punchRow(s, 4, "17:00", "21:15", 24, 41);
    const hl::CardSummary sum = hl::summarizeCard(s, options(41));
    ASSERT_EQ(sum.status, hl::SummaryStatus::Ready);
    EXPECT_EQ(sum.totals.paidText, "12.50");  // as the total box shows it
    EXPECT_EQ(sum.totals.paidHundredths, 1250);
    EXPECT_EQ(sum.totals.exactTenths, 7550);
    EXPECT_EQ(hl::hoursMinutesText(sum.totals.exactTenths), "12:35");
    EXPECT_EQ(hl::hoursMinutesText(sum.totals.paidHundredths * 6), "12:30");
    EXPECT_EQ(sum.totals.roundingTenths(), -50);
    EXPECT_EQ(sum.totals.verdict(), hl::RoundingVerdict::PaidLess);
    EXPECT_TRUE(sum.checks.empty());

    // The same card in the minute mode: the plain sum, 0.2 minute short.
    const hl::CardSummary plain = hl::summarizeCard(s, options(1));
    EXPECT_EQ(plain.totals.paidText, "12.58");
    EXPECT_EQ(plain.totals.roundingTenths(), 1258 * 6 - 7550);
    EXPECT_EQ(plain.totals.verdict(), hl::RoundingVerdict::PaidLess);
}

// Entry numbers count every row from the first entry row, the empty row 4 included, so the break
// is entry 3 though it is the second line. The IN without an OUT becomes an Open line with no paid
// text.
TEST(CardSummary, ReflectsTheSheetAsItStands) {
    hl::Sheet s;
    punchRow(s, 3, "08:07", "12:00", 24, 4);  // 3:53 worked, 4.00 paid
    // Row 4 was inserted and waits to be filled: skipped.
    breakRow(s, 5, "-20");
    punchRow(s, 6, "13:00", "17:00", 24, 4);
    put(s, 7, 1, "18:00");  // an IN waiting for its OUT
    const hl::CardSummary sum = hl::summarizeCard(s, options(4));
    ASSERT_EQ(sum.status, hl::SummaryStatus::Ready);
    ASSERT_EQ(sum.rows.size(), 4u);
    EXPECT_EQ(sum.rows[0].entry, 1);
    EXPECT_EQ(sum.rows[1].entry, 3);
    EXPECT_EQ(sum.rows[1].kind, RowKind::BreakDeduction);
    EXPECT_EQ(sum.rows[2].entry, 4);
    EXPECT_EQ(sum.rows[3].entry, 5);
    EXPECT_EQ(sum.rows[3].kind, RowKind::Open);
    EXPECT_EQ(sum.rows[3].in, "18:00");
    EXPECT_TRUE(sum.rows[3].paidText.empty());
    // The open row counts nowhere: 4.00 - 0.33 + 4.00 paid, 233 - 20 + 240 worked.
    EXPECT_EQ(sum.totals.paidHundredths, 767);
    EXPECT_EQ(sum.totals.exactTenths, 4530);
    EXPECT_EQ(sum.totals.roundingTenths(), 767 * 6 - 4530);
    // 767 × 6 = 4602 against 4530 worked. Of the 72 tenths, 70 come from rounding 3:53 up to 4.00,
    // and 2 come from the break deducting 19.8 rather than 20 minutes.
    EXPECT_EQ(sum.totals.verdict(), hl::RoundingVerdict::PaidMore);
}

// shownTotal is the total box's text. Text that is no number stops the summary with no rows or
// checks. A number is taken as the paid total whatever the rows sum to, so 12.50 against 12:35
// worked gives −50. Empty text falls back to the sum of the rows.
TEST(CardSummary, TheTotalIsTakenAsShown) {
    hl::Sheet s;
    punchRow(s, 3, "08:00", "16:20", 24, 1);
    punchRow(s, 4, "17:00", "21:15", 24, 1);

    // While the row editor is open the total box shows "XXXX": no figures.
    const hl::CardSummary editing = hl::summarizeCard(s, options(1, "XXXX"));
    EXPECT_EQ(editing.status, hl::SummaryStatus::TotalNotANumber);
    EXPECT_TRUE(editing.rows.empty());
    EXPECT_TRUE(editing.checks.empty());

    // An opened card shows the total it was saved with, whatever the mode now.
    const hl::CardSummary opened = hl::summarizeCard(s, options(1, "12.50"));
    ASSERT_EQ(opened.status, hl::SummaryStatus::Ready);
    EXPECT_EQ(opened.totals.paidHundredths, 1250);
    EXPECT_EQ(opened.totals.roundingTenths(), -50);

    // A blank total box (nothing shown yet) is worked out from the rows.
    const hl::CardSummary blank = hl::summarizeCard(s, options(1, ""));
    EXPECT_EQ(blank.totals.paidText, "12.58");

    // A card without rows: no lines, a zero total in the box's own form.
    const hl::CardSummary empty = hl::summarizeCard(hl::Sheet{});
    ASSERT_EQ(empty.status, hl::SummaryStatus::Ready);
    EXPECT_TRUE(empty.rows.empty());
    // Compare hoursText(0), which gives "0.00": the total's own form drops the zero before the
    // point.
    EXPECT_EQ(empty.totals.paidText, ".00");
    EXPECT_EQ(empty.totals.verdict(), hl::RoundingVerdict::Even);
}

TEST(CardSummary, ChecksPointAtRowsAndChangeNothing) {
    // The rows pay 0.25 − 1.00 + 17.00, and the 17-hour row, entry 3, exceeds the default 16-hour
    // maximum. The copy taken before the call shows the entries are left as they were, and the
    // total stays positive, so no NegativeTotal appears.
    hl::Sheet s;
    punchRow(s, 3, "08:00", "08:15", 24, 1);
    breakRow(s, 4, "-60");
    punchRow(s, 5, "06:00", "23:00", 24, 1);  // 17 hours
    const hl::Sheet before = s;

    const hl::CardSummary sum = hl::summarizeCard(s);
    EXPECT_TRUE(s.sameEntries(before));
    EXPECT_EQ(sum.totals.paidHundredths, 25 - 100 + 1700);
    EXPECT_EQ(sum.checks, (std::vector<CheckFinding>{{LongerThanMaximum, 3}}));

    // The maximum is a parameter.
    EXPECT_TRUE(hl::summarizeCard(s, options(1, std::nullopt, 17 * 60)).checks.empty());

    // A negative total concerns the card, not a row.
    hl::Sheet negative;
    punchRow(negative, 3, "08:00", "08:15", 24, 1);
    breakRow(negative, 4, "-60");
    const hl::CardSummary neg = hl::summarizeCard(negative);
    EXPECT_EQ(neg.totals.paidText, "-.75");
    EXPECT_EQ(neg.totals.paidHundredths, -75);
    EXPECT_EQ(neg.checks, (std::vector<CheckFinding>{{NegativeTotal, 0}}));
}

TEST(CardSummary, RowsTheProgramNeverWritesAreFlaggedAndPaidAsTheyShow) {
    // The six rows are a break with a word for its kind, an IN that is no clock time, a clock IN
    // with a decimal OUT, and an Elapsed cell that is no number. The last two have hours past 23
    // and a twelve-hour time with hour 13. Each row becomes Unreadable with a finding at its entry
    // and a rounding of zero. The total pays the Elapsed cells as they read, the word counting as
    // zero.
    hl::Sheet s;
    put(s, 3, 1, "Break");
    put(s, 3, 2, "Lunch");
    put(s, 3, 3, "  0.50");
    put(s, 4, 1, "8 o'clock");
    put(s, 4, 2, "16:00");
    put(s, 4, 3, "  8.00");
    put(s, 5, 1, "08:00");  // a clock IN with a decimal OUT
    put(s, 5, 2, "  16.00");
    put(s, 5, 3, "  8.00");
    put(s, 6, 1, "13:00");
    put(s, 6, 2, "14:00");
    put(s, 6, 3, "one");  // the total counts it as nothing
    put(s, 7, 1, "25:00");
    put(s, 7, 2, "26:00");
    put(s, 7, 3, "  1.00");
    put(s, 8, 1, "13:00a");
    put(s, 8, 2, "14:00a");
    put(s, 8, 3, "  1.00");
    const hl::CardSummary sum = hl::summarizeCard(s);
    ASSERT_EQ(sum.status, hl::SummaryStatus::Ready);
    ASSERT_EQ(sum.rows.size(), 6u);
    std::vector<CheckFinding> expected;
    for (const auto& row : sum.rows) {
        SCOPED_TRACE(row.entry);
        EXPECT_EQ(row.kind, RowKind::Unreadable);
        EXPECT_EQ(row.roundingTenths(), 0);
        expected.push_back({UnreadableRow, row.entry});
    }
    EXPECT_EQ(sum.checks, expected);
    EXPECT_EQ(sum.totals.paidHundredths, 50 + 800 + 800 + 0 + 100 + 100);
    EXPECT_EQ(sum.totals.roundingTenths(), 0);
}

// Every pair of 24-hour punches, through the program's own arithmetic: the
// exact time is the true clock difference; in the minute mode a row pays
// within the 0.2 minute a hundredth of an hour cannot show, in the quarter-
// hour mode within 7 minutes, and over all pairs both roundings are neutral.
TEST(CardSummary, EveryPairOfPunchesInTheMinuteAndQuarterHourModes) {
    // Builds "HH:MM" digit by digit for minute m of the day; m / 600 is the tens of hours because
    // 600 minutes are 10 hours, so 605 gives "10:05".
    const auto clock = [](int m) {
        std::string t = "00:00";
        t[0] = static_cast<char>('0' + m / 600);
        t[1] = static_cast<char>('0' + m / 60 % 10);
        t[3] = static_cast<char>('0' + m % 60 / 10);
        t[4] = static_cast<char>('0' + m % 10);
        return t;
    };
    // Reference text for the exact minutes, compared against hoursMinutesText.
    const auto hoursMinutes = [](int m) {
        char text[16];
        std::snprintf(text, sizeof text, "%d:%02d", m / 60, m % 60);
        return std::string(text);
    };
    std::vector<std::string> punches;
    // All 1440 minutes of the day, so the pairs number 1440 × 1440 = 2,073,600.
    for (int m = 0; m < 1440; ++m) punches.push_back(clock(m));

    for (const int mode : {1, 4}) {
        SCOPED_TRACE(mode);
        // Bounds are in tenths of a minute. 2 is the 0.2 minute a hundredth of an hour can miss
        // (0.01 hour is 0.6 minute), and 70 is the 7 minutes that quarter-hour rounding of whole
        // minutes can reach.
        const std::int64_t bound = mode == 1 ? 2 : 70;
        std::int64_t sum = 0;
        std::int64_t worst = 0;
        int failures = 0;
        hl::Sheet s;
        int row = 3;
        // Judges the current batch, then clears it. The shown total "0" means the card total is
        // taken from that text rather than reckoned, as TheTotalIsTakenAsShown expects, so only
        // the row lines are judged.
        const auto check = [&] {
            const hl::CardSummary summary = hl::summarizeCard(s, options(mode, "0"));
            for (const hl::SummaryRow& r : summary.rows) {
                // The punches are parsed back from each line's own text, so the check rests on
                // what the summary reports rather than on the loop variables.
                const int in = (r.in[0] - '0') * 600 + (r.in[1] - '0') * 60 + (r.in[3] - '0') * 10 +
                               (r.in[4] - '0');
                const int out = (r.out[0] - '0') * 600 + (r.out[1] - '0') * 60 +
                                (r.out[3] - '0') * 10 + (r.out[4] - '0');
                // The clock difference is taken modulo a day and made non-negative by adding 1440
                // before the second remainder. Equal punches count as a full day, as in the
                // EqualPunchesFullDay case.
                int minutes = ((out - in) % 1440 + 1440) % 1440;
                if (minutes == 0) minutes = 1440;
                const std::int64_t d = r.roundingTenths();
                sum += d;
                worst = std::max<std::int64_t>(worst, std::llabs(d));
                const bool right = r.exactTenths == minutes * 10 &&
                                   hl::hoursMinutesText(r.exactTenths) == hoursMinutes(minutes) &&
                                   std::llabs(d) <= bound;
                // Only the first five failures are reported, so one systematic fault cannot flood
                // the output.
                if (!right && ++failures <= 5)
                    ADD_FAILURE() << r.in << " to " << r.out << ": exact " << r.exactTenths
                                  << " paid " << r.paidHundredths;
            }
            // Every filled row must come back as a line.
            if (summary.rows.size() != static_cast<size_t>(row - 3) && ++failures <= 5)
                ADD_FAILURE() << "rows lost";
            // Clearing rows 3 to 102 frees the sheet for the next batch of 100 pairs.
            s.clearEntryRows(3, 102);
            row = 3;
        };
        for (const std::string& in : punches) {
            for (const std::string& out : punches) {
                punchRow(s, row, in, out, 24, mode);
                // A batch is judged as soon as row 102 is filled. 2,073,600 is a multiple of 100,
                // so the check after the loop sees an empty sheet and zero lines.
                if (++row > 102) check();
            }
        }
        check();
        EXPECT_EQ(failures, 0);
        // The worst row must reach the bound exactly, and the signed roundings must cancel to zero
        // over all pairs.
        EXPECT_EQ(worst, bound);
        EXPECT_EQ(sum, 0);
    }
}

// hoursMinutesText rounds tenths of a minute to the nearest minute, with halves away from zero: 5
// gives 0:01, −5 gives −0:01, and 4 and −2 give 0:00 without a sign. minutesText keeps one decimal
// and drops it when it is zero. hoursText writes hundredths with a leading zero, unlike the
// total's ".00".
TEST(CardSummary, TimeTexts) {
    const struct {
        std::int64_t tenths;
        const char* hm;
        const char* minutes;
    } cases[] = {
        {5100, "8:30", "510"},    {4998, "8:20", "499.8"}, {198, "0:20", "19.8"},
        {5, "0:01", "0.5"},       {4, "0:00", "0.4"},      {0, "0:00", "0"},
        {-2, "0:00", "-0.2"},     {-5, "-0:01", "-0.5"},   {-200, "-0:20", "-20"},
        {14400, "24:00", "1440"}, {-50, "-0:05", "-5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tenths);
        EXPECT_EQ(hl::hoursMinutesText(c.tenths), c.hm);
        EXPECT_EQ(hl::minutesText(c.tenths), c.minutes);
    }
    EXPECT_EQ(hl::hoursText(850), "8.50");
    EXPECT_EQ(hl::hoursText(5), "0.05");
    EXPECT_EQ(hl::hoursText(0), "0.00");
    EXPECT_EQ(hl::hoursText(-33), "-0.33");
}

}  // namespace
