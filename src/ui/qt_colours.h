// Colours of the model as Qt colours: 24-bit values and the desktop roles,
// and the pairs of text and background colours that read.
#pragma once

#include <QColor>
#include <QPalette>

#include "form/services.h"

namespace hl::ui {

// The colour to paint, or an invalid QColor for the control's designed colour.
QColor toQColor(form::Colour c, const QPalette& palette);
form::Colour fromQColor(const QColor& c);
// A designed colour or a desktop role: the theme's, not fixed by the program.
constexpr bool isThemeColour(form::Colour c) { return c < 0; }

// The contrast ratio of two colours by their relative luminance, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

inline constexpr double kTextContrast = 4.5;
inline constexpr double kDisabledTextContrast = 3.0;

struct TextColours {
    QColor text;
    QColor disabledText;
    QColor back;
};
// A text colour on a background, each either fixed (by the program or the
// user) or the theme's. Where they do not read and one of them is the
// theme's, the text gives way: the theme's text becomes black or white, a
// fixed one is darkened or lightened just enough. Two fixed colours are kept
// as they are. The disabled text is a fixed text itself, else the theme's
// moved toward the text until it reads at the disabled contrast.
TextColours readableColours(const QColor& text, bool textFixed, const QColor& back,
                            bool backFixed, const QColor& themeDisabledText);

}  // namespace hl::ui
