// Test tables give clock formats and rounding modes by the numbers the
// settings store for them: 12, 24, 0 and 1, 4, 41.
#pragma once

#include <stdexcept>

#include "engine/hour_math.h"

namespace hl::test {

constexpr ClockFormat clockFormatOf(int stored) {
    switch (stored) {
        case 12:
            return ClockFormat::Twelve;
        case 24:
            return ClockFormat::TwentyFour;
        case 0:
            return ClockFormat::Decimal;
        default:
            throw std::invalid_argument("not a stored clock format");
    }
}

constexpr Rounding roundingOf(int stored) {
    switch (stored) {
        case 1:
            return Rounding::Minute;
        case 4:
            return Rounding::RowQuarter;
        case 41:
            return Rounding::TotalQuarter;
        default:
            throw std::invalid_argument("not a stored rounding");
    }
}

}  // namespace hl::test
