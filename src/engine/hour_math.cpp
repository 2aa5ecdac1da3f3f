/*
 * Turns punches into hours, using doubles and formatted text: hours.minutes and decimal-hour
 * conversions, quarter-hour rounding, a completed row's elapsed-cell text, and the card total.
 * writeElapsed links them by writing elapsedCellText into the current row and then returning
 * totalHours, so the returned total already counts the new cell. Quarter-hour rounding happens
 * either per row in elapsedCellText or once on the sum in totalHours, as the Rounding mode
 * chooses.
 */
#include "hour_math.h"

#include <cmath>

#include "number_format.h"
#include "stored_punch.h"

namespace hl {

double toDecimalHours(double x) {
    const double whole = std::trunc(x);
    return whole + 1.66666666 * (x - whole);
}

double toDecimalHours(std::string_view x) { return toDecimalHours(leadingNumber(x)); }

double toHoursMinutes(double z) {
    const double whole = std::trunc(z);
    return whole + 0.6 * (z - whole);
}

std::string roundToQuarterHour(double x) {
    const std::string s = formatNumber(toHoursMinutes(x), "#0.00");
    const auto p = s.find('.');
    // The slice keeps the point, so "8.30" reads its hour from "8.".
    long h = std::lround(leadingNumber(s.substr(0, p + 1)));
    long m = std::lround(leadingNumber(s.substr(p + 1)));
    // 8.5 hours becomes "8.30", so m is 30 and stays 30; "8.30" converts back to 8.4999..., which
    // formats as "08.50". Minutes 53 to 59 roll over to the next hour.
    if (m <= 7) {
        m = 0;
    } else if (m <= 22) {
        m = 15;
    } else if (m <= 37) {
        m = 30;
    } else if (m <= 52) {
        m = 45;
    } else {
        m = 0;
        h += 1;
    }
    // "8.15" but "8.0" and "8.30": the minutes are written as plain digits.
    const std::string hm = std::to_string(h) + "." + std::to_string(m);
    return formatNumber(toDecimalHours(hm), "00.00");
}

double punchHoursMinutes(std::string_view punch) {
    if (const auto p = parseStoredPunch(punch); p && p->isClock()) {
        const int m = p->minutesAfterMidnight();
        // The minutes become two decimal digits: 17:30 gives 17 + 30 / 100.0 = 17.30.
        return m / 60 + (m % 60) / 100.0;
    }
    // A text the entry never stores (a damaged recovery file): its leading numbers.
    const auto colon = punch.find(':');
    // A text with no colon counts as hour 0.
    if (colon == std::string_view::npos) return 0;
    int hour = static_cast<int>(leadingNumber(punch.substr(0, colon)));
    const int minute = static_cast<int>(leadingNumber(punch.substr(colon + 1, 2)));
    const char marker = punch.empty() ? '\0' : punch.back();
    // 12 with a is midnight (0); 1 with p is 13; 12 with p stays 12.
    if (marker == 'a' && hour == 12) hour = 0;
    if (marker == 'p' && hour != 12) hour += 12;
    return hour + minute / 100.0;
}

std::string elapsedCellText(std::string_view punchIn, std::string_view punchOut,
                            ClockFormat clockFormat, Rounding rounding) {
    double in = 0;
    double out = 0;
    if (clockFormat == ClockFormat::Decimal) {
        in = leadingNumber(punchIn);
        out = leadingNumber(punchOut);
    } else {
        // Through the "hh.mm" text, so that the minutes are exact decimals.
        in = toDecimalHours(formatNumber(punchHoursMinutes(punchIn), "00.00"));
        out = toDecimalHours(formatNumber(punchHoursMinutes(punchOut), "00.00"));
    }
    double d = out - in;
    // Equal IN and OUT give a full 24-hour day, never zero.
    if (d == 0) d = 24;
    // A negative difference means the row crossed midnight: IN 22:00, OUT 06:00 gives -16, then 23
    // + (1 - 16) = 8; in decimal format, 24 - 16 = 8.
    if (d < 0) {
        d = 0 - d;
        d = clockFormat == ClockFormat::Decimal ? 24 - d : 23 + (1 - d);
    }
    std::string e = formatNumber(d, "00.00");
    if (rounding == Rounding::RowQuarter) e = roundToQuarterHour(leadingNumber(e));
    // "08.50" is written as 13 spaces then "8.50"; "12.00" keeps its two digits after 11 spaces.
    if (!e.empty() && e.front() == '0') return std::string(13, ' ') + e.substr(1);
    return std::string(11, ' ') + e;
}

std::string writeElapsed(Sheet& sheet, std::string_view punchIn, std::string_view punchOut,
                         ClockFormat clockFormat, Rounding rounding) {
    // The column moves first because the text goes into the current row's cell at the cursor.
    sheet.cursorCol = Sheet::ElapsedCol;
    sheet.setCurrentText(elapsedCellText(punchIn, punchOut, clockFormat, rounding));
    return totalHours(sheet, rounding);
}

// Blank or non-numeric elapsed cells add 0, and the "##.00" pattern writes a zero total as ".00"
// and half an hour as ".50".
std::string totalHours(const Sheet& sheet, Rounding rounding) {
    double total = 0;
    for (int r = Sheet::FirstEntryRow; r <= Sheet::LastEntryRow; ++r)
        total += leadingNumber(sheet.cellText(r, Sheet::ElapsedCol));
    if (rounding == Rounding::TotalQuarter) total = leadingNumber(roundToQuarterHour(total));
    return formatNumber(total, "##.00");
}

}  // namespace hl
