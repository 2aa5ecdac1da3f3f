// Figures for a clerk's work: one punch pair's own work on a nearly full card,
// and saving and opening a full card.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "documents/card_csv.h"
#include "documents/card_file.h"
#include "form/key_codes.h"
#include "support/fake_services.h"
#include "support/full_card.h"

namespace {

// A 24-hour card whose rows 3 to 101 are filled, waiting for its last IN.
void fillCard(hl::test::FormFixture& f) {
    f.settings.save("clockformat", "24");
    f.form.load();
    f.form.sheet.setCellText(0, 3, "December,13,2026");
    for (int r = 3; r <= 101; ++r) {
        f.form.sheet.setCellText(r, 1, "08:00");
        f.form.sheet.setCellText(r, 2, "16:30");
        f.form.sheet.setCellText(r, 3, "             8.50");
    }
    f.form.punch.inBox.enabled = f.form.punch.inLabel.enabled = true;
}

// Empties row 102 again, enters its IN punch and types the OUT punch.
void enterInOnRow102(hl::test::FormFixture& f) {
    f.form.sheet.clearEntryRows(102, 102);
    f.form.punch.lastRowReached = false;
    f.form.punch.inBox.enabled = true;
    f.form.punch.inBox.text = "8";
    f.form.punchInKeyDown(hl::form::keys::kEnter);
    f.form.punch.outBox.text = "1630";
}

// The OUT of row 101's successor: find the row, check, write, writeElapsed,
// totalHours and the state update; the IN is entered outside the timing.
void BM_AcceptedOutOn99Rows(benchmark::State& state) {
    hl::test::FormFixture f;
    fillCard(f);
    for (auto _ : state) {
        state.PauseTiming();
        enterInOnRow102(f);
        f.dialogs.shown.clear();
        state.ResumeTiming();
        f.form.punchOutKeyDown(hl::form::keys::kEnter);
    }
}
BENCHMARK(BM_AcceptedOutOn99Rows);

void BM_PunchPairOn99Rows(benchmark::State& state) {
    hl::test::FormFixture f;
    fillCard(f);
    for (auto _ : state) {
        enterInOnRow102(f);
        f.form.punchOutKeyDown(hl::form::keys::kEnter);
        f.dialogs.shown.clear();
    }
}
BENCHMARK(BM_PunchPairOn99Rows);

void BM_SaveFullCard(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("card.hlc");
    const auto cells = hl::test::fullCard();
    for (auto _ : state) {
        if (!hl::docs::writeCardFile(path, cells).ok) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveFullCard)->Unit(benchmark::kMicrosecond);

void BM_OpenFullCard(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("card.hlc");
    hl::docs::writeCardFile(path, hl::test::fullCard());
    for (auto _ : state) {
        auto result = hl::docs::readCardFile(path);
        if (!result.ok) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_OpenFullCard)->Unit(benchmark::kMicrosecond);

// A full card's summary made into CSV bytes (no file written).
void BM_CardCsvFullCard(benchmark::State& state) {
    hl::Sheet sheet;
    sheet.load(hl::test::fullCard());
    for (auto _ : state) {
        const hl::CardSummary summary = hl::summarizeCard(sheet);
        benchmark::DoNotOptimize(hl::docs::cardCsv(sheet, summary));
    }
}
BENCHMARK(BM_CardCsvFullCard);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
