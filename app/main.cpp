// Wires the real services into the form and shows the main window.
#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "command_line_arguments.h"
#include "command_line_summary.h"
#include "form/main_form.h"
#include "form/translations.h"
#include "prefs/cues.h"
#include "prefs/password_store.h"
#include "prefs/program_folders.h"
#include "prefs/settings_store.h"
#include "ui/end_of_session.h"
#include "ui/font_config_preload.h"
#include "ui/lazy_printer.h"
#include "ui/lazy_sounds.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/qt_desktop.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_help_viewer.h"
#include "ui/recovery_folder.h"
#include "ui/self_check.h"
#include "ui/startup_phases.h"
#include "ui/system_clock.h"

#ifndef HOURLEAF_VERSION
#define HOURLEAF_VERSION "0"
#endif

namespace {
// Runs the work that can wait until the window is on screen, once, after its
// first paint (or a second into the event loop, should no paint come). For the
// start-up benchmark, HOURLEAF_QUIT_AT_FIRST_PAINT quits at that paint and
// HOURLEAF_QUIT_WHEN_SETTLED once the deferred work is done.
class AfterFirstPaint : public QObject {
  public:
    explicit AfterFirstPaint(std::function<void()> work) : m_work(std::move(work)) {
        // Counted from the loop's start: a slow start is no missing paint.
        QTimer::singleShot(0, this, [this] { QTimer::singleShot(1000, this, [this] { run(); }); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done && !m_painting) {
            m_painting = true;
            hl::ui::markStartupPhase("paint_begin");
            if (qEnvironmentVariableIsSet("HOURLEAF_QUIT_AT_FIRST_PAINT")) QCoreApplication::exit(0);
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void run() {
        if (m_done) return;
        m_done = true;
        hl::ui::markStartupPhase("first_paint");
        m_work();
        hl::ui::markStartupPhase("settled");
        if (qEnvironmentVariableIsSet("HOURLEAF_QUIT_WHEN_SETTLED")) QCoreApplication::exit(0);
    }
    std::function<void()> m_work;
    bool m_done = false;
    bool m_painting = false;
};

// The options: --help, --version, --self-check and the command-line
// summaries answer here and give the exit status; a run for the window gets
// nullopt and the files named.
std::optional<int> handleArguments(int argc, char** argv, QStringList& files) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Hourleaf Calculator: turns the punches of a time card into worked hours.");
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption selfCheckOption(
        "self-check",
        "Lists the help, sounds, pictures and the sound, output probe and print modules the "
        "program uses, each found or missing, and exits (with status 1 when one is missing).");
    parser.addOption(selfCheckOption);
    const hl::app::CommandLineOptions summaryOptions = hl::app::addSummaryOptions(parser);
    parser.addPositionalArgument(
        "file",
        "An Hourleaf file (.hlc) to open at start; with --summary, the cards and folders of "
        "cards to summarize.",
        "[file]");
    // --help and --version answer before any window system is needed.
    const QStringList rawArgs = hl::app::nativeArguments(argc, argv);
    const bool parsed = parser.parse(hl::app::withoutWindowSystemOptions(rawArgs));
    if (parser.isSet(helpOption) || parser.isSet(versionOption) || rawArgs.contains("--help-all")) {
        QCoreApplication core(argc, argv);
        parser.process(core);  // prints and exits
        return 0;
    }
    // The summaries run without any window system, sound or settings.
    if (hl::app::wantsCommandLineRun(parser, summaryOptions, rawArgs))
        return hl::app::runCommandLine(parser, parsed, summaryOptions, stdout, stderr);
    if (parser.isSet(selfCheckOption)) {
        QCoreApplication core(argc, argv);
        QTextStream out(stdout);
        const auto checks = hl::ui::checkResources(hl::prefs::programFolder());
        return hl::ui::reportResources(checks, out) ? 0 : 1;
    }

    // Unknown options and no display end here, before any window system.
    if (const auto refused = hl::app::refuseWindowRun(parser, parsed, rawArgs, stderr))
        return *refused;
    files = parser.positionalArguments();
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    hl::ui::markStartupPhase("main");
    QCoreApplication::setApplicationName("Hourleaf");
    QCoreApplication::setApplicationVersion(HOURLEAF_VERSION);
    // The desktop entry's name, so a Wayland desktop shows the window with its entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Hourleaf"));
    // Started with no arguments, as from the desktop's menu, there is
    // nothing to parse: only the display is checked.
    QStringList args;
    if (argc > 1) {
        if (const auto status = handleArguments(argc, argv, args)) return *status;
    } else if (const auto refused = hl::app::refuseWithoutDisplay({}, stderr)) {
        return *refused;
    }
    // The font configuration is read on another processor meanwhile.
    hl::ui::FontConfigPreload fontConfig;
    hl::app::WindowSystemStart windowSystemStart;
    QApplication app(argc, argv);
    windowSystemStart.release();
    hl::ui::markStartupPhase("qt_application");
    // No application display name: the window system would add it to every
    // window title, and the titles of the boxes must read exactly as given.

    // The texts in the desktop's language when there is a catalogue for it,
    // installed before the form makes its captions.
    const hl::form::Translations translations(
        QLocale::system(),
        hl::prefs::dataFolder(hl::prefs::programFolder()) + QStringLiteral("/translations"));
    hl::ui::markStartupPhase("translations");

    hl::prefs::QSettingsStore settings;
    hl::ui::QtDialogs dialogs;
    const QString programFolder = hl::prefs::programFolder();
    hl::ui::LazySounds sounds(hl::prefs::moduleFolders(programFolder),
                              [](hl::prefs::Cue c) { return hl::prefs::findCueFile(c); });
    hl::ui::QtDesktop desktop;
    hl::ui::QtHelpViewer help;
    hl::ui::SystemClock clock;
    hl::prefs::FilePasswordStore passwords;
    hl::ui::LazyPrinter printer(hl::prefs::moduleFolders(programFolder));
    hl::ui::RecoveryFolder recovery;
    hl::form::MainForm form(hl::form::Services{dialogs, sounds, settings, desktop, help, clock,
                                            passwords, printer, recovery});
    form.programFolder = hl::prefs::dataFolder(programFolder).toStdString();
    form.helpLanguage = translations.language().toStdString();
    form.soundCheckAfterShow = true;
    hl::ui::markStartupPhase("services");
    // The toolbar's chevron is drawn rather than read from an image file.
    QApplication::setStyle(new hl::ui::DrawnIconStyle);
    hl::ui::markStartupPhase("style");
    form.load();
    hl::ui::markStartupPhase("settings_read");

    hl::ui::MainWindow window(form, nullptr, [&fontConfig](std::function<void()> drawAhead) {
        fontConfig.wait();
        hl::ui::markStartupPhase("font_config_wait");
        // The toolbar's pictures are drawn on that processor meanwhile.
        if (!fontConfig.thenRun(drawAhead) && drawAhead) drawAhead();
    });
    window.setPictureFolders(hl::prefs::pictureFolders(programFolder));
    dialogs.setParent(&window);
    hl::ui::markStartupPhase("window");
    QObject::connect(&window, &hl::ui::MainWindow::unloaded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // Ended from outside: the settings are saved and an unsaved card is kept
    // for the next start, without a question. exit(), not quit(): quit()
    // would close the window, and the window would ask its questions.
    // Wired once the window is up: before, there is no card to keep.
    std::unique_ptr<hl::ui::EndOfSession> endOfSession;
    const auto wireEndOfSession = [&] {
        endOfSession = std::make_unique<hl::ui::EndOfSession>();
        QObject::connect(endOfSession.get(), &hl::ui::EndOfSession::keepRequested, &window, [&] {
            if (!window.isUnloaded()) form.keepForNextStart();
        });
        QObject::connect(endOfSession.get(), &hl::ui::EndOfSession::endRequested, &window, [&] {
            if (!window.isUnloaded()) form.endFromOutside();
            QCoreApplication::exit(0);
        });
    };
    // The end-of-session wiring and drawing the window icon wait until the
    // window shows; then the sound device check runs (through the output
    // probe: Qt Multimedia waits for the first cue), a file named on the
    // command line opens, and cards kept by an earlier run are offered.
    std::string path;
    if (args.size() == 1) path = hl::app::startCardPath(args.first());
    AfterFirstPaint settle([&] {
        wireEndOfSession();
        hl::ui::markStartupPhase("deferred:session_wiring");
        QApplication::setWindowIcon(hl::ui::drawnIcon(hl::ui::Drawn::Program));
        hl::ui::markStartupPhase("deferred:window_icon");
        window.perform([&form] { form.checkSoundDevice(); });
        hl::ui::markStartupPhase("deferred:sound_check");
        if (!path.empty()) window.perform([&form, &path] { form.openPath(path); });
        window.perform([&form] { form.offerKeptCards(); });
        hl::ui::markStartupPhase("deferred:kept_cards");
    });
    window.installEventFilter(&settle);
    window.show();
    hl::ui::markStartupPhase("shown");
    const int status = QApplication::exec();
    // For the benchmark: the moment the first paint was done, before the
    // window and the rest are taken down.
    if (qEnvironmentVariableIsSet("HOURLEAF_QUIT_AT_FIRST_PAINT"))
        std::fprintf(stderr, "painted_at_ns=%lld\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                std::chrono::system_clock::now().time_since_epoch())
                                                .count()));
    return status;
}
