// The texts a card's cells hold: a punch as stored ("08:30a", "17:30",
// "  08.50") with its one parse/format pair, and the break row's texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hl {

// Columns 1 and 2 of a break row, and its "Deduct" or "  Add" kind.
inline constexpr std::string_view kBreakText = "Break";
inline constexpr std::string_view kBreakAddText = "  Add";
inline constexpr std::string_view kBreakDeductText = "Deduct";

struct StoredPunch {
    enum class Kind { Clock, Decimal };
    Kind kind = Kind::Clock;
    // Clock: the hour as written (0 to 23; 0 to 12 with a marker), the
    // minute, and 'a', 'p' or '\0' for none.
    int hour = 0;
    int minute = 0;
    char marker = '\0';
    // Decimal: a time of day from 0 to 24 hours, in hundredths.
    std::int64_t hundredths = 0;

    bool isClock() const { return kind == Kind::Clock; }
    // A clock punch in 24-hour reckoning: 12 with "a" is the hour after
    // midnight, 12 with "p" the hour after noon.
    int minutesAfterMidnight() const;
};

// "hh:mm" or "h:mm" with an optional trailing "a"/"p", or a decimal of at
// most two decimals (blanks around it allowed) from 0 to 24. Nothing else:
// a cell a foreign file holds may be anything.
std::optional<StoredPunch> parseStoredPunch(std::string_view cell);

// The stored form: "08:30a", "17:30", "  08.50".
std::string formatStoredPunch(const StoredPunch& punch);

}  // namespace hl
