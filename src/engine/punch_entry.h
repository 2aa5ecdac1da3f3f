// Punch grammars: the 12/24-hour normaliser, the decimal grammar and the
// keypad translation of the entry boxes. Results only; the form shows the
// messages and plays the cues.
#pragma once

#include <string>
#include <string_view>

#include "hour_math.h"

namespace hl {

// Why a punch was refused. NoAmPm is the 12-hour "no marker" refusal on either side;
// the form chooses the IN or the OUT wording.
enum class PunchCode {
    Accepted,
    NotValid,
    NoAmPm,
    AmPmIn24Hour,
    NotTwelveHour,
    NoDecimalPoint,
    NotDecimalTime,
    PointOnly
};

struct PunchResult {
    PunchCode code = PunchCode::NotValid;
    std::string text;  // the text to store in the cell when accepted, else empty

    bool accepted() const { return code == PunchCode::Accepted; }
};

// A typed 12- or 24-hour punch checked and brought to its stored form
// ("8a" -> "08:00a", "1730" -> "17:30"). Only ClockFormat::Twelve takes the
// 12-hour rules; any other format gets the 24-hour ones. isIn names the side; both sides follow
// the same rules (an "a" that is not the last character is no marker).
PunchResult normaliseTwelve24(std::string_view typed, ClockFormat clockFormat, bool isIn);

// First decimal check on its own: "", "0" and "00:00" are no punch (NotValid).
bool decimalIsBlank(std::string_view typed);

// The whole decimal grammar, the blank check included: "8.5" -> "  08.50".
PunchResult decimalGrammar(std::string_view typed);

// KeyPress of the entry boxes: "/" -> "a", "*" -> "p", "+" -> ":"; Enter (13)
// gives 0, meaning the key is swallowed; everything else passes.
char translateKeyPress(char c);

}  // namespace hl
