// Geometry in the program is given in twips (1/1440 inch); this is the one
// place where it becomes pixels, at the screen's logical DPI times the
// layout's fit factor: below 1 where the designed window would not fit the
// screen's available area, and applied to the fonts too.
#pragma once

#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace hl::ui {

int twipsToPixels(int twips);
QSize twipsSize(int widthTwips, int heightTwips);
QRect twipsRect(int left, int top, int width, int height);

// A font size in points as the layout draws it: scaled by the fit factor and
// by the layout's DPI over the screen's (one unless a layout screen is set).
double scaledPoints(double points);

// The screen a layout is made for: its logical DPI and its available area.
struct LayoutScreen {
    double dpi = 96;
    QRect available;
};
// Lays out for the given screen in place of the primary one; nullopt goes
// back to the primary screen; either way the fit factor is 1 again. Tests use it to lay out for another DPI or
// screen size.
void setLayoutScreen(std::optional<LayoutScreen> screen);
LayoutScreen layoutScreen();

// The largest factor, at most 1, at which a window of the given size in
// twips, with the frame the desktop adds round it (in pixels), fits the
// available area at the given DPI.
double fittingScale(QSize windowTwips, double dpi, QSize frame, const QRect& available);

// Makes the factor the one at which the window fits the layout screen.
void fitLayoutTo(QSize windowTwips, QSize frame);
double layoutFit();

// A font size in points as a screen of the layout's DPI shows it, without the
// fit factor: for the windows Qt's layouts size, which grow with the DPI.
double pointsAtLayoutDpi(double points);

// Gives a window sized by Qt's layouts its font at the layout's DPI (the
// desktop's font as it is, unless a layout screen is set).
void fitFontToLayoutDpi(QWidget& window);

// Room for the title bar and borders a desktop puts round a window.
inline constexpr QSize kWindowFrameAllowance(16, 48);

// The size a window of the wanted size takes on the layout screen: capped to
// the available area less the window's frame (at least a usual one: it is
// not known before the window is shown).
QSize sizeOnScreen(const QWidget& window, QSize wanted);

// Where a window frame of the given size goes in the screen's available
// area: centred, and never above or left of it.
QPoint placedOnScreen(QSize outer, const QRect& area);
// Sizes a window so and, when place is set, centres it on the layout
// screen's available area, its top left corner never above or left of it.
void fitToScreen(QWidget& window, QSize wanted, bool place);

}  // namespace hl::ui
