// The crew window over a large crew: the memory its list takes over the empty
// window, and a keystroke in a pay field until the list has painted the crew
// re-priced. The crew is a folder of generated cards (bench/crew's, a thousand
// employees, every 97th file not a card) chosen in the window and read by the
// window's own reader, so the lines are exactly what a clerk's folder gives.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "crew_cards.h"
#include "support/fake_services.h"
#include "ui/main_window.h"

namespace {

constexpr int kEmployees = 1000;

// The live heap: small blocks and the large ones glibc maps on their own
// (a vector of 10,000 lines is one of those).
double heapMb() {
    malloc_trim(0);
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// A line of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == std::string(field) + ':') {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

// The peak RSS (VmHWM) starts again from the current RSS.
bool resetPeakRss() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// `count` generated cards in a folder kept for the run, written once.
QString crewFolder(int count) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto& dir = folders[count];
    if (dir) return dir->path();
    dir = std::make_unique<QTemporaryDir>();
    std::mt19937 random(hl::bench::kCrewSeed);
    for (int i = 0; i < count; ++i) {
        QFile file(dir->filePath(QStringLiteral("card%1.hlc").arg(i, 5, 10, QChar(u'0'))));
        const hl::docs::EncodeResult card =
            hl::docs::encodeCard(hl::bench::makeCrewCard(i, kEmployees, random));
        // Written plainly: the card writer's fsync of each file is not what is measured.
        if (!card.ok || !file.open(QIODevice::WriteOnly)) return {};
        file.write(i % 97 == 96 ? QByteArray("not a card\r\n") : card.bytes);
    }
    return dir->path();
}

// Notes the first paint of the watched widget, once armed, that shows the
// watched cell changed: a paint of the old figures does not count.
class PaintWatch : public QObject {
  public:
    bool armed = false;
    bool painted = false;
    QModelIndex cell;
    QString before;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (armed && event->type() == QEvent::Paint && cell.data().toString() != before)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

struct CrewWindow {
    hl::test::FormFixture f;
    hl::ui::MainWindow window{f.form};
    QWidget* crew = nullptr;
    double emptyHeapMb = 0;
    double emptyRssMb = 0;

    bool open() {
        f.form.load();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return false;
        window.perform([this] { f.form.summaries().summarizeCardsClicked(); });
        settle();
        crew = window.findChild<QWidget*>("crewSummaryWindow");
        if (!crew || !QTest::qWaitForWindowExposed(crew)) return false;
        settle();
        emptyHeapMb = heapMb();
        if (!resetPeakRss()) return false;
        emptyRssMb = statusMb("VmRSS");
        return true;
    }
    // The folder chosen in the window and read by it, until the list shows it.
    bool list(int count) {
        const QString folder = crewFolder(count);
        if (folder.isEmpty()) return false;
        f.dialogs.folderAnswers.push_back(folder.toStdString());
        window.perform([this] { f.form.summaries().crewChooseFolderClicked(); });
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 300'000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (lines() && lines()->model()->rowCount() == count + 1) break;
        }
        settle();
        return lines() && lines()->model()->rowCount() == count + 1;
    }
    QTableView* lines() { return crew->findChild<QTableView*>("crewLines"); }
    void setPayField(hl::PayField field, const std::string& text) {
        window.perform([&] { f.form.summaries().summaryPayFieldEdited(field, text); });
    }
};

void BM_CrewWindowMemory(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    crewFolder(count);  // written before the window exists
    for (auto _ : state) {
        CrewWindow w;
        if (!w.open()) {
            state.SkipWithError("the crew window was never shown");
            return;
        }
        if (!w.list(count)) {
            state.SkipWithError("the crew was not listed");
            return;
        }
        state.counters["heap_over_empty_window_MB"] = heapMb() - w.emptyHeapMb;
        state.counters["peak_rss_over_empty_window_MB"] = statusMb("VmHWM") - w.emptyRssMb;
        state.counters["rss_over_empty_window_MB"] = statusMb("VmRSS") - w.emptyRssMb;
    }
}
BENCHMARK(BM_CrewWindowMemory)->Arg(10'000)->Arg(60'000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A digit typed in the rate field until the list has painted the first card's
// new gross pay; under the weekly rule (0) or the daily one (1), which
// re-prices each card from its workdays.
void BM_PayKeystrokeToPaintedCrew(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool daily = state.range(1) == 1;
    crewFolder(count);
    CrewWindow w;
    if (!w.open()) {
        state.SkipWithError("the crew window was never shown");
        return;
    }
    w.setPayField(hl::PayField::Rule, std::string(daily ? hl::kRuleDailyWord : hl::kRuleWeeklyWord));
    if (!w.list(count)) {
        state.SkipWithError("the crew was not listed");
        return;
    }
    auto* rate = w.crew->findChild<QLineEdit*>("crewRate");
    QTableView* lines = w.lines();
    if (!rate || !lines) {
        state.SkipWithError("no rate field or list");
        return;
    }
    PaintWatch watch;
    lines->viewport()->installEventFilter(&watch);
    // The first line is a card (the refused ones are every 97th).
    watch.cell = lines->model()->index(0, hl::form::kCrewGross);
    const QPersistentModelIndex totalGross = lines->model()->index(count, hl::form::kCrewGross);
    int digit = 0;
    double worstMs = 0;
    resetPeakRss();
    const double listedRssMb = statusMb("VmRSS");
    for (auto _ : state) {
        // The rate back at 1, outside the timing.
        w.setPayField(hl::PayField::Rate, "1");
        rate->setFocus();
        rate->end(false);
        settle();
        watch.before = watch.cell.data().toString();
        const QString totalBefore = totalGross.data().toString();
        watch.painted = false;
        watch.armed = true;
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(rate, static_cast<char>('1' + digit));
        while (!watch.painted && timer.elapsed() < 5000) QCoreApplication::processEvents();
        const qint64 ns = timer.nsecsElapsed();
        watch.armed = false;
        digit = (digit + 1) % 9;
        if (!watch.painted || totalGross.data().toString() == totalBefore) {
            state.SkipWithError("the list was not re-priced and painted");
            break;
        }
        worstMs = std::max(worstMs, static_cast<double>(ns) / 1e6);
        state.SetIterationTime(static_cast<double>(ns) / 1e9);
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["peak_rss_over_listed_MB"] = statusMb("VmHWM") - listedRssMb;
}
BENCHMARK(BM_PayKeystrokeToPaintedCrew)
    ->Args({10'000, 0})
    ->Args({10'000, 1})
    ->ArgNames({"cards", "daily"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
