#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace hl::ui {

namespace {
std::optional<LayoutScreen> g_screen;
double g_fit = 1.0;

double screenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}
}  // namespace

LayoutScreen layoutScreen() {
    if (g_screen) return *g_screen;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return {screenDpi(), screen ? screen->availableGeometry() : QRect()};
}

void setLayoutScreen(std::optional<LayoutScreen> screen) {
    g_screen = std::move(screen);
    g_fit = 1.0;  // until a window fits itself to it
}

int twipsToPixels(int twips) {
    const double dpi = g_screen ? g_screen->dpi : screenDpi();
    return static_cast<int>(std::lround(twips * dpi * g_fit / 1440.0));
}

QSize twipsSize(int widthTwips, int heightTwips) {
    return {twipsToPixels(widthTwips), twipsToPixels(heightTwips)};
}

QRect twipsRect(int left, int top, int width, int height) {
    // Edges rounded, not sizes: boxes that meet in twips meet in pixels.
    return QRect(QPoint(twipsToPixels(left), twipsToPixels(top)),
                 QPoint(twipsToPixels(left + width) - 1, twipsToPixels(top + height) - 1));
}

double scaledPoints(double points) {
    const double dpi = g_screen ? g_screen->dpi : screenDpi();
    return points * g_fit * dpi / screenDpi();
}

double fittingScale(QSize windowTwips, double dpi, QSize frame, const QRect& available) {
    if (available.isEmpty() || windowTwips.isEmpty() || dpi <= 0) return 1.0;
    const double width = windowTwips.width() * dpi / 1440.0;
    const double height = windowTwips.height() * dpi / 1440.0;
    // A pixel to spare: each size is rounded to whole pixels.
    const double room = std::min((available.width() - frame.width() - 1) / width,
                                 (available.height() - frame.height() - 1) / height);
    // Kept to thousandths, so that the same screen always gives the same layout.
    return std::clamp(std::floor(room * 1000) / 1000, 0.1, 1.0);
}

void fitLayoutTo(QSize windowTwips, QSize frame) {
    const LayoutScreen s = layoutScreen();
    g_fit = fittingScale(windowTwips, s.dpi, frame, s.available);
}

double layoutFit() { return g_fit; }

double pointsAtLayoutDpi(double points) {
    return g_screen ? points * g_screen->dpi / screenDpi() : points;
}

void fitFontToLayoutDpi(QWidget& window) {
    if (!g_screen) return;  // the desktop's own font, following its changes
    QFont f = window.font();
    f.setPointSizeF(pointsAtLayoutDpi(f.pointSizeF()));
    window.setFont(f);
}

namespace {
QSize frameOf(const QWidget& window) {
    // Not yet shown, a window has no frame: at least a usual one is allowed for.
    return (window.frameGeometry().size() - window.size()).expandedTo(kWindowFrameAllowance);
}
}  // namespace

QSize sizeOnScreen(const QWidget& window, QSize wanted) {
    const QRect area = layoutScreen().available;
    if (area.isEmpty()) return wanted;
    return wanted.boundedTo(area.size() - frameOf(window));
}

void fitToScreen(QWidget& window, QSize wanted, bool place) {
    const QSize size = sizeOnScreen(window, wanted);
    if (window.size() != size) window.resize(size);
    const QRect area = layoutScreen().available;
    if (!place || area.isEmpty()) return;
    window.move(placedOnScreen(size + frameOf(window), area));
}

QPoint placedOnScreen(QSize outer, const QRect& area) {
    // Centred; where it is larger than the area, its top left corner (the
    // title bar and the menus) stays on screen.
    return {area.x() + std::max(0, (area.width() - outer.width()) / 2),
            area.y() + std::max(0, (area.height() - outer.height()) / 2)};
}

}  // namespace hl::ui
