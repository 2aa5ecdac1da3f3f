#include "pay_figures.h"

#include "fixed_decimal.h"

namespace hl {

namespace {

// Hours x rate x factor reaches 10^25 at the largest inputs: past 64 bits.
__extension__ typedef __int128 Wide;

std::int64_t divideRoundedWide(Wide n, Wide d) {
    Wide q = n / d;
    const Wide rest = n % d;
    const Wide twice = rest < 0 ? -2 * rest : 2 * rest;
    if (twice >= d) q += n < 0 ? -1 : 1;
    return static_cast<std::int64_t>(q);
}

std::int64_t powerOfTen(int n) {
    std::int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

}  // namespace

PayFigures computePay(std::int64_t paidHundredths, const PayTerms& terms) {
    PayFigures pay;
    if (paidHundredths > terms.overtimeAfter) {
        pay.regularHundredths = terms.overtimeAfter;
        pay.overtimeHundredths = paidHundredths - terms.overtimeAfter;
    } else {
        pay.regularHundredths = paidHundredths;
    }
    // hundredths of an hour x ten-thousandths of money = 10^-4 cents.
    pay.regularCents =
        divideRoundedWide(Wide{pay.regularHundredths} * terms.rate, powerOfTen(kRateDecimals));
    pay.overtimeCents =
        divideRoundedWide(Wide{pay.overtimeHundredths} * terms.rate * terms.overtimeFactor,
                          Wide{powerOfTen(kRateDecimals)} * powerOfTen(kFactorDecimals));
    pay.grossCents = pay.regularCents + pay.overtimeCents;
    return pay;
}

PayFieldResult readPayField(std::string_view text, PayField field, std::string_view decimalPoint,
                            std::string_view groupSeparator) {
    if (static_cast<std::size_t>(field) >= kPayFieldCount) return {PayFieldCode::NotANumber, 0};
    const PayFieldInfo& rule = payFieldInfo(field);
    if (text.find_first_not_of(" \t") == std::string_view::npos) return {PayFieldCode::Empty, 0};
    const FixedReading r = readTypedFixed(text, rule.decimals, decimalPoint, groupSeparator);
    if (!r.hasNumber) return {PayFieldCode::NotANumber, 0};
    if (r.negative && (r.value != 0 || !r.inRange)) return {PayFieldCode::Negative, 0};
    if (r.decimals > rule.decimals) return {PayFieldCode::TooManyDecimals, 0};
    if (!r.inRange || r.value > rule.maxWhole * powerOfTen(rule.decimals))
        return {PayFieldCode::TooLarge, 0};
    const std::int64_t value = r.value < 0 ? -r.value : r.value;  // "-0" is 0
    if (rule.atLeastOne && value < powerOfTen(rule.decimals))
        return {PayFieldCode::FactorBelowOne, 0};
    return {PayFieldCode::Ok, value};
}

}  // namespace hl
