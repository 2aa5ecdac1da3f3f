// Colours of the model as Qt colours: 24-bit values and the desktop roles.
#pragma once

#include <QColor>
#include <QPalette>

#include "form/services.h"

namespace hl::ui {

// The colour to paint, or an invalid QColor for the control's designed colour.
QColor toQColor(form::Colour c, const QPalette& palette);
form::Colour fromQColor(const QColor& c);

}  // namespace hl::ui
