#include "engine/pay_figures.h"

#include <gtest/gtest.h>

namespace {

using hl::PayField;
using hl::PayFieldCode;

TEST(PayFigures, SplitsAtTheThresholdAndRoundsEachLineToCents) {
    const struct {
        const char* name;
        std::int64_t paid;  // hundredths of an hour
        hl::PayTerms terms;
        struct {
            std::int64_t regularHundredths, overtimeHundredths;
            std::int64_t regularCents, overtimeCents, grossCents;
        } expected;
    } cases[] = {
        {"below", 38'50, {15'0000}, {38'50, 0, 577'50, 0, 577'50}},
        {"at", 40'00, {15'0000}, {40'00, 0, 600'00, 0, 600'00}},
        // 2.25 h x 15 x 1.5 = 50.625: half a cent goes up.
        {"above", 42'25, {15'0000}, {40'00, 2'25, 600'00, 50'63, 650'63}},
        // 8.33 h x 12.3456 = 102.8388...
        {"odd rate", 8'33, {12'3456}, {8'33, 0, 102'84, 0, 102'84}},
        // 1.00 h x 0.015 = 1.5 cents, either side of zero: half away from zero.
        {"half a cent", 1'00, {150}, {1'00, 0, 2, 0, 2}},
        {"half a cent below zero", -1'00, {150}, {-1'00, 0, -2, 0, -2}},
        // 0.01 h over at a factor of 4/3 typed as 1.3333.
        {"factor decimals", 40'01, {10'0000, 40'00, 1'3333}, {40'00, 1, 400'00, 13, 400'13}},
        {"all overtime", 8'00, {15'0000, 0, 1'0000}, {0, 8'00, 0, 120'00, 120'00}},
        {"nothing", 0, {15'0000}, {0, 0, 0, 0, 0}},
        // The largest inputs: the product passes 64 bits on the way, not the result.
        {"largest",
         1'000'000'000,
         {100'000'000'000, 0, 10'0000},
         {0, 1'000'000'000, 0, 100'000'000'000'000'000, 100'000'000'000'000'000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const hl::PayFigures p = hl::computePay(c.paid, c.terms);
        EXPECT_EQ(p.regularHundredths, c.expected.regularHundredths);
        EXPECT_EQ(p.overtimeHundredths, c.expected.overtimeHundredths);
        EXPECT_EQ(p.regularCents, c.expected.regularCents);
        EXPECT_EQ(p.overtimeCents, c.expected.overtimeCents);
        EXPECT_EQ(p.grossCents, c.expected.grossCents);
        EXPECT_EQ(p.doubleTimeHundredths, 0);  // the weekly rule has no double time
        EXPECT_EQ(p.doubleTimeCents, 0);
    }
}

// A card from elsewhere may hold rows of millions of hours that the daily
// rule splits into lines far above and below zero: a line is capped, and
// the gross stays their sum instead of wrapping around.
TEST(PayFigures, LinesPastAnyRealPayAreCapped) {
    const hl::PayTerms largest{hl::kMaxRateUnits * 1'0000, 0, hl::kMaxOvertimeFactor * 1'0000};
    const std::int64_t hours = 100'000'000'000;  // 100 rows of 10 million hours, in hundredths
    const hl::PayFigures p = hl::priceHours(-hours, hours, hours, largest);
    EXPECT_EQ(p.regularCents, -1'000'000'000'000'000'000);  // under the cap: as it is
    EXPECT_EQ(p.overtimeCents, INT64_MAX / 4);
    EXPECT_EQ(p.doubleTimeCents, INT64_MAX / 4);
    EXPECT_EQ(p.grossCents, p.regularCents + p.overtimeCents + p.doubleTimeCents);
}

TEST(PayFigures, FieldsAreReadExactlyOrRefusedWithAReason) {
    const struct {
        const char* text;
        PayField field;
        const char* point;
        const char* group;
        PayFieldCode code;
        std::int64_t value;
    } cases[] = {
        {"15", PayField::Rate, ".", ",", PayFieldCode::Ok, 15'0000},
        {" 15.375 ", PayField::Rate, ".", ",", PayFieldCode::Ok, 15'3750},
        {"1,250.50", PayField::Rate, ".", ",", PayFieldCode::Ok, 1250'5000},
        {".5", PayField::Rate, ".", ",", PayFieldCode::Ok, 5000},
        {"0", PayField::Rate, ".", ",", PayFieldCode::Ok, 0},
        {"-0", PayField::Rate, ".", ",", PayFieldCode::Ok, 0},
        // German: comma for the point, full stop between thousands.
        {"12,50", PayField::Rate, ",", ".", PayFieldCode::Ok, 12'5000},
        {"1.250,5", PayField::Rate, ",", ".", PayFieldCode::Ok, 1250'5000},
        {"12.50", PayField::Rate, ",", ".", PayFieldCode::NotANumber, 0},
        // French: a narrow no-break space between thousands.
        {"1\u202F250,5", PayField::Rate, ",", "\u202F", PayFieldCode::Ok, 1250'5000},
        // A comma that is no thousands separator is not taken as one.
        {"12,50", PayField::Rate, ".", ",", PayFieldCode::NotANumber, 0},
        {"1,2345", PayField::Rate, ".", ",", PayFieldCode::NotANumber, 0},
        {"1234,567", PayField::Rate, ".", ",", PayFieldCode::NotANumber, 0},
        {"", PayField::Rate, ".", ",", PayFieldCode::Empty, 0},
        {"   ", PayField::OvertimeFactor, ".", ",", PayFieldCode::Empty, 0},
        {"abc", PayField::Rate, ".", ",", PayFieldCode::NotANumber, 0},
        {"1.2.3", PayField::Rate, ".", ",", PayFieldCode::NotANumber, 0},
        {"12a", PayField::Rate, ".", ",", PayFieldCode::NotANumber, 0},
        {"1e3", PayField::Rate, ".", ",", PayFieldCode::NotANumber, 0},
        {"-", PayField::Rate, ".", ",", PayFieldCode::NotANumber, 0},
        {".", PayField::Rate, ".", ",", PayFieldCode::NotANumber, 0},
        {"-5", PayField::Rate, ".", ",", PayFieldCode::Negative, 0},
        {"-40", PayField::OvertimeAfter, ".", ",", PayFieldCode::Negative, 0},
        {"-99999999999999999999", PayField::Rate, ".", ",", PayFieldCode::Negative, 0},
        {"0.99", PayField::OvertimeFactor, ".", ",", PayFieldCode::FactorBelowOne, 0},
        {"0", PayField::OvertimeFactor, ".", ",", PayFieldCode::FactorBelowOne, 0},
        {"1", PayField::OvertimeFactor, ".", ",", PayFieldCode::Ok, 1'0000},
        {"1.5", PayField::OvertimeFactor, ".", ",", PayFieldCode::Ok, 1'5000},
        {"10", PayField::OvertimeFactor, ".", ",", PayFieldCode::Ok, 10'0000},
        {"10.0001", PayField::OvertimeFactor, ".", ",", PayFieldCode::TooLarge, 0},
        {"0", PayField::OvertimeAfter, ".", ",", PayFieldCode::Ok, 0},
        {"2400", PayField::OvertimeAfter, ".", ",", PayFieldCode::Ok, 2400'00},
        {"2400.01", PayField::OvertimeAfter, ".", ",", PayFieldCode::TooLarge, 0},
        {"10,000,000", PayField::Rate, ".", ",", PayFieldCode::Ok, 10'000'000'0000},
        // The daily rule's fields: the rule as a word, hours within a day, a
        // workday from the first.
        {" Daily ", PayField::Rule, ".", ",", PayFieldCode::Ok, 1},
        {"weekly", PayField::Rule, ".", ",", PayFieldCode::Ok, 0},
        {"dailyy", PayField::Rule, ".", ",", PayFieldCode::NotANumber, 0},
        {"1", PayField::Rule, ".", ",", PayFieldCode::NotANumber, 0},
        {"", PayField::Rule, ".", ",", PayFieldCode::Empty, 0},
        {"8.5", PayField::DailyAfter, ".", ",", PayFieldCode::Ok, 8'50},
        {"24.01", PayField::DailyDoubleAfter, ".", ",", PayFieldCode::TooLarge, 0},
        {"0", PayField::ConsecutiveDay, ".", ",", PayFieldCode::FactorBelowOne, 0},
        {"7", PayField::ConsecutiveDay, ".", ",", PayFieldCode::Ok, 7},
        {"7.5", PayField::ConsecutiveDay, ".", ",", PayFieldCode::TooManyDecimals, 0},
        {"101", PayField::ConsecutiveDay, ".", ",", PayFieldCode::TooLarge, 0},
        {"5,5", PayField::WorkdayGap, ",", ".", PayFieldCode::Ok, 5'50},
        {"-6", PayField::WorkdayGap, ".", ",", PayFieldCode::Negative, 0},
        {"10000000.0001", PayField::Rate, ".", ",", PayFieldCode::TooLarge, 0},
        {"99999999999999999999", PayField::Rate, ".", ",", PayFieldCode::TooLarge, 0},
        {"37.125", PayField::OvertimeAfter, ".", ",", PayFieldCode::TooManyDecimals, 0},
        {"15.12345", PayField::Rate, ".", ",", PayFieldCode::TooManyDecimals, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const hl::PayFieldResult r = hl::readPayField(c.text, c.field, c.point, c.group);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.value, c.value);
    }
}

}  // namespace
