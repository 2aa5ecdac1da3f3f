// Workdays and overtime over a whole card. A card has no date per row, so its
// rows are grouped into workdays from the punches; the daily rule then pays
// each workday's hours past its thresholds at the overtime and double rates.
#pragma once

#include <cstdint>
#include <vector>

#include "card_summary.h"
#include "pay_figures.h"

namespace hl {

// Six hours off the clock between two punch rows start a new workday.
inline constexpr int kDefaultWorkdayGapMinutes = 6 * 60;

struct Workday {
    int number = 0;                   // 1 for the card's first workday
    std::int64_t paidHundredths = 0;  // the paid hours of its rows
};

struct CardWorkdays {
    // Per row of the summary, in its order: the number of the row's workday,
    // 0 for an open row (an IN still waiting for its OUT counts nowhere).
    std::vector<int> rowWorkday;
    std::vector<Workday> days;  // in card order, numbered from 1
};

// Groups the rows of a summary into workdays. A punch row starts a new
// workday when its IN comes at least gapMinutes after the OUT of the punch
// row before it, both read as times of day and the gap forward within 24
// hours (an IN at 06:00 after an OUT at 22:00 is 8 hours later). A decimal
// punch is a time of day in hundredths of an hour and is read the same way.
// A break row, and a row the program cannot have written, belong to the
// workday of the row before them (the first workday when they come first).
// Empty for a summary that is not Ready.
CardWorkdays groupWorkdays(const CardSummary& summary, int gapMinutes);

// How the paid hours of workdays split under the daily rule, before weekly
// overtime: the hours are those of `days`, and `cardPaidHundredths` is the
// card's paid total. They differ only where the total is rounded on its own
// (the total-only quarter hour) or a stored total disagrees with the rows:
// the difference is counted with the last workday, so the lines add up to
// what the card pays.
PayFigures computeDailyPay(const std::vector<Workday>& days, std::int64_t cardPaidHundredths,
                           const PayTerms& terms);

// The pay of a card under its terms' rule: the weekly rule is computePay of
// the card's paid total; the daily rule groups the rows into workdays
// (gapMinutes as in groupWorkdays) and pays them with computeDailyPay.
// Zero figures for a summary that is not Ready.
PayFigures computeCardPay(const CardSummary& summary, const PayTerms& terms, int gapMinutes);

}  // namespace hl
