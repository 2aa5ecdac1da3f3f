// Hour arithmetic: hours.minutes <-> decimal hours, quarter-hour rounding,
// a completed row's elapsed hours and the card's total.
#pragma once

#include <string>
#include <string_view>

#include "sheet.h"

namespace hl {

// How punches are typed and stored: "08:30a", "17:30" or "  08.50".
enum class ClockFormat { Twelve, TwentyFour, Decimal };
// To the minute, each row to the quarter hour, or only the total to the quarter hour.
enum class Rounding { Minute, RowQuarter, TotalQuarter };

// Fix(x) + 1.66666666 x (x - Fix(x)): the factor is that decimal, not 5/3.
double toDecimalHours(double x);
double toDecimalHours(std::string_view x);
// Fix(z) + 0.6 x (z - Fix(z)).
double toHoursMinutes(double z);

// x in decimal hours rounded to the nearest quarter hour, as "00.00" text.
std::string roundToQuarterHour(double x);

// A stored 12- or 24-hour punch as hours.minutes in 24-hour reckoning ("17:30" -> 17.30,
// "12:00a" -> 0.00). The punch is one the entry accepted.
double punchHoursMinutes(std::string_view punch);

// The elapsed-hours cell text for a completed row (11 or 13 leading spaces).
std::string elapsedCellText(std::string_view punchIn, std::string_view punchOut,
                            ClockFormat clockFormat, Rounding rounding);

// Writes the elapsed hours into the elapsed column of the sheet's current row
// (the cursor moves there) and returns the new total text.
std::string writeElapsed(Sheet& sheet, std::string_view punchIn, std::string_view punchOut,
                         ClockFormat clockFormat, Rounding rounding);

// The total of the elapsed column over rows 3 to 102 as "##.00", rounded once
// to the quarter hour when only the total is.
std::string totalHours(const Sheet& sheet, Rounding rounding);

}  // namespace hl
