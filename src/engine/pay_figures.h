// Pay for a card's paid hours: an hourly rate, overtime past a number of hours
// at a factor, in exact integer money. Amounts are whole cents, each rounded
// once, half away from zero, from the exact product of hours, rate and factor;
// gross pay is the sum of the two rounded lines, so the lines add up on paper.
#pragma once

#include <cstdint>
#include <string_view>

namespace hl {

// Scales of the inputs: hours in hundredths (the card's own precision), rate
// and factor in ten-thousandths, so rates like 15.3750 and factors like 1.3333
// are taken exactly as typed.
inline constexpr int kHoursDecimals = 2;
inline constexpr int kRateDecimals = 4;
inline constexpr int kFactorDecimals = 4;

// Weekly: overtime past overtimeAfter hours on the card. Daily: also past
// dailyAfter hours in a workday (double time past dailyDoubleAfter), and on
// the consecutiveDay-th workday in a row (see workdays.h). Every overtime
// hour, daily or weekly, is paid at overtimeFactor; double time at twice the
// rate, or at the overtime factor when that is higher, so that an hour past
// dailyDoubleAfter never pays less than one before it.
enum class OvertimeRule { Weekly, Daily };

struct PayTerms {
    std::int64_t rate = 0;                 // money per hour, ten-thousandths
    std::int64_t overtimeAfter = 40'00;    // hours of the card at the plain rate, hundredths
    std::int64_t overtimeFactor = 1'5000;  // ten-thousandths
    OvertimeRule rule = OvertimeRule::Weekly;
    std::int64_t dailyAfter = 8'00;         // hours of a workday at the plain rate, hundredths
    std::int64_t dailyDoubleAfter = 12'00;  // hours of a workday before double time, hundredths
    int consecutiveDay = 7;  // the workday in a row that pays overtime from its start
};

struct PayFigures {
    std::int64_t regularHundredths = 0;  // hours at the plain rate
    std::int64_t overtimeHundredths = 0;
    std::int64_t doubleTimeHundredths = 0;  // at twice the rate (daily rule only)
    std::int64_t regularCents = 0;
    std::int64_t overtimeCents = 0;
    std::int64_t doubleTimeCents = 0;
    std::int64_t grossCents = 0;
};

// The card's paid total splits at overtimeAfter: up to it at the plain rate,
// the rest at rate x factor. A total below zero is all regular (and pays
// below zero: the summary's checks point that total out). Terms are those
// readPayField accepts.
PayFigures computePay(std::int64_t paidHundredths, const PayTerms& terms);

// The factor of a double-time hour, in ten-thousandths: 2, or the overtime
// factor when that is higher.
std::int64_t doubleTimeFactor(const PayTerms& terms);

// Prices hours already split into regular, overtime and double time: each
// line rounded once to cents, gross the sum of the lines.
PayFigures priceHours(std::int64_t regularHundredths, std::int64_t overtimeHundredths,
                      std::int64_t doubleTimeHundredths, const PayTerms& terms);

enum class PayField { Rate, OvertimeAfter, OvertimeFactor };

// Why a pay field is refused. Empty is not a refusal: an empty rate hides the
// pay lines, and the caller decides what an empty overtime field means.
enum class PayFieldCode {
    Ok,
    Empty,
    NotANumber,
    Negative,
    FactorBelowOne,
    TooLarge,        // above the field's largest value
    TooManyDecimals  // more decimals than the field takes
};

struct PayFieldResult {
    PayFieldCode code = PayFieldCode::Empty;
    std::int64_t value = 0;  // when Ok, in the field's scale (see PayTerms)
};

// Largest values: a rate of 10,000,000 per hour (any currency's wage fits),
// overtime after at most 2400 hours (a full card of 100 rows of 24 hours), a
// factor of at most 10.
inline constexpr std::int64_t kMaxRateUnits = 10'000'000;
inline constexpr std::int64_t kMaxOvertimeAfterHours = 2400;
inline constexpr std::int64_t kMaxOvertimeFactor = 10;

// Reads a pay field as typed in the user's locale: the decimal point and the
// group separator are the locale's (UTF-8; the separator may be empty).
PayFieldResult readPayField(std::string_view text, PayField field,
                            std::string_view decimalPoint = ".",
                            std::string_view groupSeparator = ",");

}  // namespace hl
