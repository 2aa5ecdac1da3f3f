// Figures for the hour arithmetic: one row, a full card's total and a full
// card's summary.
#include <benchmark/benchmark.h>

#include "engine/card_summary.h"
#include "engine/hour_math.h"
#include "engine/pay_figures.h"
#include "support/full_card.h"

namespace {

void BM_WriteElapsed(benchmark::State& state) {
    hl::Sheet sheet;
    sheet.cursorRow = 3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hl::writeElapsed(
            sheet, "08:07", "16:52", hl::ClockFormat::TwentyFour, hl::Rounding::RowQuarter));
    }
}
BENCHMARK(BM_WriteElapsed);

void BM_TotalHoursFullCard(benchmark::State& state) {
    hl::Sheet sheet;
    for (int r = 3; r <= 102; ++r) sheet.setCellText(r, 3, "             8.33");
    for (auto _ : state) {
        benchmark::DoNotOptimize(hl::totalHours(sheet, hl::Rounding::TotalQuarter));
    }
}
BENCHMARK(BM_TotalHoursFullCard);

// The summary of a card of 100 rows, its total worked out as the total box
// does, and the pay for it: the engine's whole work for the summary window.
void BM_CardSummaryFullCard(benchmark::State& state) {
    hl::Sheet sheet;
    sheet.load(hl::test::fullCard());
    hl::SummaryOptions options;
    options.rounding = hl::Rounding::RowQuarter;
    hl::PayTerms terms;
    terms.rate = 15'0000;
    for (auto _ : state) {
        const hl::CardSummary summary = hl::summarizeCard(sheet, options);
        benchmark::DoNotOptimize(hl::computePay(summary.totals.paidHundredths, terms));
    }
}
BENCHMARK(BM_CardSummaryFullCard);

}  // namespace
