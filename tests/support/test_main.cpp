// Test entry point: every test binary runs with private, empty config and data
// folders so that no test ever reads or writes the user's real settings or
// kept cards, in a fixed locale and without a display.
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
    // Before the application object: Qt reads the locale and platform from here.
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("HOURLEAF_TEST_DATA"))
        qputenv("HOURLEAF_TEST_DATA", HOURLEAF_TEST_DATA_DIR);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QTemporaryDir data;  // where kept cards would go
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    TestApp app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
