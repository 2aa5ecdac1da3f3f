// The real main window over a model wired to the recording fakes, and ways to
// find its widgets by name.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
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

    // Settings are set on fx.settings before the window opens.
    void open() {
        hl::ui::setLayoutScreen(screen);
        fx.form.load();
        window = std::make_unique<hl::ui::MainWindow>(fx.form);
        window->setPictureFolders({QStringLiteral(HOURLEAF_TEST_DATA_DIR "/../../data/icons")});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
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
