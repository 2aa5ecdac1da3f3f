// Wires the real services into the form and shows the main window.
#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QTimer>

#include "form/form1.h"
#include "prefs/password_store.h"
#include "prefs/settings_store.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/qt_desktop.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_help_viewer.h"
#include "ui/qt_printer.h"
#include "ui/qt_sounds.h"
#include "ui/system_clock.h"

#ifndef HOURLEAF_VERSION
#define HOURLEAF_VERSION "0"
#endif
#ifndef HOURLEAF_DATADIR
#error "HOURLEAF_DATADIR is set by the build"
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

// The folder holding help/, icons/ and sounds/: beside the program when run
// from the build tree, else the installed data folder.
QString dataFolder() {
    const QString app = QCoreApplication::applicationDirPath();
    if (QFileInfo(app + QStringLiteral("/help/index.html")).isFile()) return app;
    return QStringLiteral(HOURLEAF_DATADIR "/hourleaf");
}

QIcon programIcon(const QStringList& pictureFolders) {
    QIcon icon = QIcon::fromTheme(QStringLiteral("hourleaf"));
    if (!icon.isNull()) return icon;
    const QString png = hl::ui::findPicture(pictureFolders, QStringLiteral("hourleaf.png"));
    if (!png.isEmpty()) icon.addFile(png);
    const QString svg = hl::ui::findPicture(pictureFolders, QStringLiteral("hourleaf.svg"));
    if (!svg.isEmpty() && QImageReader::supportedImageFormats().contains("svg"))
        icon.addFile(svg);
    return icon;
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
    hl::ui::QtSounds sounds;
    hl::ui::QtDesktop desktop;
    hl::ui::QtHelpViewer help;
    hl::ui::SystemClock clock;
    hl::prefs::FilePasswordStore passwords;
    hl::ui::QtPrinter printer;
    hl::form::Form1 form(
        hl::form::Services{dialogs, sounds, settings, desktop, help, clock, passwords, printer});
    form.programFolder = dataFolder().toStdString();
    const QStringList pictureFolders = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/icons"),
        QStringLiteral(HOURLEAF_DATADIR "/hourleaf/icons")};
    QApplication::setWindowIcon(programIcon(pictureFolders));
    form.Form_Load();

    hl::ui::MainWindow window(form);
    window.setPictureFolders(pictureFolders);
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
