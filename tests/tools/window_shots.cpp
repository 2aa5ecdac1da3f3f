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

#include "support/dark_palette.h"
#include "support/fake_services.h"
#include "ui/main_window.h"
#include "ui/twips.h"

namespace {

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
    if (!shoot(argv[1], argv[2], light) || !shoot(argv[1], argv[3], hl::test::darkPalette())) {
        std::fprintf(stderr, "window_shots: a picture could not be made\n");
        return 1;
    }
    return 0;
}
