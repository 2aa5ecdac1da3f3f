/*
 * Converts the form's colour values to Qt colours and back. A few named system values map to roles
 * of the given palette, and any other non-negative value is read as a packed colour: red in the
 * low byte, green in the next byte, blue in the third.
 */
#include "colours.h"

namespace hl::ui {

QColor toQColor(form::Colour c, const QPalette& palette) {
    using namespace hl::form;
    switch (c) {
        case kSysButtonFace:
            return palette.color(QPalette::Button);
        case kSysButtonText:
            return palette.color(QPalette::ButtonText);
        case kSys3DHighlight:
            return palette.color(QPalette::Light);
        case kSysHighlight:
            return palette.color(QPalette::Highlight);
        case kSysHighlightText:
            return palette.color(QPalette::HighlightedText);
        case kSys3DDarkShadow:
            return palette.color(QPalette::Shadow);
        default:
            break;
    }
    if (c < 0) return {};
    // Bits above the low 24 are dropped, so 0x00FF8000 gives red 0, green 128 and blue 255.
    const auto v = static_cast<std::uint32_t>(c & 0xFFFFFF);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

form::Colour fromQColor(const QColor& c) { return form::rgb(c.red(), c.green(), c.blue()); }

}  // namespace hl::ui
