// Decimal texts read exactly into whole counts of a fixed unit (hundredths of
// an hour, ten-thousandths of money), and integer division that rounds half
// away from zero. The card summary and the pay figures never go through binary
// fractions, so 0.1 + 0.2 hours is 0.30 and a cent is never lost.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace hl {

// The largest magnitude a fixed-point reader accepts, in whole units of the
// number (hours, money): beyond it a text is out of range. Keeps every sum
// and product of the summary and the pay figures far inside 64 bits.
inline constexpr std::int64_t kMaxWholeUnits = 10'000'000;

struct FixedReading {
    bool hasNumber = false;  // digits were found
    bool inRange = true;     // the magnitude is at most kMaxWholeUnits
    bool wholeText = false;  // nothing but blanks follows the number
    bool negative = false;
    int decimals = 0;        // decimal digits as written
    std::int64_t value = 0;  // in units of 10^-scale, rounded half away from zero
};

// A cell read as the total does: blanks skipped, an optional minus sign,
// digits with at most one ".", up to the first other character; no digits
// read as 0. The value is rounded to `scale` decimals.
FixedReading readLeadingFixed(std::string_view text, int scale);

// A typed number: blanks around it, an optional minus sign, digits with at
// most one decimal point (the locale's), and in the integer part the locale's
// group separator between groups of three ("1,250.50"). `groupSeparator` may
// be empty. The value is rounded to `scale` decimals; `decimals` tells how many
// were typed. hasNumber is false for anything else.
FixedReading readTypedFixed(std::string_view text, int scale, std::string_view decimalPoint,
                            std::string_view groupSeparator);

// n / d rounded half away from zero; d > 0.
std::int64_t divideRounded(std::int64_t n, std::int64_t d);

}  // namespace hl
