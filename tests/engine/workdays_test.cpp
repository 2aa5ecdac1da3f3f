#include "engine/workdays.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/break_rows.h"
#include "engine/hour_math.h"
#include "support/stored_choices.h"

namespace {

using hl::OvertimeRule;

// One card row: a punch pair, a break of `minutes` (negative deducts) when
// `in` is empty, or an open row when `out` is empty.
struct Row {
    std::string in;
    std::string out;
    std::string minutes = {};
};

Row brk(std::string minutes) { return {"", "", std::move(minutes)}; }

std::vector<Row> repeat(int n, const Row& row) { return std::vector<Row>(n, row); }

// The card as punch entry and the break editor write it, in the clock format
// the punches are typed in (12, 24 or 0, told by their texts here).
hl::CardSummary summaryOf(const std::vector<Row>& rows, int mode = 1) {
    hl::Sheet s;
    int r = hl::Sheet::FirstEntryRow;
    for (const Row& row : rows) {
        if (row.in.empty()) {
            const hl::BreakEditResult b = hl::breakEditTexts(row.minutes);
            EXPECT_EQ(b.code, hl::BreakEditCode::Written) << row.minutes;
            s.setCellText(r, hl::Sheet::InCol, "Break");
            s.setCellText(r, hl::Sheet::OutCol, b.kind);
            s.setCellText(r, hl::Sheet::ElapsedCol, b.elapsed);
        } else {
            s.setCellText(r, hl::Sheet::InCol, row.in);
            if (!row.out.empty()) {
                const int clock = row.in.back() == 'a' || row.in.back() == 'p' ? 12
                                  : row.in.find(':') != std::string::npos      ? 24
                                                                               : 0;
                s.setCellText(r, hl::Sheet::OutCol, row.out);
                s.setCellText(r, hl::Sheet::ElapsedCol,
                              hl::elapsedCellText(row.in, row.out, hl::test::clockFormatOf(clock),
                                                  hl::test::roundingOf(mode)));
            }
        }
        ++r;
    }
    hl::SummaryOptions o;
    o.rounding = hl::test::roundingOf(mode);
    const hl::CardSummary sum = hl::summarizeCard(s, o);
    EXPECT_EQ(sum.status, hl::SummaryStatus::Ready);
    return sum;
}

hl::PayTerms termsOf(OvertimeRule rule) {
    hl::PayTerms t;
    t.rate = 20'0000;
    t.rule = rule;
    return t;
}

struct Hours {
    std::int64_t regular, overtime, doubleTime;
};

struct PayCase {
    const char* name;
    std::vector<Row> rows;
    Hours daily;
    Hours weekly;
    int mode = 1;
    int gapMinutes = hl::kDefaultWorkdayGapMinutes;
};

const Row kTen{"07:00", "17:00"};
const Row kNine{"08:00", "17:00"};

TEST(CardPay, HoursSplitUnderEachRule) {
    const PayCase cases[] = {
        // The hand-checked cases of the daily-and-weekly rule.
        {"five days of ten", repeat(5, kTen), {40'00, 10'00, 0}, {40'00, 10'00, 0}},
        {"one day of fourteen", {{"06:00", "20:00"}}, {8'00, 4'00, 2'00}, {14'00, 0, 0}},
        {"six days of ten", repeat(6, kTen), {40'00, 20'00, 0}, {40'00, 20'00, 0}},
        {"seven days of nine", repeat(7, kNine), {40'00, 22'00, 1'00}, {40'00, 23'00, 0}},
        // Days after the seventh pay as the seventh does.
        {"eight days of nine", repeat(8, kNine), {40'00, 30'00, 2'00}, {40'00, 32'00, 0}},
        // Shifts across midnight, and one with its meal break across it.
        {"overnight days", repeat(2, {"20:00", "06:00"}), {16'00, 4'00, 0}, {20'00, 0, 0}},
        {"meal across midnight",
         {{"20:00", "23:30"}, {"00:00", "06:00"}},
         {8'00, 1'50, 0},
         {9'50, 0, 0}},
        {"twelve-hour punches overnight",
         {{"08:00p", "06:00a"}, {"08:00p", "06:00a"}},
         {16'00, 4'00, 0},
         {20'00, 0, 0}},
        {"decimal punches",
         {{"  08.00", "  12.00"}, {"  12.50", "  18.50"}},
         {8'00, 2'00, 0},
         {10'00, 0, 0}},
        // Five hours apart is one workday; six apart (the gap itself) two.
        {"split shift", {{"06:00", "11:00"}, {"16:00", "21:00"}}, {8'00, 2'00, 0}, {10'00, 0, 0}},
        {"gap of exactly six",
         {{"06:00", "11:00"}, {"17:00", "22:00"}},
         {10'00, 0, 0},
         {10'00, 0, 0}},
        {"split shift, gap set to five",
         {{"06:00", "11:00"}, {"16:00", "21:00"}},
         {10'00, 0, 0},
         {10'00, 0, 0},
         1,
         5 * 60},
        // A break belongs to the workday of the punch row before it.
        {"break ends its day",
         {kTen, brk("-60"), {"07:00", "15:00"}},
         {16'00, 1'00, 0},
         {17'00, 0, 0}},
        {"break before any punch", {brk("30"), {"07:00", "15:00"}}, {8'00, 50, 0}, {8'50, 0, 0}},
        // A workday below zero pays below zero at the plain rate.
        {"negative day",
         {{"07:00", "07:30"}, brk("-60"), {"07:00", "19:00"}},
         {7'50, 4'00, 0},
         {11'50, 0, 0}},
        // An open row counts nowhere and starts no workday.
        {"open row", {kTen, {"07:00", ""}}, {8'00, 2'00, 0}, {10'00, 0, 0}},
        // The total rounded on its own to 8.00: the lines add up to it.
        {"total-only quarter hour", {{"07:00", "15:07"}}, {8'00, 0, 0}, {8'00, 0, 0}, 41},
        {"empty card", {}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.name);
        const hl::CardSummary sum = summaryOf(c.rows, c.mode);
        for (const auto& [rule, h] :
             {std::pair{OvertimeRule::Daily, c.daily}, std::pair{OvertimeRule::Weekly, c.weekly}}) {
            SCOPED_TRACE(rule == OvertimeRule::Daily ? "daily" : "weekly");
            const hl::PayFigures p = hl::computeCardPay(sum, termsOf(rule), c.gapMinutes);
            EXPECT_EQ(p.regularHundredths, h.regular);
            EXPECT_EQ(p.overtimeHundredths, h.overtime);
            EXPECT_EQ(p.doubleTimeHundredths, h.doubleTime);
            // 20 an hour, 30 overtime, 40 double.
            EXPECT_EQ(p.regularCents, h.regular * 20);
            EXPECT_EQ(p.overtimeCents, h.overtime * 30);
            EXPECT_EQ(p.doubleTimeCents, h.doubleTime * 40);
            EXPECT_EQ(p.grossCents, p.regularCents + p.overtimeCents + p.doubleTimeCents);
        }
    }
}

TEST(CardPay, RuleNumbersAndFactorsAreTheTerms) {
    const hl::CardSummary sum = summaryOf({{"06:00", "20:00"}, {"06:00", "20:00"}});
    hl::PayTerms t = termsOf(OvertimeRule::Daily);
    t.dailyAfter = 10'00;
    t.dailyDoubleAfter = 13'00;
    t.consecutiveDay = 2;
    t.overtimeFactor = 1'2500;
    // Day 1: 10 / 3 / 1; day 2, the "consecutive" one: 0 / 10 / 4.
    hl::PayFigures p = hl::computeCardPay(sum, t, hl::kDefaultWorkdayGapMinutes);
    EXPECT_EQ(p.regularHundredths, 10'00);
    EXPECT_EQ(p.overtimeHundredths, 13'00);
    EXPECT_EQ(p.doubleTimeHundredths, 5'00);
    EXPECT_EQ(p.overtimeCents, 13'00 * 25);
    EXPECT_EQ(p.doubleTimeCents, 5'00 * 40);

    // A factor above two pays double-time hours at it too; a double-time
    // threshold below the daily one is the daily one.
    t.overtimeFactor = 2'5000;
    t.dailyDoubleAfter = 5'00;
    t.consecutiveDay = 7;
    p = hl::computeCardPay(sum, t, hl::kDefaultWorkdayGapMinutes);
    EXPECT_EQ(p.regularHundredths, 20'00);
    EXPECT_EQ(p.overtimeHundredths, 0);
    EXPECT_EQ(p.doubleTimeHundredths, 8'00);
    EXPECT_EQ(p.doubleTimeCents, 8'00 * 50);

    // Cents are rounded once per line, half away from zero: 1.00 h of double
    // time at 0.0075 an hour is 1.5 cents.
    hl::PayTerms small = termsOf(OvertimeRule::Daily);
    small.rate = 75;
    p = hl::computeCardPay(summaryOf({{"06:00", "19:00"}}), small, hl::kDefaultWorkdayGapMinutes);
    EXPECT_EQ(p.doubleTimeHundredths, 1'00);
    EXPECT_EQ(p.doubleTimeCents, 2);
    EXPECT_EQ(p.overtimeCents, 5);  // 4 h x 0.01125 = 4.5 cents
    EXPECT_EQ(p.regularCents, 6);   // 8 h x 0.0075 = 6 cents
    EXPECT_EQ(p.grossCents, 13);
}

TEST(Workdays, RowsAreNumberedByTheirWorkday) {
    const hl::CardSummary sum = summaryOf({brk("15"),
                                           {"22:00", "02:00"},
                                           {"02:30", "06:00"},
                                           brk("-30"),
                                           {"13:00", "17:00"},
                                           {"17:30", "19:00"},
                                           {"07:00", ""}});
    const hl::CardWorkdays w = hl::groupWorkdays(sum, hl::kDefaultWorkdayGapMinutes);
    EXPECT_EQ(w.rowWorkday, (std::vector<int>{1, 1, 1, 1, 2, 2, 0}));
    ASSERT_EQ(w.days.size(), 2u);
    EXPECT_EQ(w.days[0].number, 1);
    EXPECT_EQ(w.days[0].paidHundredths, 25 + 4'00 + 3'50 - 50);
    EXPECT_EQ(w.days[1].number, 2);
    EXPECT_EQ(w.days[1].paidHundredths, 4'00 + 1'50);

    // A gap of no time makes each punch row a workday of its own.
    EXPECT_EQ(hl::groupWorkdays(sum, 0).rowWorkday, (std::vector<int>{1, 1, 2, 2, 3, 4, 0}));
    // A day of gap or more never splits: clock times are read within 24 hours.
    EXPECT_EQ(hl::groupWorkdays(sum, 24 * 60).days.size(), 1u);

    hl::CardSummary notReady;
    notReady.status = hl::SummaryStatus::TotalNotANumber;
    EXPECT_TRUE(hl::groupWorkdays(notReady, 360).rowWorkday.empty());
    EXPECT_EQ(hl::computeCardPay(notReady, termsOf(OvertimeRule::Daily), 360).grossCents, 0);
}

// Random cards of random punches and breaks in every rounding mode, priced
// under random terms: the lines always add up to the card's paid total, and
// the daily rule never pays less than the weekly one on the same numbers.
// (Cards of up to 30 rows and rates of up to 100 keep the exact sums in 64 bits.)
TEST(CardPay, PropertiesHoldOnRandomCards) {
    std::mt19937 rng(24);
    const auto pick = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    const auto clock = [](int minutes) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 24, minutes % 60);
        return std::string(text);
    };
    const int modes[] = {1, 4, 41};
    for (int n = 0; n < 2000; ++n) {
        std::vector<Row> rows;
        const int count = pick(0, 30);
        for (int i = 0; i < count; ++i) {
            if (pick(0, 5) == 0) {
                rows.push_back(brk(std::to_string(pick(-60, 60))));
            } else {
                const int in = pick(0, 24 * 60 - 1);
                rows.push_back({clock(in), clock(in + pick(0, 16 * 60))});
            }
        }
        const int mode = modes[pick(0, 2)];
        const hl::CardSummary sum = summaryOf(rows, mode);
        hl::PayTerms t;
        t.rate = pick(0, 1) ? pick(0, 100'0000) : pick(0, 200) * 1'0000;
        t.overtimeAfter = pick(0, 60'00);
        t.overtimeFactor = pick(1'0000, 3'0000);
        t.dailyAfter = pick(0, 14'00);
        t.dailyDoubleAfter = pick(0, 20'00);
        t.consecutiveDay = pick(1, 8);
        const int gap = pick(0, 24 * 60);

        t.rule = OvertimeRule::Weekly;
        const hl::PayFigures weekly = hl::computeCardPay(sum, t, gap);
        t.rule = OvertimeRule::Daily;
        const hl::PayFigures daily = hl::computeCardPay(sum, t, gap);
        for (const hl::PayFigures& p : {weekly, daily}) {
            ASSERT_EQ(p.regularHundredths + p.overtimeHundredths + p.doubleTimeHundredths,
                      sum.totals.paidHundredths)
                << "card " << n;
            ASSERT_GE(p.overtimeHundredths, 0) << "card " << n;
            ASSERT_GE(p.doubleTimeHundredths, 0) << "card " << n;
        }
        // Before rounding the daily rule never pays less. Its lines are
        // rounded one by one, so its gross may come out below the weekly one
        // by the rounding of a line split off: at most two cents.
        const auto exact = [&](const hl::PayFigures& p) {
            return (p.regularHundredths * 1'0000 + p.overtimeHundredths * t.overtimeFactor +
                    p.doubleTimeHundredths * hl::doubleTimeFactor(t)) *
                   t.rate;
        };
        ASSERT_GE(exact(daily), exact(weekly)) << "card " << n;
        ASSERT_GE(daily.grossCents, weekly.grossCents - 2) << "card " << n;
    }
}

}  // namespace
