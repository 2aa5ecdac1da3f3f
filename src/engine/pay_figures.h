// Pay for a card's paid hours: an hourly rate, overtime past a number of hours
// at a factor, in exact integer money. Amounts are whole cents, each rounded
// once, half away from zero, from the exact product of hours, rate and factor;
// gross pay is the sum of the two rounded lines, so the lines add up on paper.
#pragma once

#include <array>
#include <cstddef>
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

// The pay fields the user types. Count is not a field: it sizes the tables.
// Rule is typed as a word ("weekly", "daily"); WorkdayGap (hours) is not a
// term but how the rows are grouped into workdays (workdays.h).
enum class PayField {
    Rate,
    OvertimeAfter,
    OvertimeFactor,
    Rule,
    DailyAfter,
    DailyDoubleAfter,
    ConsecutiveDay,
    WorkdayGap,
    Count
};
inline constexpr std::size_t kPayFieldCount = static_cast<std::size_t>(PayField::Count);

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
// A workday's thresholds and the gap between workdays are within a day; the
// consecutive workday is at most the card's 100 entries.
inline constexpr std::int64_t kMaxDailyHours = 24;
inline constexpr std::int64_t kMaxConsecutiveDay = 100;

// The words of the rule field, as stored.
inline constexpr std::string_view kRuleWeeklyWord = "weekly";
inline constexpr std::string_view kRuleDailyWord = "daily";

// Everything about a pay field but its caption (the form's table has that):
// how it is read, the term it sets, what an empty field means and where it is
// kept. A field is stored under the key <stem><storageSlot> of its section;
// a slot is never reused or renumbered, so saved terms are read by their own
// key whatever fields come and go. A new field takes the next free slot.
struct PayFieldInfo {
    PayField field;
    int decimals;           // the most a typed value takes, and its scale
    std::int64_t maxWhole;  // largest value in whole units
    bool atLeastOne;        // a factor: below 1 is refused
    // The term it sets; null where the term is not a number of PayTerms (the
    // rule, the consecutive day) or no term at all (the workday gap): the
    // form sets those by field.
    std::int64_t PayTerms::*term;
    // Empty means none (an empty rate hides the pay); else an empty field
    // takes the term's default in PayTerms, which is also shown when nothing
    // is stored unless the field starts empty.
    bool emptyIsNone;
    int storageSlot;
    // Shown empty until typed, its default a hint: the daily rule's fields,
    // so that terms stored before them read and write as they did.
    bool startsEmpty;
};

inline constexpr std::array<PayFieldInfo, kPayFieldCount> kPayFields{{
    {PayField::Rate, kRateDecimals, kMaxRateUnits, false, &PayTerms::rate, true, 1, false},
    {PayField::OvertimeAfter, kHoursDecimals, kMaxOvertimeAfterHours, false,
     &PayTerms::overtimeAfter, false, 2, false},
    {PayField::OvertimeFactor, kFactorDecimals, kMaxOvertimeFactor, true, &PayTerms::overtimeFactor,
     false, 3, false},
    {PayField::Rule, 0, 1, false, nullptr, false, 4, true},
    {PayField::DailyAfter, kHoursDecimals, kMaxDailyHours, false, &PayTerms::dailyAfter, false, 5,
     true},
    {PayField::DailyDoubleAfter, kHoursDecimals, kMaxDailyHours, false, &PayTerms::dailyDoubleAfter,
     false, 6, true},
    {PayField::ConsecutiveDay, 0, kMaxConsecutiveDay, true, nullptr, false, 7, true},
    {PayField::WorkdayGap, kHoursDecimals, kMaxDailyHours, false, nullptr, false, 8, true},
}};

// Each field has exactly one entry, in the enum's order, and the slots are
// 1 to N each once (a stored list is read up to its first missing key).
constexpr bool payFieldTableComplete() {
    for (std::size_t i = 0; i < kPayFields.size(); ++i) {
        if (static_cast<std::size_t>(kPayFields[i].field) != i) return false;
        int sameSlot = 0;
        for (const PayFieldInfo& other : kPayFields)
            if (other.storageSlot == kPayFields[i].storageSlot) ++sameSlot;
        if (sameSlot != 1 || kPayFields[i].storageSlot < 1 ||
            kPayFields[i].storageSlot > static_cast<int>(kPayFields.size()))
            return false;
    }
    return true;
}
static_assert(payFieldTableComplete(), "every pay field needs one entry in kPayFields, in order");

constexpr const PayFieldInfo& payFieldInfo(PayField f) {
    return kPayFields[static_cast<std::size_t>(f)];
}

// Reads a pay field as typed in the user's locale: the decimal point and the
// group separator are the locale's (UTF-8; the separator may be empty). The
// rule reads "weekly" as 0 and "daily" as 1, in any case; another word is
// NotANumber.
PayFieldResult readPayField(std::string_view text, PayField field,
                            std::string_view decimalPoint = ".",
                            std::string_view groupSeparator = ",");

}  // namespace hl
