// Memory over many saves and opens in the real window with Qt's own dialogs:
// a clerk who saves and reopens cards all day must not see the program grow.
// The dialogs are answered by a timer, as a person would answer them.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "documents/card_file.h"
#include "support/fake_services.h"
#include "support/full_card.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

namespace {

// Live heap bytes, after handing free pages back.
double heapBytes() {
    malloc_trim(0);
    return static_cast<double>(mallinfo2().uordblks);
}

double peakRssMb() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return static_cast<double>(use.ru_maxrss) / 1024.0;
}

// Answers whatever modal dialog is up: the file dialogs with the card's path,
// "replace it?" with Yes.
void answerDialogs(const QString& path) {
    QWidget* w = QApplication::activeModalWidget();
    if (auto* d = qobject_cast<QFileDialog*>(w)) {
        d->selectFile(path);
        // Later, so that this timer is free to answer the question it may ask.
        QTimer::singleShot(0, d, [d] { static_cast<QDialog*>(d)->accept(); });
    } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
        if (QAbstractButton* yes = box->button(QMessageBox::Yes))
            yes->click();
        else
            box->accept();
    }
}

// A full card opened from a file, then saved over it and opened again, the
// given number of times; the heap is read after a warm-up of 50 cycles (the
// dialogs are made, the caches filled) and at the end.
void BM_SaveOpenCycles(benchmark::State& state) {
    const int cycles = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.hlc"));
    if (!hl::docs::writeCardFile(path, hl::test::fullCard()).ok) {
        state.SkipWithError("the card could not be written");
        return;
    }
    hl::ui::QtDialogs dialogs;
    hl::test::FakeSounds sounds;
    hl::test::FakeSettings settings;
    hl::test::FakeDesktop desktop;
    hl::test::FakeHelp help;
    hl::test::FakeClock clock;
    hl::test::FakePasswordStore passwords;
    hl::test::FakePrinter printer;
    hl::test::FakeCardRecovery recovery;
    hl::form::MainForm form(hl::form::Services{dialogs, sounds, settings, desktop, help, clock,
                                            passwords, printer, recovery});
    form.load();
    hl::ui::MainWindow window(form);
    dialogs.setParent(&window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was never shown");
        return;
    }
    window.perform([&] { form.openPath(path.toStdString()); });
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&path] { answerDialogs(path); });
    answering.start(1);
    const auto cycle = [&] {
        window.perform([&] { form.saveCardClicked(); });
        window.perform([&] { form.openCardClicked(); });
    };

    for (int i = 0; i < 50; ++i) cycle();
    const std::size_t listedBefore = form.saved.list.items.size();
    const double before = heapBytes();
    for (auto _ : state) {
        for (int i = 0; i < cycles; ++i) cycle();
    }
    const double after = heapBytes();
    if (form.saved.list.items.size() != listedBefore + static_cast<std::size_t>(cycles) *
                                                      static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("a save did not happen");
    const double done = static_cast<double>(cycles) * static_cast<double>(state.iterations());
    state.counters["heap_growth_B_per_cycle"] = (after - before) / done;
    state.counters["heap_growth_KB"] = (after - before) / 1024.0;
    state.counters["peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_SaveOpenCycles)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
