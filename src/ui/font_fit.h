// Picking the largest font size at which a text fits, with few measurements:
// every size measured loads a font of its own, which start-up pays for.
#pragma once

#include <functional>

class QMargins;
class QRect;
class QString;
class QWidget;

namespace hl::ui {

// No caption is drawn smaller than this, in points at the designed scale.
inline constexpr double kLeastCaptionPoints = 8;

// Of the candidate sizes 0..last (larger index, smaller size), the first for
// which fits() holds, else last. Sizes are assumed to fit more the smaller
// they are; the search starts at the guess and steps from there.
int firstFitting(int last, int guess, const std::function<bool(int)>& fits);

// Shrinks the widget's font by half points until the text, laid out with the
// flags, fits the area, never below kLeastCaptionPoints as the layout draws it;
// pastLeast goes on below it, down to 5.5 points, for a window drawn smaller
// than designed, where a caption cut short would be worse.
void fitFontToArea(QWidget* w, const QString& text, int flags, const QRect& area,
                   bool pastLeast = false);

// Grows the widget's box down, then right, into room its container leaves
// free, until the text laid out with the flags fits in the widget's font.
// `inset` lies between the box's edges and the text's area. Siblings already
// under the box are laid there on purpose and left out; every other one is
// kept clear of, shown or not. Whether the text fits now; if not, the box is
// left as it was.
bool growToFit(QWidget* w, const QString& text, int flags, const QMargins& inset);

// Whether the text, laid out with the flags in the widget's font, fits the area.
bool textFits(const QWidget* w, const QString& text, int flags, const QRect& area);

}  // namespace hl::ui
