#include "font_fit.h"

#include <QFontMetrics>
#include <QMargins>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "twips.h"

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
void fitFontToArea(QWidget* w, const QString& text, int flags, const QRect& area,
                   bool pastLeast) {
    // The sizes tried are start, start - 0.5, ... down to the least readable
    // size; the first that fits is taken, else the least.
    QFont f = w->font();
    const double start = f.pointSizeF();
    const double least =
        std::min(start, pastLeast ? 5.5 : scaledPoints(kLeastCaptionPoints));
    const auto size = [start, least](int k) { return std::max(start - 0.5 * k, least); };
    const int last = static_cast<int>(std::ceil((start - least) / 0.5 - 1e-9));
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

bool growToFit(QWidget* w, const QString& text, int flags, const QMargins& inset) {
    QWidget* parent = w->parentWidget();
    if (parent == nullptr) return false;
    const QRect box = w->geometry();
    // Clear of the frame's line at its right and bottom edges.
    const QRect inside = parent->rect().adjusted(0, 0, -2, -2);
    // A sibling under the box is shown in its stead, unless laid over it on
    // purpose: that one keeps the rest of its place.
    std::vector<QRect> others;
    for (QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c == w || c->isWindow()) continue;
        const QRect o = c->geometry();
        if (!o.intersects(box)) {
            others.push_back(o);
            continue;
        }
        if (!c->property("hourleafCovers").toStringList().contains(w->objectName())) continue;
        if (o.bottom() > box.bottom())
            others.push_back(QRect(QPoint(o.left(), box.bottom() + 1), o.bottomRight()));
        if (o.right() > box.right())
            others.push_back(QRect(QPoint(box.right() + 1, o.top()), o.bottomRight()));
    }
    const QFontMetrics metrics(w->font());
    const int pad = inset.left() + inset.right();
    const int padHeight = inset.top() + inset.bottom();
    for (int width = box.width(); box.left() + width - 1 <= inside.right(); ++width) {
        const QRect row(box.left(), box.top(), width, box.height());
        int bottom = inside.bottom();
        bool blocked = false;
        for (const QRect& o : others) {
            if (o.intersects(row)) blocked = true;
            else if (o.left() <= row.right() && o.right() >= row.left() && o.top() > row.bottom())
                bottom = std::min(bottom, o.top() - 1);
        }
        if (blocked) break;
        const QRect need =
            metrics.boundingRect(QRect(0, 0, width - pad, 1 << 20), flags, text);
        const int height = std::max(box.height(), need.height() + padHeight);
        if (need.width() <= width - pad && box.top() + height - 1 <= bottom) {
            w->setGeometry(box.left(), box.top(), width, height);
            return true;
        }
    }
    return false;
}

bool textFits(const QWidget* w, const QString& text, int flags, const QRect& area) {
    const QRect r = QFontMetrics(w->font()).boundingRect(area, flags, text);
    return r.width() <= area.width() && r.height() <= area.height();
}

}  // namespace hl::ui
