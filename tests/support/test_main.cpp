// Test entry point: every test binary runs with a private, empty config folder
// so that no test ever reads or writes the user's real settings.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtGlobal>
#ifdef HOURLEAF_GUI_TESTS
#include <QApplication>
using TestApp = QApplication;
#else
#include <QCoreApplication>
using TestApp = QCoreApplication;
#endif

int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    TestApp app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
