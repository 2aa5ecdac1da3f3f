#include "workdays.h"

#include <algorithm>
#include <optional>

#include "stored_punch.h"

namespace hl {

namespace {

constexpr std::int64_t kDayTenths = 24 * 60 * 10;

// A punch as a time of day in tenths of a minute: a clock punch's minutes,
// a decimal punch's hundredths of an hour (0.6 minute each). Both are exact.
std::optional<std::int64_t> timeOfDayTenths(std::string_view cell) {
    const auto p = parseStoredPunch(cell);
    if (!p) return std::nullopt;
    if (p->isClock()) return std::int64_t{p->minutesAfterMidnight()} * 10;
    return p->hundredths * 6;
}

}  // namespace

CardWorkdays groupWorkdays(const CardSummary& summary, int gapMinutes) {
    CardWorkdays result;
    if (summary.status != SummaryStatus::Ready) return result;
    result.rowWorkday.reserve(summary.rows.size());
    const std::int64_t gapTenths = std::int64_t{gapMinutes} * 10;
    int current = 0;
    std::optional<std::int64_t> lastOut;  // of the punch row before, when it has one
    for (const SummaryRow& row : summary.rows) {
        if (row.kind == RowKind::Open) {
            result.rowWorkday.push_back(0);
            continue;
        }
        if (row.kind == RowKind::Punch) {
            const auto in = timeOfDayTenths(row.in);
            if (current == 0) {
                current = 1;
            } else if (lastOut && in) {
                // Read forward: an IN earlier in the day than the OUT is the next day's.
                std::int64_t gap = (*in - *lastOut) % kDayTenths;
                if (gap < 0) gap += kDayTenths;
                if (gap >= gapTenths) ++current;
            }
            lastOut = timeOfDayTenths(row.out);
        } else if (current == 0) {
            current = 1;  // a break before any punch: the first workday's
        }
        if (static_cast<int>(result.days.size()) < current) result.days.push_back({current, 0});
        result.days.back().paidHundredths += row.paidHundredths;
        result.rowWorkday.push_back(current);
    }
    return result;
}

PayFigures computeDailyPay(const std::vector<Workday>& days, std::int64_t cardPaidHundredths,
                           const PayTerms& terms) {
    const std::int64_t after = std::max<std::int64_t>(terms.dailyAfter, 0);
    const std::int64_t doubleAfter = std::max(terms.dailyDoubleAfter, after);

    std::int64_t rowsTotal = 0;
    for (const Workday& d : days) rowsTotal += d.paidHundredths;

    std::int64_t regular = 0;
    std::int64_t overtime = 0;
    std::int64_t doubleTime = 0;
    const std::size_t count = days.empty() ? 1 : days.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::int64_t hours = days.empty() ? 0 : days[i].paidHundredths;
        // The total's own rounding goes with the last workday.
        if (i + 1 == count) hours += cardPaidHundredths - rowsTotal;
        const bool consecutive = static_cast<std::int64_t>(i) + 1 >= terms.consecutiveDay;
        if (hours <= 0) {
            regular += hours;  // a day below zero pays below zero, at the plain rate
        } else if (consecutive) {
            overtime += std::min(hours, after);
            doubleTime += std::max<std::int64_t>(hours - after, 0);
        } else {
            regular += std::min(hours, after);
            overtime += std::clamp<std::int64_t>(hours - after, 0, doubleAfter - after);
            doubleTime += std::max<std::int64_t>(hours - doubleAfter, 0);
        }
    }
    // Weekly overtime counts only the hours still at the plain rate.
    if (regular > terms.overtimeAfter) {
        overtime += regular - terms.overtimeAfter;
        regular = terms.overtimeAfter;
    }
    return priceHours(regular, overtime, doubleTime, terms);
}

PayFigures computeCardPay(const CardSummary& summary, const PayTerms& terms, int gapMinutes) {
    if (summary.status != SummaryStatus::Ready) return {};
    if (terms.rule == OvertimeRule::Weekly) return computePay(summary.totals.paidHundredths, terms);
    return computeDailyPay(groupWorkdays(summary, gapMinutes).days, summary.totals.paidHundredths,
                           terms);
}

}  // namespace hl
