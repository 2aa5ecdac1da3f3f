/*
 * Translates the model's colour numbers into Qt colours and back, and picks text colours that
 * stand out from their background. toQColor looks the desktop roles up in the palette it is given
 * and unpacks a fixed 24-bit value. readableColours relies on contrastRatio, which compares two
 * colours by the weighted luminance of their linearized channels.
 */
#include "qt_colours.h"

#include <algorithm>
#include <cmath>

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
    // Any other negative value is the theme's own colour and has no colour number, so the invalid
    // QColor tells the caller to keep the control's designed colour.
    if (c < 0) return {};
    // Red sits in the lowest byte and blue in the third: 0x0000FF unpacks to red 255, green 0,
    // blue 0, and the top byte is dropped.
    const auto v = static_cast<std::uint32_t>(c & 0xFFFFFF);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

form::Colour fromQColor(const QColor& c) { return form::rgb(c.red(), c.green(), c.blue()); }

namespace {
double luminance(const QColor& c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// Black or white, whichever reads better on the colour.
QColor plainOn(const QColor& c) {
    return contrastRatio(Qt::black, c) >= contrastRatio(Qt::white, c) ? QColor(Qt::black)
                                                                      : QColor(Qt::white);
}

QColor mixed(const QColor& from, const QColor& to, double t) {
    const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}
}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour always goes on top, so the order of the arguments does not matter: black
    // against white gives 1.05 / 0.05 = 21, and a colour against itself gives 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TextColours readableColours(const QColor& text, bool textFixed, const QColor& back,
                            bool backFixed, const QColor& themeDisabledText) {
    TextColours out{text, themeDisabledText, back};
    if (!(textFixed && backFixed) && contrastRatio(out.text, out.back) < kTextContrast) {
        // A fixed text keeps its hue, darker or lighter; the theme's gives way whole.
        const QColor plain = plainOn(out.back);
        // A theme text starts at k = 10, so a single step makes it black or white outright. A
        // fixed text moves a tenth at a time: grey 128 on white reads at about 3.95, and one step
        // to 115 brings it to about 4.74.
        for (int k = textFixed ? 1 : 10;
             k <= 10 && contrastRatio(out.text, out.back) < kTextContrast; ++k)
            out.text = mixed(text, plain, k / 10.0);
    }
    // A fixed text is shown as chosen, enabled or not.
    if (textFixed) out.disabledText = out.text;
    // Toward the text by tenths: the text itself reads, or both were chosen.
    for (int k = 1; k <= 10 && contrastRatio(out.disabledText, out.back) < kDisabledTextContrast;
         ++k)
        out.disabledText = mixed(themeDisabledText, out.text, k / 10.0);
    return out;
}

}  // namespace hl::ui
