// The bare Qt program bench/startup measures against: a window holding a
// 104 x 4 grid of text, quitting at its first paint.
#include <QApplication>
#include <QEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <chrono>
#include <cstdio>

namespace {
class QuitOnPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) QCoreApplication::exit(0);
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStandardItemModel model(104, 4);
    for (int r = 0; r < 104; ++r)
        for (int c = 0; c < 4; ++c) model.setItem(r, c, new QStandardItem(QString()));
    QTableView view;
    view.setWindowTitle("Bare grid");
    view.setModel(&model);
    QuitOnPaint quit;
    view.viewport()->installEventFilter(&quit);
    view.show();
    const int status = QApplication::exec();
    // The moment the first paint was done, before the window is taken down.
    std::fprintf(stderr, "painted_at_ns=%lld\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                            std::chrono::system_clock::now().time_since_epoch())
                                            .count()));
    return status;
}
