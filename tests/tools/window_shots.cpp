// Draws the main window over the recording fakes, offscreen, with a card
// opened, in the light theme and in a dark one,
// and saves the two pictures for the documentation:
//
//   window_shots <card.hlc> <light.png> <dark.png>
#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QTest>
#include <cstdio>

#include "support/fake_services.h"
#include "ui/main_window.h"
#include "ui/twips.h"

namespace {

QPalette darkPalette() {
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 30), text(232, 232, 232);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(60, 60, 64));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Light, QColor(80, 80, 84));
    p.setColor(QPalette::Midlight, QColor(70, 70, 74));
    p.setColor(QPalette::Mid, QColor(40, 40, 42));
    p.setColor(QPalette::Dark, QColor(25, 25, 26));
    p.setColor(QPalette::Shadow, QColor(8, 8, 8));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(110, 110, 110));
    return p;
}

bool shoot(const char* card, const char* out, const QPalette& palette) {
    QApplication::setPalette(palette);
    hl::test::FormFixture fx;
    fx.form.load();
    // A desktop where the window keeps its designed size.
    hl::ui::setLayoutScreen(hl::ui::LayoutScreen{96, QRect(0, 0, 1920, 1040)});
    hl::ui::MainWindow window(fx.form);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    fx.dialogs.openAnswers.push_back(std::string(card));
    window.perform([&fx] { fx.form.openCardClicked(); });
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(out));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: window_shots <card.hlc> <light.png> <dark.png>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    QApplication app(argc, argv);
    const QPalette light = QApplication::style()->standardPalette();
    if (!shoot(argv[1], argv[2], light) || !shoot(argv[1], argv[3], darkPalette())) {
        std::fprintf(stderr, "window_shots: a picture could not be made\n");
        return 1;
    }
    return 0;
}
