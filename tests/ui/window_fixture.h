// The real main window over a model wired to the recording fakes, and ways to
// find its widgets by name.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <memory>

#include "support/fake_services.h"
#include "ui/main_window.h"
#include "ui/twips.h"

// Failures show a QString as its text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace hl::test {

class WindowFixture : public ::testing::Test {
protected:
    FormFixture fx;
    std::unique_ptr<hl::ui::MainWindow> window;
    // The screen the window is laid out for: a large one at the test screen's
    // DPI, so that the layout is the designed one unless a test says otherwise.
    hl::ui::LayoutScreen screen{96, QRect(0, 0, 1920, 1040)};

    ~WindowFixture() override { hl::ui::setLayoutScreen(std::nullopt); }

    // Settings are set on fx.settings before the window opens. Its menus are
    // filled as if each had been opened once, unless the test keeps the
    // window as it is at start.
    void open(bool fillMenus = true) {
        hl::ui::setLayoutScreen(screen);
        fx.form.load();
        window = std::make_unique<hl::ui::MainWindow>(fx.form);
        window->setPictureFolders({QStringLiteral(HOURLEAF_TEST_DATA_DIR "/../../data/icons")});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        if (fillMenus) openEveryMenu();
    }

    // What opening each menu and submenu does to them (they fill on first show).
    void openEveryMenu() {
        QList<QMenu*> opened;
        for (bool more = true; more;) {
            more = false;
            for (QMenu* m : window->findChildren<QMenu*>())
                if (!opened.contains(m)) {
                    opened << m;
                    emit m->aboutToShow();
                    more = true;
                }
        }
    }

    template <class T = QWidget>
    T* find(const char* name, QObject* in = nullptr) {
        T* w = (in ? in : window.get())->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QAction* action(const char* name) { return find<QAction>(name); }
};

}  // namespace hl::test
