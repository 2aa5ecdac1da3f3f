#include "card_summary.h"

#include <cstdlib>

#include "fixed_decimal.h"
#include "stored_punch.h"

namespace hl {

namespace {

constexpr std::int64_t kDayMinutes = 24 * 60;
constexpr std::int64_t kDayHundredths = 2400;
// 23.98 hours: the least a row can show when its OUT lies a minute before its IN.
constexpr std::int64_t kJustUnderDayTenths = 2398 * 6;

const std::string& cellOf(const Sheet& sheet, int row, int col) {
    return sheet.cellText(row, col);
}

std::string_view trimmed(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// A stored clock punch as minutes after midnight in 24-hour reckoning.
std::optional<std::int64_t> clockMinutes(std::string_view t) {
    const auto p = parseStoredPunch(t);
    if (!p || !p->isClock()) return std::nullopt;
    return p->minutesAfterMidnight();
}

// A stored decimal punch, "  08.50", in hundredths.
std::optional<std::int64_t> decimalHundredths(std::string_view t) {
    const auto p = parseStoredPunch(t);
    if (!p || p->isClock()) return std::nullopt;
    return p->hundredths;
}

struct PunchSpan {
    std::int64_t tenths = 0;  // worked time, overnight as the card counts it
    bool equal = false;       // IN and OUT at the same time: a full day
};

// The span of a punch row as the card counts it: OUT before IN runs past
// midnight, equal punches make a full day.
std::optional<PunchSpan> punchSpan(std::string_view in, std::string_view out) {
    const auto clockIn = clockMinutes(in);
    const auto clockOut = clockMinutes(out);
    if (clockIn && clockOut) {
        std::int64_t d = *clockOut - *clockIn;
        if (d <= 0) d += kDayMinutes;
        return PunchSpan{d * 10, *clockOut == *clockIn};
    }
    const auto decIn = decimalHundredths(in);
    const auto decOut = decimalHundredths(out);
    if (decIn && decOut) {
        std::int64_t d = *decOut - *decIn;
        if (d <= 0) d += kDayHundredths;
        return PunchSpan{d * 6, *decOut == *decIn};
    }
    return std::nullopt;
}

// The Elapsed cell as hundredths when it is a clean number the program could
// have written.
std::optional<std::int64_t> elapsedHundredths(std::string_view cell) {
    const FixedReading r = readLeadingFixed(cell, 2);
    if (!r.hasNumber || !r.wholeText || !r.inRange || r.decimals > 2) return std::nullopt;
    return r.value;
}

// What the total counts for a cell it cannot make sense of: its leading number.
std::int64_t countedHundredths(std::string_view cell) {
    const FixedReading r = readLeadingFixed(cell, 2);
    return r.inRange ? r.value : 0;
}

// Fills kind, paid and exact of a filled row; adds the row's findings.
void readRow(SummaryRow& row, std::string_view elapsed, const SummaryOptions& options,
             std::vector<CheckFinding>& checks) {
    const auto unreadable = [&] {
        row.kind = RowKind::Unreadable;
        row.paidHundredths = countedHundredths(elapsed);
        row.exactTenths = row.paidHundredths * 6;
        checks.push_back({CheckKind::UnreadableRow, row.entry});
    };

    if (row.in == kBreakText) {
        const auto paid = elapsedHundredths(elapsed);
        const bool add = row.out == kBreakAddText;
        const bool deduct = row.out == kBreakDeductText;
        if (!paid || (!add && !deduct) || (add && *paid < 0) || (deduct && *paid > 0))
            return unreadable();
        row.kind = add ? RowKind::BreakAddition : RowKind::BreakDeduction;
        row.paidHundredths = *paid;
        // A break's worked time is its nearest whole minute: 0.17 hours is 10.
        row.exactTenths = divideRounded(*paid * 6, 10) * 10;
    } else if (row.out.empty() && elapsed.empty()) {
        row.kind = RowKind::Open;
        return;
    } else {
        const auto span = punchSpan(row.in, row.out);
        const auto paid = elapsedHundredths(elapsed);
        if (!span || !paid) return unreadable();
        row.kind = RowKind::Punch;
        row.paidHundredths = *paid;
        row.exactTenths = span->tenths;
        if (span->equal) {
            checks.push_back({CheckKind::FullDayFromEqualPunches, row.entry});
            return;
        }
        if (span->tenths >= kJustUnderDayTenths) {
            checks.push_back({CheckKind::OutJustBeforeIn, row.entry});
            return;
        }
    }
    // The more pointed findings above already tell why such a row is long.
    if (std::llabs(row.exactTenths) > static_cast<std::int64_t>(options.maxRowMinutes) * 10)
        checks.push_back({CheckKind::LongerThanMaximum, row.entry});
}

}  // namespace

RoundingVerdict SummaryTotals::verdict() const {
    const std::int64_t d = roundingTenths();
    if (d > 0) return RoundingVerdict::PaidMore;
    if (d < 0) return RoundingVerdict::PaidLess;
    return RoundingVerdict::Even;
}

CardSummary summarizeCard(const Sheet& sheet, const SummaryOptions& options) {
    CardSummary summary;

    std::string totalText;
    if (options.shownTotal && !trimmed(*options.shownTotal).empty())
        totalText = trimmed(*options.shownTotal);
    else
        totalText = totalHours(sheet, options.rounding);
    const FixedReading total = readLeadingFixed(totalText, 2);
    if (!total.hasNumber || !total.wholeText || !total.inRange) {
        summary.status = SummaryStatus::TotalNotANumber;
        return summary;
    }
    summary.totals.paidText = std::move(totalText);
    summary.totals.paidHundredths = total.value;

    summary.rows.reserve(Sheet::LastEntryRow - Sheet::FirstEntryRow + 1);
    for (int r = Sheet::FirstEntryRow; r <= Sheet::LastEntryRow; ++r) {
        const std::string& in = cellOf(sheet, r, Sheet::InCol);
        const std::string& out = cellOf(sheet, r, Sheet::OutCol);
        const std::string& elapsed = cellOf(sheet, r, Sheet::ElapsedCol);
        if (in.empty() && out.empty() && elapsed.empty()) continue;
        SummaryRow& row = summary.rows.emplace_back();
        row.entry = r - Sheet::FirstEntryRow + 1;
        row.in = in;
        row.out = out;
        row.paidText = trimmed(elapsed);
        readRow(row, elapsed, options, summary.checks);
        if (row.kind != RowKind::Open) summary.totals.exactTenths += row.exactTenths;
    }
    if (summary.totals.paidHundredths < 0) summary.checks.push_back({CheckKind::NegativeTotal, 0});
    return summary;
}

std::string hoursMinutesText(std::int64_t tenths) {
    const std::int64_t minutes = divideRounded(tenths, 10);
    const std::int64_t m = minutes < 0 ? -minutes : minutes;
    std::string text = minutes < 0 ? "-" : "";
    text += std::to_string(m / 60);
    text += ':';
    if (m % 60 < 10) text += '0';
    text += std::to_string(m % 60);
    return text;
}

std::string minutesText(std::int64_t tenths) {
    if (tenths % 10 == 0) return std::to_string(tenths / 10);
    const std::int64_t t = tenths < 0 ? -tenths : tenths;
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(t / 10);
    text += '.';
    text += static_cast<char>('0' + t % 10);
    return text;
}

std::string hoursText(std::int64_t hundredths) {
    const std::int64_t h = hundredths < 0 ? -hundredths : hundredths;
    std::string text = hundredths < 0 ? "-" : "";
    text += std::to_string(h / 100);
    text += '.';
    if (h % 100 < 10) text += '0';
    text += std::to_string(h % 100);
    return text;
}

}  // namespace hl
