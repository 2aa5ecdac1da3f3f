// The options panel's choices as tables: each clock format and rounding
// mode with what it stores, its colour and its captions, so that the panel,
// the total's caption and start-up all take them from one place.
#pragma once

#include "services.h"
#include "texts.h"

namespace hl::form {

struct ClockChoice {
    int value;  // as stored: 12, 24 or 0 (decimal)
    Colour colour;
    ShownText caption;  // in the punch entry frame
    ShownText help1;    // the panel's instructions, two paragraphs
    ShownText help2;
};

inline constexpr ClockChoice kClockChoices[] = {
    {12, rgb(255, 255, 128), texts::kTwelveHourCaption, texts::kTwelveHourHelp1,
     texts::kTwelveHourHelp2},
    {24, rgb(128, 255, 255), texts::kTwentyFourHourCaption, texts::kTwentyFourHourHelp1,
     texts::kTwentyFourHourHelp2},
    {0, rgb(255, 128, 255), texts::kDecimalCaption, texts::kDecimalHelp1, texts::kDecimalHelp2},
};

// Rounding options are numbered 1 to 3 in this order.
struct RoundingChoice {
    const char* stored;  // "1" to the minute, "4" each row, "41" the total to the quarter hour
    Colour colour;
    ShownText caption;  // the total's rounding caption
};

inline constexpr RoundingChoice kRoundingChoices[] = {
    {"1", rgb(128, 128, 255), texts::kRoundMinuteCaption},
    {"4", rgb(128, 255, 128), texts::kRoundRowQuarterCaption},
    {"41", rgb(255, 128, 128), texts::kRoundTotalQuarterCaption},
};

}  // namespace hl::form
