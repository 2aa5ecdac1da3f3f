// Wires the real services into the form and shows the main window.
#include <QApplication>
#include <QEvent>

#include "engine/sheet.h"
#include "ui/main_window.h"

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
    QApplication app(argc, argv);
    QApplication::setApplicationName("Hourleaf");

    hl::Sheet sheet;
    hl::ui::MainWindow window(sheet);
    QuitAtFirstPaint quitter;
    if (qEnvironmentVariableIsSet("HOURLEAF_QUIT_AT_FIRST_PAINT")) window.installEventFilter(&quitter);
    window.show();
    return QApplication::exec();
}
