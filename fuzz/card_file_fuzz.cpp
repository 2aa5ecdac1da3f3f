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
