// Wires the real services into the form and shows the main window.
#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>

#include "form/main_form.h"
#include "prefs/cues.h"
#include "prefs/password_store.h"
#include "prefs/settings_store.h"
#include "ui/lazy_sounds.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/qt_desktop.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_help_viewer.h"
#include "ui/qt_printer.h"
#include "ui/system_clock.h"

#ifndef HOURLEAF_VERSION
#define HOURLEAF_VERSION "0"
#endif
#if !defined(HOURLEAF_DATADIR) || !defined(HOURLEAF_MODULEDIR)
#error "HOURLEAF_DATADIR and HOURLEAF_MODULEDIR are set by the build"
#endif

namespace {
// Runs the work that can wait until the window is on screen, once, after its
// first paint (or after half a second, should no paint come). For the
// start-up benchmark, HOURLEAF_QUIT_AT_FIRST_PAINT quits at that paint and
// HOURLEAF_QUIT_WHEN_SETTLED once the deferred work is done.
class AfterFirstPaint : public QObject {
  public:
    explicit AfterFirstPaint(std::function<void()> work) : m_work(std::move(work)) {
        QTimer::singleShot(500, this, [this] { run(); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            if (qEnvironmentVariableIsSet("HOURLEAF_QUIT_AT_FIRST_PAINT")) QCoreApplication::exit(0);
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void run() {
        if (m_done) return;
        m_done = true;
        m_work();
        if (qEnvironmentVariableIsSet("HOURLEAF_QUIT_WHEN_SETTLED")) QCoreApplication::exit(0);
    }
    std::function<void()> m_work;
    bool m_done = false;
};

// The folder holding help/, icons/ and sounds/: beside the program when run
// from the build tree, else the installed data folder.
QString dataFolder() {
    const QString app = QCoreApplication::applicationDirPath();
    if (QFileInfo(app + QStringLiteral("/help/index.html")).isFile()) return app;
    return QStringLiteral(HOURLEAF_DATADIR "/hourleaf");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName("Hourleaf");
    QCoreApplication::setApplicationVersion(HOURLEAF_VERSION);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Hourleaf Calculator: turns the punches of a time card into worked hours.");
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addPositionalArgument("file", "An Hourleaf file (.hlc) to open at start.", "[file]");
    // --help and --version answer before any window system is needed.
    QStringList rawArgs;
    for (int i = 0; i < argc; ++i) rawArgs << QString::fromLocal8Bit(argv[i]);
    parser.parse(rawArgs);
    if (parser.isSet(helpOption) || parser.isSet(versionOption) || rawArgs.contains("--help-all")) {
        QCoreApplication core(argc, argv);
        parser.process(core);  // prints and exits
        return 0;
    }

    QApplication app(argc, argv);
    // No application display name: the window system would add it to every
    // window title, and the titles of the boxes must read exactly as given.
    parser.process(app);  // the arguments less Qt's own options
    const QStringList args = parser.positionalArguments();

    hl::prefs::QSettingsStore settings;
    hl::ui::QtDialogs dialogs;
    hl::ui::LazySounds sounds(
        {QCoreApplication::applicationDirPath(), QStringLiteral(HOURLEAF_MODULEDIR)},
        [](hl::prefs::Cue c) { return hl::prefs::findCueFile(c); });
    hl::ui::QtDesktop desktop;
    hl::ui::QtHelpViewer help;
    hl::ui::SystemClock clock;
    hl::prefs::FilePasswordStore passwords;
    hl::ui::QtPrinter printer;
    hl::form::MainForm form(
        hl::form::Services{dialogs, sounds, settings, desktop, help, clock, passwords, printer});
    form.programFolder = dataFolder().toStdString();
    form.soundCheckAfterShow = true;
    const QStringList pictureFolders = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/icons"),
        QStringLiteral(HOURLEAF_DATADIR "/hourleaf/icons")};
    // The toolbar's chevron is drawn rather than read from an image file.
    QApplication::setStyle(new hl::ui::DrawnIconStyle);
    form.load();

    hl::ui::MainWindow window(form);
    window.setPictureFolders(pictureFolders);
    dialogs.setParent(&window);
    QObject::connect(&window, &hl::ui::MainWindow::unloaded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // Loading the sound system and drawing the window icon wait until the
    // window shows; then the sound device check runs and a file named on the
    // command line opens.
    std::string path;
    if (args.size() == 1) path = QFileInfo(args.first()).absoluteFilePath().toStdString();
    AfterFirstPaint settle([&] {
        QApplication::setWindowIcon(hl::ui::drawnIcon(hl::ui::Drawn::Program));
        sounds.load();
        window.perform([&form] { form.checkSoundDevice(); });
        if (!path.empty()) window.perform([&form, &path] { form.openPath(path); });
    });
    window.installEventFilter(&settle);
    window.show();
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
