// The options panel's choices as tables: each clock format and rounding
// mode with its colour and its captions, so that the panel, the total's
// caption and start-up all take them from one place. What each stores is
// prefs::storedText's.
#pragma once

#include <cstddef>

#include "engine/hour_math.h"
#include "services.h"
#include "texts.h"

namespace hl::form {

struct ClockChoice {
    ClockFormat format;
    Colour colour;
    ShownText caption;  // in the punch entry frame
    ShownText help1;    // the panel's instructions, two paragraphs
    ShownText help2;
};

// In the enum's order, which is also the panel's order of the options.
inline constexpr ClockChoice kClockChoices[] = {
    {ClockFormat::Twelve, rgb(255, 255, 128), texts::kTwelveHourCaption, texts::kTwelveHourHelp1,
     texts::kTwelveHourHelp2},
    {ClockFormat::TwentyFour, rgb(128, 255, 255), texts::kTwentyFourHourCaption,
     texts::kTwentyFourHourHelp1, texts::kTwentyFourHourHelp2},
    {ClockFormat::Decimal, rgb(255, 128, 255), texts::kDecimalCaption, texts::kDecimalHelp1,
     texts::kDecimalHelp2},
};

struct RoundingChoice {
    Rounding rounding;
    Colour colour;
    ShownText caption;  // the total's rounding caption
};

inline constexpr RoundingChoice kRoundingChoices[] = {
    {Rounding::Minute, rgb(128, 128, 255), texts::kRoundMinuteCaption},
    {Rounding::RowQuarter, rgb(128, 255, 128), texts::kRoundRowQuarterCaption},
    {Rounding::TotalQuarter, rgb(255, 128, 128), texts::kRoundTotalQuarterCaption},
};

// A choice's place in its table and among the panel's options.
constexpr std::size_t optionIndex(ClockFormat f) { return static_cast<std::size_t>(f); }
constexpr std::size_t optionIndex(Rounding r) { return static_cast<std::size_t>(r); }

// Every format and mode has exactly one entry, at its own place.
template <typename Table>
constexpr bool oneEntryEach(const Table& table, std::size_t count) {
    if (std::size(table) != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if constexpr (requires { table[i].format; }) {
            if (optionIndex(table[i].format) != i) return false;
        } else {
            if (optionIndex(table[i].rounding) != i) return false;
        }
    }
    return true;
}
static_assert(oneEntryEach(kClockChoices, optionIndex(ClockFormat::Decimal) + 1));
static_assert(oneEntryEach(kRoundingChoices, optionIndex(Rounding::TotalQuarter) + 1));

constexpr const ClockChoice& choiceOf(ClockFormat f) { return kClockChoices[optionIndex(f)]; }
constexpr const RoundingChoice& choiceOf(Rounding r) { return kRoundingChoices[optionIndex(r)]; }

}  // namespace hl::form
