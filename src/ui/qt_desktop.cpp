/*
 * Carries out the form layer's desktop requests with Qt. A link goes to the desktop's handler, and
 * the calculator is the first listed program that is both found and started.
 */
#include "qt_desktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace hl::ui {

QStringList QtDesktop::defaultCalculators() {
    return {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"};
}

bool QtDesktop::openUrl(const std::string& url) {
    // Strict parsing makes a malformed address an invalid URL, which is refused before the desktop
    // sees it.
    const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    return u.isValid() && QDesktopServices::openUrl(u);
}

bool QtDesktop::startCalculator() {
    for (const QString& name : m_calculators) {
        const QString program = QStandardPaths::findExecutable(name);
        if (program.isEmpty()) continue;
        if (QProcess::startDetached(program, {})) return true;
    }
    return false;
}

}  // namespace hl::ui
