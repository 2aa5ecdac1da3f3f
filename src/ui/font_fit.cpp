#include "font_fit.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace hl::ui {

int firstFitting(int last, int guess, const std::function<bool(int)>& fits) {
    if (last <= 0) return 0;
    int k = std::clamp(guess, 0, last);
    if (fits(k)) {
        while (k > 0 && fits(k - 1)) --k;
        return k;
    }
    while (k < last && !fits(k + 1)) ++k;
    return k < last ? k + 1 : last;
}

// Shrinks the widget's font until the text, laid out with the flags, fits the
// area: a few captions are longer than their designed box in our face.
void fitFontToArea(QWidget* w, const QString& text, int flags, const QRect& area) {
    // The sizes tried are start, start - 0.5, ... down to the last above 5;
    // the first that fits is taken, else the last.
    QFont f = w->font();
    const double start = f.pointSizeF();
    const auto size = [start](int k) { return start - 0.5 * k; };
    int last = 0;
    while (size(last + 1) > 5) ++last;
    const auto need = [&](int k) {
        f.setPointSizeF(size(k));
        return QFontMetrics(f).boundingRect(area, flags, text);
    };
    const auto fits = [&](int k) {
        const QRect r = need(k);
        return r.width() <= area.width() && r.height() <= area.height();
    };
    // The text's scale at the first size tells about where it would fit.
    const QRect first = need(0);
    const double scale = std::min(double(area.width()) / std::max(first.width(), 1),
                                  double(area.height()) / std::max(first.height(), 1));
    const int guess = scale >= 1 ? 0 : static_cast<int>(std::ceil(start * (1 - scale) / 0.5));
    f.setPointSizeF(size(firstFitting(last, guess, fits)));
    w->setFont(f);
}

bool textFits(const QWidget* w, const QString& text, int flags, const QRect& area) {
    const QRect r = QFontMetrics(w->font()).boundingRect(area, flags, text);
    return r.width() <= area.width() && r.height() <= area.height();
}

}  // namespace hl::ui
