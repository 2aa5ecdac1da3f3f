// Wires the real services into the form and shows the main window.
#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>

#include "form/form1.h"
#include "prefs/password_store.h"
#include "prefs/settings_store.h"
#include "ui/main_window.h"
#include "ui/qt_desktop.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_help_viewer.h"
#include "ui/qt_printer.h"
#include "ui/qt_sounds.h"
#include "ui/system_clock.h"

#ifndef HOURLEAF_VERSION
#define HOURLEAF_VERSION "0"
#endif

namespace {
// For the start-up benchmark only: quit at the first paint of the window.
class QuitAtFirstPaint : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) QCoreApplication::exit(0);
        return QObject::eventFilter(watched, event);
    }
};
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
    QApplication::setApplicationDisplayName(hl::form::kAppTitle);
    parser.process(app);  // the arguments less Qt's own options
    const QStringList args = parser.positionalArguments();

    hl::prefs::QSettingsStore settings;
    hl::ui::QtDialogs dialogs;
    hl::ui::QtSounds sounds;
    hl::ui::QtDesktop desktop;
    hl::ui::QtHelpViewer help;
    hl::ui::SystemClock clock;
    hl::prefs::FilePasswordStore passwords;
    hl::ui::QtPrinter printer;
    hl::form::Form1 form(
        hl::form::Services{dialogs, sounds, settings, desktop, help, clock, passwords, printer});
    form.programFolder = QCoreApplication::applicationDirPath().toStdString();
    form.Form_Load();

    hl::ui::MainWindow window(form);
    dialogs.setParent(&window);
    QObject::connect(&window, &hl::ui::MainWindow::unloaded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QuitAtFirstPaint quitter;
    if (qEnvironmentVariableIsSet("HOURLEAF_QUIT_AT_FIRST_PAINT"))
        window.installEventFilter(&quitter);
    window.show();

    if (args.size() == 1) {
        const std::string path = QFileInfo(args.first()).absoluteFilePath().toStdString();
        QTimer::singleShot(0, &window, [&window, &form, path] {
            window.perform([&form, path] { form.openPath(path); });
        });
    }
    return QApplication::exec();
}
