// Figures for the hour arithmetic: one row and a full card's total.
#include <benchmark/benchmark.h>

#include "engine/hour_math.h"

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

}  // namespace
