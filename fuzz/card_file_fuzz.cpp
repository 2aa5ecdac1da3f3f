// The .hlc reader on arbitrary bytes. A card it accepts must write back to
// bytes that read as the same cells: nothing read from a file may be lost or
// changed by the next save. Every card read is also summed up, priced and
// exported: whatever its cells hold, the summary's figures must add up and
// the export must be well-formed CSV.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "documents/card_csv.h"
#include "documents/card_file.h"
#include "documents/csv_writer.h"
#include "engine/card_summary.h"
#include "engine/pay_figures.h"
#include "engine/sheet.h"
#include "engine/workdays.h"

namespace {

void checkSummary(const hl::Sheet& sheet, const hl::SummaryOptions& options) {
    const hl::CardSummary summary = hl::summarizeCard(sheet, options);
    if (summary.status != hl::SummaryStatus::Ready) {
        if (!summary.rows.empty() || !summary.checks.empty()) __builtin_trap();
        if (hl::docs::cardCsv(sheet, summary)) __builtin_trap();
        return;
    }
    std::int64_t exact = 0;
    int lastEntry = 0;
    for (const hl::SummaryRow& row : summary.rows) {
        if (row.entry <= lastEntry || row.entry > 100) __builtin_trap();
        lastEntry = row.entry;
        if (row.kind == hl::RowKind::Open) {
            if (row.paidHundredths != 0 || row.exactTenths != 0) __builtin_trap();
            continue;
        }
        if (row.kind == hl::RowKind::Unreadable && row.roundingTenths() != 0) __builtin_trap();
        exact += row.exactTenths;
    }
    if (exact != summary.totals.exactTenths) __builtin_trap();
    for (const hl::CheckFinding& f : summary.checks)
        if (f.entry < 0 || f.entry > 100) __builtin_trap();
    (void)hl::hoursMinutesText(summary.totals.roundingTenths());

    // The largest terms the pay fields take.
    hl::PayTerms terms;
    terms.rate = hl::kMaxRateUnits * 10'000;
    terms.overtimeAfter = 0;
    terms.overtimeFactor = hl::kMaxOvertimeFactor * 10'000;
    const hl::PayFigures pay = hl::computePay(summary.totals.paidHundredths, terms);
    if (pay.grossCents != pay.regularCents + pay.overtimeCents) __builtin_trap();

    // Workdays hold every counted row once, numbered in card order; the
    // daily rule's lines add up to the card's total, none below zero but
    // the regular one.
    std::int64_t counted = 0;
    for (const hl::SummaryRow& row : summary.rows)
        if (row.kind != hl::RowKind::Open) counted += row.paidHundredths;
    terms.rule = hl::OvertimeRule::Daily;
    terms.dailyAfter = 0;
    terms.consecutiveDay = 3;
    for (const int gap : {0, hl::kDefaultWorkdayGapMinutes, 24 * 60}) {
        const hl::CardWorkdays w = hl::groupWorkdays(summary, gap);
        if (w.rowWorkday.size() != summary.rows.size()) __builtin_trap();
        int last = 0;
        for (std::size_t i = 0; i < w.rowWorkday.size(); ++i) {
            const int day = w.rowWorkday[i];
            if ((day == 0) != (summary.rows[i].kind == hl::RowKind::Open)) __builtin_trap();
            if (day != 0 && (day < last || day > last + 1)) __builtin_trap();
            if (day != 0) last = day;
        }
        if (w.days.size() != static_cast<std::size_t>(last)) __builtin_trap();
        std::int64_t inDays = 0;
        for (std::size_t i = 0; i < w.days.size(); ++i) {
            if (w.days[i].number != static_cast<int>(i) + 1) __builtin_trap();
            inDays += w.days[i].paidHundredths;
        }
        if (inDays != counted) __builtin_trap();
        const hl::PayFigures daily = hl::computeCardPay(summary, terms, gap);
        if (daily.regularHundredths + daily.overtimeHundredths + daily.doubleTimeHundredths !=
                summary.totals.paidHundredths ||
            daily.overtimeHundredths < 0 || daily.doubleTimeHundredths < 0 ||
            daily.grossCents != daily.regularCents + daily.overtimeCents + daily.doubleTimeCents)
            __builtin_trap();
    }

    const std::optional<std::string> csv = hl::docs::cardCsv(sheet, summary);
    if (!csv || !csv->starts_with(hl::docs::kUtf8Bom) || !csv->ends_with("\r\n")) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const hl::docs::DecodeResult read = hl::docs::decodeCard(bytes);
    if (!read.ok) {
        if (!read.cells.empty() || read.reason.isEmpty()) __builtin_trap();
        return 0;
    }
    if (read.cells.size() != static_cast<std::size_t>(hl::docs::CardRows)) __builtin_trap();
    const hl::docs::EncodeResult written = hl::docs::encodeCard(read.cells);
    if (!written.ok) __builtin_trap();
    const hl::docs::DecodeResult again = hl::docs::decodeCard(written.bytes);
    if (!again.ok || again.cells != read.cells) __builtin_trap();

    hl::Sheet sheet;
    sheet.load(read.cells);
    // As an opened card shows it (the stored total), and as each rounding
    // mode would work the total out.
    hl::SummaryOptions stored;
    const std::string& storedTotal = sheet.cellText(hl::Sheet::SpareRow, 3);
    stored.shownTotal = storedTotal;
    checkSummary(sheet, stored);
    for (const hl::Rounding mode :
         {hl::Rounding::Minute, hl::Rounding::RowQuarter, hl::Rounding::TotalQuarter}) {
        hl::SummaryOptions recomputed;
        recomputed.rounding = mode;
        checkSummary(sheet, recomputed);
    }
    return 0;
}
