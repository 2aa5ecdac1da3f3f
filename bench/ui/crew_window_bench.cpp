// The crew window over a large crew: the memory its list takes over the empty
// window, and a keystroke in a pay field until the list has painted the crew
// re-priced. The crew is made in memory (the reading of cards is
// bench/crew_summary's), its lines as the reader gives them.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "documents/crew_summary.h"
#include "support/fake_services.h"
#include "ui/main_window.h"

namespace {

double heapMb() {
    malloc_trim(0);
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

double peakRssMb() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return static_cast<double>(use.ru_maxrss) / 1024.0;
}

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// `count` cards of 20 to 100 rows; every 97th refused, as a real folder has some.
hl::docs::CrewSummary crewOf(int count) {
    hl::docs::CrewSummary crew;
    crew.lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        hl::docs::CrewLine l;
        l.path = QStringLiteral("/home/clerk/cards/2026-12/crew-%1.hlc").arg(i, 5, 10, QLatin1Char('0'));
        l.employee = "Employee " + std::to_string(i % 1000) + " Longname";
        l.tabulationDate = "2026-12-" + std::to_string(10 + i % 18);
        if (i % 97 == 96) {
            l.kind = hl::docs::CrewLineKind::Refused;
            l.reason = QStringLiteral("The file is not an Hourleaf card: it does not begin with a double quote.");
        } else {
            l.kind = hl::docs::CrewLineKind::Card;
            l.filledRows = 20 + i % 81;
            l.paidHundredths = 30'00 + (i * 37) % 2500;
            l.exactTenths = l.paidHundredths * 6 - 30 + i % 61;
            l.findings = i % 3 == 0 ? 1 : 0;
        }
        crew.totals.add(l);
        crew.lines.push_back(std::move(l));
    }
    return crew;
}

// Notes the first paint of the watched widget after it is armed.
class PaintWatch : public QObject {
  public:
    bool armed = false;
    bool painted = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (armed && event->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, event);
    }
};

struct CrewWindow {
    hl::test::FormFixture f;
    hl::ui::MainWindow window{f.form};
    QWidget* crew = nullptr;
    double emptyMb = 0;

    bool open() {
        f.form.load();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return false;
        window.perform([this] { f.form.summaries().summarizeCardsClicked(); });
        settle();
        crew = window.findChild<QWidget*>("crewSummaryWindow");
        if (!crew || !QTest::qWaitForWindowExposed(crew)) return false;
        settle();
        emptyMb = heapMb();
        return true;
    }
    void list(int count) {
        window.perform([this, count] { f.form.summaries().crewRead(crewOf(count)); });
        settle();
    }
    QTableView* lines() { return crew->findChild<QTableView*>("crewLines"); }
};

void BM_CrewWindowMemory(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CrewWindow w;
        if (!w.open()) {
            state.SkipWithError("the crew window was never shown");
            return;
        }
        w.list(count);
        if (!w.lines() || w.lines()->model()->rowCount() != count + 1) {
            state.SkipWithError("the crew was not listed");
            return;
        }
        state.counters["over_empty_window_MB"] = heapMb() - w.emptyMb;
        state.counters["peak_rss_MB"] = peakRssMb();
    }
}
BENCHMARK(BM_CrewWindowMemory)->Arg(10'000)->Arg(60'000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A digit typed in the rate field until the list has painted the new gross pay.
void BM_PayKeystrokeToPaintedCrew(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    CrewWindow w;
    if (!w.open()) {
        state.SkipWithError("the crew window was never shown");
        return;
    }
    w.list(count);
    auto* rate = w.crew->findChild<QLineEdit*>("crewRate");
    QTableView* lines = w.lines();
    if (!rate || !lines) {
        state.SkipWithError("no rate field or list");
        return;
    }
    PaintWatch watch;
    lines->viewport()->installEventFilter(&watch);
    QAbstractItemModel* model = lines->model();
    const QModelIndex totalGross = model->index(count, hl::form::kCrewGross);
    int digit = 0;
    for (auto _ : state) {
        // The rate back at 1, outside the timing.
        w.window.perform([&w] { w.f.form.summaries().summaryPayFieldEdited(hl::PayField::Rate, "1"); });
        rate->setFocus();
        rate->end(false);
        settle();
        const QString before = model->data(totalGross).toString();
        watch.painted = false;
        watch.armed = true;
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(rate, static_cast<char>('1' + digit));
        while (!watch.painted && timer.elapsed() < 5000) QCoreApplication::processEvents();
        const qint64 ns = timer.nsecsElapsed();
        watch.armed = false;
        digit = (digit + 1) % 9;
        if (!watch.painted || model->data(totalGross).toString() == before) {
            state.SkipWithError("the list was not re-priced and painted");
            break;
        }
        state.SetIterationTime(static_cast<double>(ns) / 1e9);
    }
}
BENCHMARK(BM_PayKeystrokeToPaintedCrew)->Arg(10'000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
