// The card summary: every filled row with what the card pays for it and what
// its punches truly span, the totals, the rounding difference between them,
// and checks that point at rows worth a second look. Reads the sheet only.
//
// Amounts are whole numbers, never binary fractions. Paid hours are the
// Elapsed cells' hundredths of an hour; worked time is in tenths of a minute,
// because a hundredth of an hour is 0.6 minute: every amount on a card, paid or
// worked, is a whole number of tenths, so differences and sums are exact.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hour_math.h"
#include "sheet.h"

namespace hl {

enum class RowKind {
    Punch,           // an IN and an OUT punch in one clock format
    BreakAddition,   // kBreakText, kBreakAddText
    BreakDeduction,  // kBreakText, kBreakDeductText
    Open,            // an IN still waiting for its OUT: listed, counted nowhere
    Unreadable,      // cells the program never writes (a file made elsewhere)
};

struct SummaryRow {
    int entry = 0;  // the entry number of column 0: row 3 is entry 1
    RowKind kind = RowKind::Punch;
    std::string in;  // the IN and OUT cells as on the card
    std::string out;
    std::string paidText;  // the Elapsed cell without its padding ("8.33"); empty when open
    std::int64_t paidHundredths = 0;  // hours paid, as the Elapsed cell shows them
    std::int64_t exactTenths = 0;     // worked time in tenths of a minute
    // Paid minus worked, in tenths of a minute: positive means paid more.
    std::int64_t roundingTenths() const { return paidHundredths * 6 - exactTenths; }
};

enum class CheckKind {
    FullDayFromEqualPunches,  // equal IN and OUT: 24.00 hours, usually a typo
    LongerThanMaximum,        // a row longer than the maximum row length
    OutJustBeforeIn,          // OUT a minute before IN: 23.98 hours or more
    NegativeTotal,            // the card's total is below zero (entry 0)
    UnreadableRow,            // a row the program cannot have written (a foreign file);
                              // its worked time is taken as what it pays
};

struct CheckFinding {
    CheckKind kind = CheckKind::LongerThanMaximum;
    int entry = 0;  // the row's entry number; 0 for the card as a whole
    bool operator==(const CheckFinding&) const = default;
};

enum class SummaryStatus {
    Ready,
    // The total text does not read as a number: the row editor is open (the
    // total box shows "XXXX") or a foreign file's total. No figures then.
    TotalNotANumber,
};

enum class RoundingVerdict { PaidMore, PaidLess, Even };

struct SummaryTotals {
    std::string paidText;  // the total as the total box shows it (".00", "12.50")
    // That total in hundredths of an hour; in h:mm, hoursMinutesText(paidHundredths * 6).
    std::int64_t paidHundredths = 0;
    std::int64_t exactTenths = 0;  // the worked time of all counted rows
    // Paid minus worked over the card, in tenths of a minute; includes the
    // rounding of the total itself in the total-only quarter-hour mode.
    std::int64_t roundingTenths() const { return paidHundredths * 6 - exactTenths; }
    RoundingVerdict verdict() const;
};

struct CardSummary {
    SummaryStatus status = SummaryStatus::Ready;
    std::vector<SummaryRow> rows;  // filled rows in card order; empty unless Ready
    SummaryTotals totals;
    std::vector<CheckFinding> checks;  // in row order, the total's last
};

struct SummaryOptions {
    // The card's rounding mode: the total is worked out under it when no
    // total text is given.
    Rounding rounding = Rounding::Minute;
    // The total exactly as the total box shows it (or as a card file stored it
    // in its spare row). None or blank: worked out from the rows, as the box
    // would.
    std::optional<std::string_view> shownTotal;
    // Rows longer than this are pointed out.
    int maxRowMinutes = 16 * 60;
};

// The summary of rows 3 to 102. A row counts as filled when any of its three
// cells holds text; an empty row (one inserted and not yet filled) is skipped.
// Each row's punch format is told by its texts: "hh:mm" with or without the
// a/p mark is a clock punch, a plain number a decimal one; the clock format
// setting is not needed.
CardSummary summarizeCard(const Sheet& sheet, const SummaryOptions& options = {});

// Worked time as h:mm, to the nearest whole minute (half a minute away from
// zero): 4998 tenths give "8:20", -200 give "-0:20".
std::string hoursMinutesText(std::int64_t tenths);

// Minutes with a decimal only when they are not whole: "510", "19.8", "-0.2".
std::string minutesText(std::int64_t tenths);

// Hundredths of an hour as a plain number with two decimals: "8.50", "0.00", "-0.33".
std::string hoursText(std::int64_t hundredths);

}  // namespace hl
