// Hour arithmetic: hours.minutes <-> decimal hours, quarter-hour rounding,
// a completed row's elapsed hours and the card's total.
#pragma once

#include <string>
#include <string_view>

#include "sheet.h"

namespace hl {

// Clock formats and rounding modes, as the settings store them.
enum : int { Clock12 = 12, Clock24 = 24, ClockDecimal = 0 };
enum : int { RoundMinute = 1, RoundRowQuarter = 4, RoundTotalQuarter = 41 };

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
std::string elapsedCellText(std::string_view punchIn, std::string_view punchOut, int clockFormat,
                            int rounding);

// Writes the elapsed hours into column 3 of the sheet's current row (the
// cursor moves to column 3) and returns the new total text.
std::string writeElapsed(Sheet& sheet, std::string_view punchIn, std::string_view punchOut,
                        int clockFormat, int rounding);

// The total of column 3 over rows 3 to 102 as "##.00", rounded once to the
// quarter hour in mode 41.
std::string totalHours(const Sheet& sheet, int rounding);

}  // namespace hl
