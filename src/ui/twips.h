// Geometry in the program is given in twips (1/1440 inch); this is the one
// place where it becomes pixels, at the screen's logical DPI.
#pragma once

#include <QRect>
#include <QSize>

namespace hl::ui {

int twipsToPixels(int twips);
QSize twipsSize(int widthTwips, int heightTwips);
QRect twipsRect(int left, int top, int width, int height);

}  // namespace hl::ui
