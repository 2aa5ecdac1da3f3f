// Picking the largest font size at which a text fits, with few measurements:
// every size measured loads a font of its own, which start-up pays for.
#pragma once

#include <functional>

class QRect;
class QString;
class QWidget;

namespace hl::ui {

// Of the candidate sizes 0..last (larger index, smaller size), the first for
// which fits() holds, else last. Sizes are assumed to fit more the smaller
// they are; the search starts at the guess and steps from there.
int firstFitting(int last, int guess, const std::function<bool(int)>& fits);

// Shrinks the widget's font by half points until the text, laid out with the
// flags, fits the area.
void fitFontToArea(QWidget* w, const QString& text, int flags, const QRect& area);

// Whether the text, laid out with the flags in the widget's font, fits the area.
bool textFits(const QWidget* w, const QString& text, int flags, const QRect& area);

}  // namespace hl::ui
