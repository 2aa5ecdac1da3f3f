/*
 * Prices paid hours in cents and checks typed pay settings. computePay splits paid hours at
 * overtimeAfter and hands them to priceHours, which prices each band separately: regular at the
 * rate, overtime at rate times overtimeFactor, double time at rate times doubleTimeFactor.
 * Products are formed in 128 bits, then rounded half away from zero and capped. readPayField reads
 * one typed field under its payFieldInfo rule, the Rule field as one of two words and every other
 * field as a fixed-point number.
 */
#include "pay_figures.h"

#include <algorithm>
#include <cstdint>

#include "fixed_decimal.h"

namespace hl {

namespace {

// Hours x rate x factor reaches 10^25 at the largest inputs: past 64 bits.
__extension__ typedef __int128 Wide;

// Cards from elsewhere may hold rows of millions of hours, which the daily
// rule can split into lines far above and below zero: a line is capped where
// the sum of three still fits in 64 bits, far past any real pay.
constexpr std::int64_t kMaxLineCents = INT64_MAX / 4;

// The rounding matches divideRounded, then the result is capped at plus or minus kMaxLineCents, so
// the three-line sum in priceHours stays inside 64 bits.
std::int64_t divideRoundedWide(Wide n, Wide d) {
    Wide q = n / d;
    const Wide rest = n % d;
    const Wide twice = rest < 0 ? -2 * rest : 2 * rest;
    if (twice >= d) q += n < 0 ? -1 : 1;
    if (q > kMaxLineCents) return kMaxLineCents;
    if (q < -kMaxLineCents) return -kMaxLineCents;
    return static_cast<std::int64_t>(q);
}

// A count of 0 or below gives 1.
std::int64_t powerOfTen(int n) {
    std::int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

}  // namespace

// Hours above overtimeAfter become overtime and the rest stay regular; this path never sets double
// time.
PayFigures computePay(std::int64_t paidHundredths, const PayTerms& terms) {
    if (paidHundredths > terms.overtimeAfter)
        return priceHours(terms.overtimeAfter, paidHundredths - terms.overtimeAfter, 0, terms);
    return priceHours(paidHundredths, 0, 0, terms);
}

// Double time takes overtimeFactor when that is above twice, otherwise twice, so it never pays at
// a lower factor than overtime.
std::int64_t doubleTimeFactor(const PayTerms& terms) {
    constexpr std::int64_t twice = 2'0000;
    return terms.overtimeFactor > twice ? terms.overtimeFactor : twice;
}

PayFigures priceHours(std::int64_t regularHundredths, std::int64_t overtimeHundredths,
                      std::int64_t doubleTimeHundredths, const PayTerms& terms) {
    PayFigures pay;
    pay.regularHundredths = regularHundredths;
    pay.overtimeHundredths = overtimeHundredths;
    pay.doubleTimeHundredths = doubleTimeHundredths;
    // hundredths of an hour x ten-thousandths of money = 10^-4 cents.
    const Wide factorScale = Wide{powerOfTen(kRateDecimals)} * powerOfTen(kFactorDecimals);
    // With the rate in ten-thousandths, as above: 850 hundredths x 155000 = 131,750,000, divided
    // by 10^4 gives 13175 cents.
    pay.regularCents =
        divideRoundedWide(Wide{regularHundredths} * terms.rate, powerOfTen(kRateDecimals));
    pay.overtimeCents = divideRoundedWide(
        Wide{overtimeHundredths} * terms.rate * terms.overtimeFactor, factorScale);
    pay.doubleTimeCents = divideRoundedWide(
        Wide{doubleTimeHundredths} * terms.rate * doubleTimeFactor(terms), factorScale);
    // Each line is capped at INT64_MAX / 4, so this sum cannot overflow.
    pay.grossCents = pay.regularCents + pay.overtimeCents + pay.doubleTimeCents;
    return pay;
}

PayFieldResult readPayField(std::string_view text, PayField field, std::string_view decimalPoint,
                            std::string_view groupSeparator) {
    // An out-of-range field is rejected before payFieldInfo is asked for its rule.
    if (static_cast<std::size_t>(field) >= kPayFieldCount) return {PayFieldCode::NotANumber, 0};
    const PayFieldInfo& rule = payFieldInfo(field);
    if (text.find_first_not_of(" \t") == std::string_view::npos) return {PayFieldCode::Empty, 0};
    if (field == PayField::Rule) {
        // The test above ensures a non-blank character, so both trims find one. Only the typed
        // letters are lowered, so a rule word matches only when the word constant is itself
        // lowercase.
        text.remove_prefix(text.find_first_not_of(" \t"));
        text.remove_suffix(text.size() - 1 - text.find_last_not_of(" \t"));
        const auto is = [text](std::string_view word) {
            return text.size() == word.size() &&
                   std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
                       return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
                   });
        };
        // The Rule field's value is 0 for the weekly word and 1 for the daily word.
        if (is(kRuleWeeklyWord)) return {PayFieldCode::Ok, 0};
        if (is(kRuleDailyWord)) return {PayFieldCode::Ok, 1};
        return {PayFieldCode::NotANumber, 0};
    }
    const FixedReading r = readTypedFixed(text, rule.decimals, decimalPoint, groupSeparator);
    if (!r.hasNumber) return {PayFieldCode::NotANumber, 0};
    // "-0" and "-0.00" pass as zero; any other minus is rejected, including an out-of-range one
    // whose value already reads as 0.
    if (r.negative && (r.value != 0 || !r.inRange)) return {PayFieldCode::Negative, 0};
    // Extra decimals are rejected, not rounded: "8.333" for a two-decimal field fails here before
    // the size check.
    if (r.decimals > rule.decimals) return {PayFieldCode::TooManyDecimals, 0};
    if (!r.inRange || r.value > rule.maxWhole * powerOfTen(rule.decimals))
        return {PayFieldCode::TooLarge, 0};
    const std::int64_t value = r.value < 0 ? -r.value : r.value;  // "-0" is 0
    // With two decimals, 0.99 reads as 99, which is below 100, so it fails.
    if (rule.atLeastOne && value < powerOfTen(rule.decimals))
        return {PayFieldCode::FactorBelowOne, 0};
    return {PayFieldCode::Ok, value};
}

}  // namespace hl
