// Keystroke to screen in the real main window: Enter in the OUT box of a card
// whose other 99 rows are filled, until the grid has painted the new row.
// Runs on the platform Qt is given (QT_QPA_PLATFORM), offscreen when there is
// no display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "support/fake_services.h"
#include "ui/main_window.h"
#include "ui/sheet_view.h"

namespace {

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

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

void BM_OutEnterToPaintedRow100(benchmark::State& state) {
    hl::test::FormFixture f;
    f.settings.save("clockformat", "24");
    f.form.load();
    hl::ui::MainWindow window(f.form);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowActive(&window)) {
        state.SkipWithError("the window was never shown");
        return;
    }
    auto* punchInBox = qobject_cast<QLineEdit*>(window.widgetFor(f.form.punch.inBox));
    auto* punchOutBox = qobject_cast<QLineEdit*>(window.widgetFor(f.form.punch.outBox));
    QWidget* viewport = window.grid()->bodyView()->viewport();

    // A started 24-hour card with rows 1 to 99 filled.
    window.perform([&f] {
        f.form.startClicked();
        f.form.startPanel.employeeBox.text = "Crew 12";
        f.form.employeeKeyPress('\r');
        f.form.startOkClicked();
        for (int r = 3; r <= 101; ++r) {
            f.form.sheet.setCellText(r, 1, "08:00");
            f.form.sheet.setCellText(r, 2, "16:30");
            f.form.sheet.setCellText(r, 3, "             8.50");
        }
    });
    PaintWatch watch;
    viewport->installEventFilter(&watch);

    for (auto _ : state) {
        // Row 100 empty again and the IN typed, outside the timing.
        window.perform([&f] {
            f.form.sheet.clearEntryRows(102, 102);
            f.form.punch.lastRowReached = false;
            f.form.punch.inBox.enabled = f.form.punch.inLabel.enabled = true;
            f.form.punch.outBox.enabled = f.form.punch.outLabel.enabled = false;
            f.form.setFocus(&f.form.punch.inBox);
        });
        settle();
        QTest::keyClicks(punchInBox, "0800");
        QTest::keyClick(punchInBox, Qt::Key_Return);
        QTest::keyClicks(punchOutBox, "1630");
        settle();

        watch.painted = false;
        watch.armed = true;
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(punchOutBox, Qt::Key_Return);
        while (!watch.painted && timer.elapsed() < 5000) QCoreApplication::processEvents();
        const qint64 ns = timer.nsecsElapsed();
        watch.armed = false;
        if (!watch.painted) {
            state.SkipWithError("the grid did not repaint");
            break;
        }
        if (f.form.sheet.cellText(102, 3) != "             8.50") {
            state.SkipWithError("row 100 was not computed");
            break;
        }
        state.SetIterationTime(static_cast<double>(ns) / 1e9);
    }
}
BENCHMARK(BM_OutEnterToPaintedRow100)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
