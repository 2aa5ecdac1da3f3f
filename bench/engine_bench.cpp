// Figures for the hour arithmetic: one row and a full card's total.
#include <benchmark/benchmark.h>

#include "engine/hour_math.h"

namespace {

void BM_WriteElapsed(benchmark::State& state) {
    hl::Sheet sheet;
    sheet.cursorRow = 3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hl::writeElapsed(sheet, "08:07", "16:52", 24, 4));
    }
}
BENCHMARK(BM_WriteElapsed);

void BM_TotalHoursFullCard(benchmark::State& state) {
    hl::Sheet sheet;
    for (int r = 3; r <= 102; ++r) sheet.setCellText(r, 3, "             8.33");
    for (auto _ : state) {
        benchmark::DoNotOptimize(hl::totalHours(sheet, 41));
    }
}
BENCHMARK(BM_TotalHoursFullCard);

}  // namespace
