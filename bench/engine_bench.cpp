// Figures for the hour arithmetic: one row, a full card's total and a full
// card's summary.
#include <benchmark/benchmark.h>

#include "engine/card_summary.h"
#include "engine/hour_math.h"
#include "engine/pay_figures.h"
#include "support/full_card.h"

namespace {

void BM_CalcElapsed(benchmark::State& state) {
    hl::Sheet sheet;
    sheet.Row = 3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hl::CalcElapsed(sheet, "08:07", "16:52", 24, 4));
    }
}
BENCHMARK(BM_CalcElapsed);

void BM_RecalcTotalFullCard(benchmark::State& state) {
    hl::Sheet sheet;
    for (int r = 3; r <= 102; ++r) sheet.setTextMatrix(r, 3, "             8.33");
    for (auto _ : state) {
        benchmark::DoNotOptimize(hl::RecalcTotal(sheet, 41));
    }
}
BENCHMARK(BM_RecalcTotalFullCard);

// The summary of a card of 100 rows, its total worked out as the total box
// does, and the pay for it: the engine's whole work for the summary window.
void BM_CardSummaryFullCard(benchmark::State& state) {
    hl::Sheet sheet;
    sheet.load(hl::test::fullCard());
    hl::SummaryOptions options;
    options.roundingMode = hl::RoundRowQuarter;
    hl::PayTerms terms;
    terms.rate = 15'0000;
    for (auto _ : state) {
        const hl::CardSummary summary = hl::summarizeCard(sheet, options);
        benchmark::DoNotOptimize(hl::computePay(summary.totals.paidHundredths, terms));
    }
}
BENCHMARK(BM_CardSummaryFullCard);

}  // namespace
