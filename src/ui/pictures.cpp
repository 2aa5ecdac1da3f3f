/*
 * Draws the program's pictures in code: a padlock pixmap, a set of icons painted into a unit
 * square, and a style that swaps in one of them for toolbar extension buttons and redraws Fusion's
 * group box frame. drawnIcon wraps a DrawnIconEngine that paints on demand at any size. drawAhead
 * lets another thread paint chosen icons early: it registers one shared future per picture in a
 * start-up-thread list and returns a job that fulfils them. The engine's pixmap takes a matching
 * image once and paints itself for every later or missed request.
 */
#include "pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <algorithm>
#include <future>
#include <memory>
#include <optional>
#include <utility>

namespace hl::ui {

// Gives the absolute path from the first non-empty folder holding a readable regular file of that
// name, or an empty string when none does.
QString findPicture(const QStringList& folders, const QString& name) {
    for (const QString& folder : folders) {
        if (folder.isEmpty()) continue;
        const QFileInfo f(QDir(folder), name);
        if (f.isFile() && f.isReadable()) return f.absoluteFilePath();
    }
    return {};
}

QPixmap padlockPixmap(int side) {
    // Every coordinate is a fraction of side, so the padlock scales to any size: side 32 gives a
    // body 19.2 wide starting at x 6.4.
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = side;
    // The shackle: a thick arc over the body.
    QPen shackle(QColor(90, 90, 90), s * 0.11, Qt::SolidLine, Qt::FlatCap);
    p.setPen(shackle);
    p.setBrush(Qt::NoBrush);
    const QRectF arc(s * 0.3, s * 0.12, s * 0.4, s * 0.44);
    QPainterPath path;
    // The shackle's legs end at y 0.48, below the body's top at 0.45, so their flat ends are
    // covered by the body painted after them.
    path.moveTo(arc.left(), s * 0.48);
    path.lineTo(arc.left(), arc.center().y());
    // From the arc's left point at 180 degrees, a sweep of -180 runs clockwise over the top to its
    // right point.
    path.arcTo(arc, 180, -180);
    path.lineTo(arc.right(), s * 0.48);
    p.drawPath(path);
    // The body, golden, with a keyhole.
    p.setPen(QPen(QColor(120, 80, 0), s * 0.03));
    p.setBrush(QColor(230, 180, 40));
    p.drawRoundedRect(QRectF(s * 0.2, s * 0.45, s * 0.6, s * 0.45), s * 0.06, s * 0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 0));
    // The keyhole is a round head with a slot overlapping it below.
    p.drawEllipse(QPointF(s * 0.5, s * 0.62), s * 0.06, s * 0.06);
    p.drawRect(QRectF(s * 0.48, s * 0.64, s * 0.04, s * 0.14));
    return pixmap;
}

}  // namespace hl::ui

namespace hl::ui {

namespace {

// Paints one picture into a square of side 1 (the painter is scaled).
void paintDrawn(QPainter& p, Drawn which) {
    const QColor ink(50, 60, 75);
    // Widths are in the unit square, so 0.05 is a twentieth of the side; the Program case sets its
    // own scale instead.
    const auto pen = [&](double width, const QColor& c = QColor(50, 60, 75)) {
        return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    switch (which) {
        case Drawn::Open: {  // a folder, opened
            p.setPen(pen(0.05));
            p.setBrush(QColor(225, 180, 70));
            QPainterPath back;
            back.moveTo(0.08, 0.82);
            back.lineTo(0.08, 0.2);
            back.lineTo(0.38, 0.2);
            back.lineTo(0.45, 0.3);
            back.lineTo(0.82, 0.3);
            back.lineTo(0.82, 0.45);
            // back is left open; drawPath fills it as if closed, giving the folder's back panel
            // with its tab, and the front flap drawn next covers its lower part.
            p.drawPath(back);
            p.setBrush(QColor(245, 205, 100));
            p.drawPolygon(QPolygonF({{0.08, 0.82}, {0.22, 0.45}, {0.95, 0.45}, {0.8, 0.82}}));
            break;
        }
        case Drawn::Save: {  // a floppy disk
            p.setPen(pen(0.05));
            p.setBrush(QColor(60, 110, 190));
            p.drawPolygon(QPolygonF(
                {{0.12, 0.1}, {0.76, 0.1}, {0.9, 0.24}, {0.9, 0.9}, {0.12, 0.9}}));
            p.setBrush(QColor(235, 240, 245));
            p.drawRect(QRectF(0.26, 0.1, 0.44, 0.26));
            p.drawRect(QRectF(0.24, 0.56, 0.54, 0.34));
            break;
        }
        case Drawn::Erase: {  // an eraser over a rubbed-out line
            p.setPen(pen(0.05));
            p.setBrush(QColor(235, 120, 130));
            p.drawPolygon(QPolygonF({{0.42, 0.12}, {0.9, 0.5}, {0.62, 0.82}, {0.14, 0.44}}));
            p.setBrush(QColor(240, 240, 240));
            p.drawPolygon(QPolygonF({{0.14, 0.44}, {0.3, 0.25}, {0.78, 0.63}, {0.62, 0.82}}));
            p.setPen(pen(0.04, QColor(150, 150, 150)));
            p.drawLine(QPointF(0.08, 0.92), QPointF(0.55, 0.92));
            break;
        }
        case Drawn::Print: {  // a printer with a sheet
            p.setPen(pen(0.05));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(0.28, 0.08, 0.44, 0.32));
            p.setBrush(QColor(150, 160, 175));
            p.drawRoundedRect(QRectF(0.08, 0.36, 0.84, 0.38), 0.06, 0.06);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(0.26, 0.6, 0.48, 0.32));
            p.drawLine(QPointF(0.34, 0.72), QPointF(0.66, 0.72));
            p.drawLine(QPointF(0.34, 0.82), QPointF(0.6, 0.82));
            break;
        }
        case Drawn::Options: {  // three sliders
            for (int i = 0; i < 3; ++i) {
                // Rows sit at y 0.22, 0.5 and 0.78, with knobs at x 0.34, 0.66 and 0.5 for rows 0,
                // 1 and 2.
                const double y = 0.22 + i * 0.28;
                const double knob = i == 1 ? 0.66 : (i == 0 ? 0.34 : 0.5);
                p.setPen(pen(0.07));
                p.drawLine(QPointF(0.1, y), QPointF(0.9, y));
                p.setPen(pen(0.05));
                p.setBrush(QColor(90, 160, 90));
                p.drawEllipse(QPointF(knob, y), 0.1, 0.1);
            }
            break;
        }
        case Drawn::Calculator: {  // a calculator with its display and keys
            p.setPen(pen(0.05));
            p.setBrush(QColor(120, 130, 145));
            p.drawRoundedRect(QRectF(0.18, 0.06, 0.64, 0.88), 0.07, 0.07);
            p.setBrush(QColor(200, 230, 200));
            p.drawRect(QRectF(0.28, 0.15, 0.44, 0.18));
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    p.drawRect(QRectF(0.28 + c * 0.16, 0.42 + r * 0.16, 0.1, 0.1));
            break;
        }
        case Drawn::Help: {  // a question mark in a blue disc
            p.setPen(pen(0.05));
            p.setBrush(QColor(60, 120, 200));
            p.drawEllipse(QRectF(0.06, 0.06, 0.88, 0.88));
            p.setPen(pen(0.11, Qt::white));
            p.setBrush(Qt::NoBrush);
            QPainterPath q;
            q.moveTo(0.36, 0.38);
            // From the circle's left side the path sweeps 240 degrees clockwise, over the top and
            // past the right side, before the stem drops to 0.6.
            q.arcTo(QRectF(0.36, 0.2, 0.28, 0.28), 180, -240);
            q.lineTo(0.5, 0.6);
            p.drawPath(q);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(0.5, 0.76), 0.065, 0.065);
            break;
        }
        case Drawn::Exit: {  // an open door and an arrow leaving
            p.setPen(pen(0.05));
            p.setBrush(QColor(170, 120, 80));
            p.drawRect(QRectF(0.1, 0.08, 0.46, 0.84));
            p.setPen(pen(0.09, QColor(200, 50, 50)));
            p.drawLine(QPointF(0.42, 0.5), QPointF(0.9, 0.5));
            p.drawLine(QPointF(0.74, 0.34), QPointF(0.9, 0.5));
            p.drawLine(QPointF(0.74, 0.66), QPointF(0.9, 0.5));
            break;
        }
        case Drawn::Keyboard: {  // a keyboard with rows of keys
            p.setPen(pen(0.04));
            p.setBrush(QColor(215, 220, 228));
            p.drawRoundedRect(QRectF(0.04, 0.24, 0.92, 0.52), 0.06, 0.06);
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 6; ++c)
                    p.drawRect(QRectF(0.12 + c * 0.13, 0.32 + r * 0.13, 0.08, 0.08));
            p.drawRect(QRectF(0.25, 0.6, 0.5, 0.08));
            break;
        }
        case Drawn::Program: {  // a leaf holding a clock face, on a 128 grid
            // The 1/128 scale maps the 128 grid into the unit square; it lasts to the end of this
            // case, and drawPicture restores the painter afterwards.
            p.scale(1.0 / 128, 1.0 / 128);
            const QColor dark(0x2b, 0x6b, 0x34);
            const auto stroke = [&](double width, const QColor& c) {
                return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            };
            p.setPen(stroke(7, dark));
            p.drawLine(QPointF(26, 102), QPointF(10, 118));
            QPainterPath leaf;
            leaf.moveTo(22, 106);
            leaf.cubicTo(8, 62, 44, 14, 116, 12);
            leaf.cubicTo(118, 80, 72, 120, 22, 106);
            leaf.closeSubpath();
            p.setPen(stroke(5, dark));
            p.setBrush(QColor(0x4a, 0x9f, 0x52));
            p.drawPath(leaf);
            QPainterPath light;
            // light repeats the leaf's first curve and closes it with a straight line back to the
            // stem, filling that half of the leaf in a lighter green.
            light.moveTo(22, 106);
            light.cubicTo(8, 62, 44, 14, 116, 12);
            light.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x63, 0xb8, 0x6a));
            p.drawPath(light);
            p.setPen(stroke(3, dark));
            p.drawLine(QPointF(24, 104), QPointF(110, 18));
            p.setPen(stroke(5, dark));
            p.setBrush(QColor(0xfd, 0xf6, 0xdc));
            p.drawEllipse(QPointF(66, 62), 29, 29);
            p.setPen(Qt::NoPen);
            p.setBrush(dark);
            // Four marks at 12, 6, 9 and 3 o'clock around the face centred at (66, 62) with radius
            // 29.
            for (const QRectF& r : {QRectF(63.5, 37, 5, 8), QRectF(63.5, 79, 5, 8),
                                    QRectF(41, 59.5, 8, 5), QRectF(83, 59.5, 8, 5)})
                p.drawRoundedRect(r, 1.5, 1.5);
            p.setPen(stroke(5, QColor(0xa3, 0x37, 0x2a)));
            // The thinner red hand points straight up; the thicker dark one points down to the
            // right.
            p.drawLine(QPointF(66, 62), QPointF(66, 42));
            p.setPen(stroke(6, QColor(0x1f, 0x3d, 0x24)));
            p.drawLine(QPointF(66, 62), QPointF(80, 70));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x1f, 0x3d, 0x24));
            p.drawEllipse(QPointF(66, 62), 4.5, 4.5);
            break;
        }
        case Drawn::MoreTools: {  // a double chevron
            p.setPen(pen(0.09));
            p.setBrush(Qt::NoBrush);
            for (double x : {0.3, 0.55})
                p.drawPolyline(QPolygonF({{x, 0.25}, {x + 0.2, 0.5}, {x, 0.75}}));
            break;
        }
    }
}

// A picture drawn on a transparent square of `rect`'s size: what the
// engine's pixmap holds, the same pixels on any thread.
void drawPicture(QPainter& painter, const QRect& rect, Drawn which) {
    // save and restore give the caller back its transform and render hints.
    painter.save();
    // The picture is a square of the shorter side centred in rect: a 40 by 24 rect gives side 24
    // and a shift of 8 across.
    const int side = std::min(rect.width(), rect.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.x() + (rect.width() - side) / 2.0,
                      rect.y() + (rect.height() - side) / 2.0);
    painter.scale(side, side);
    paintDrawn(painter, which);
    painter.restore();
}

// The pictures drawAhead has promised, until each is first asked for.
// Start-up thread only; the futures are what crosses threads.
struct Ahead {
    Drawn which;
    QSize size;
    std::shared_future<QImage> image;
};
// A function-local static, built on first use.
std::vector<Ahead>& drawnAhead() {
    static std::vector<Ahead> ahead;
    return ahead;
}

std::optional<QImage> takeDrawnAhead(Drawn which, const QSize& size) {
    // Each promised image is handed out once: the entry is erased before waiting, so a later
    // request for the same picture and size paints afresh. get blocks until the job has set the
    // value.
    auto& ahead = drawnAhead();
    const auto it = std::find_if(ahead.begin(), ahead.end(), [&](const Ahead& a) {
        return a.which == which && a.size == size;
    });
    if (it == ahead.end()) return std::nullopt;
    const std::shared_future<QImage> image = it->image;
    ahead.erase(it);
    try {
        return image.get();
    } catch (const std::future_error&) {
        return std::nullopt;  // the work was dropped: drawn here instead
    }
}

class DrawnIconEngine : public QIconEngine {
  public:
    explicit DrawnIconEngine(Drawn which) : m_which(which) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // The disabled look is the Normal pixmap at 35% opacity; asking for Normal lets it use a
        // picture drawn ahead too.
        if (mode == QIcon::Disabled) {
            painter->save();
            // Faded as a whole, so that overlapping parts do not add up.
            painter->setOpacity(0.35);
            painter->drawPixmap(rect, pixmap(rect.size(), QIcon::Normal, state));
            painter->restore();
        } else {
            drawPicture(*painter, rect, m_which);
        }
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Only non-disabled requests take a drawn-ahead image, since those images hold the plain
        // picture.
        if (mode != QIcon::Disabled)
            if (std::optional<QImage> ahead = takeDrawnAhead(m_which, size))
                return QPixmap::fromImage(std::move(*ahead));
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paint(&p, QRect(QPoint(), size), mode, state);
        return pixmap;
    }
    // The picture kind is the engine's only state, so a clone needs nothing else.
    QIconEngine* clone() const override { return new DrawnIconEngine(m_which); }

  private:
    Drawn m_which;
};

}  // namespace

QIcon drawnIcon(Drawn which) { return QIcon(new DrawnIconEngine(which)); }

// Must run on the start-up thread because it adds to the drawnAhead list; the returned job touches
// only the shared promises. If the last copy of the job is destroyed without running, its promises
// break and takeDrawnAhead falls back to painting.
std::function<void()> drawAhead(const std::vector<Drawn>& which, int side) {
    const QSize size(side, side);
    auto promises = std::make_shared<std::vector<std::pair<Drawn, std::promise<QImage>>>>();
    for (Drawn w : which) {
        std::promise<QImage> promise;
        // A picture listed twice gets two entries, handed out one per request.
        drawnAhead().push_back({w, size, promise.get_future().share()});
        promises->emplace_back(w, std::move(promise));
    }
    return [promises, size] {
        // As the engine's pixmap: a transparent square in the format a pixmap
        // takes when filled with transparency. One canvas for all, so that
        // one paint engine is made (an image keeps its own while it lives).
        QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
        for (auto& [w, promise] : *promises) {
            canvas.fill(Qt::transparent);
            {
                QPainter p(&canvas);
                drawPicture(p, QRect(QPoint(), size), w);
            }
            // copy gives each promise its own image before the reused canvas is cleared for the
            // next picture.
            promise.set_value(canvas.copy());
        }
    };
}

QIcon DrawnIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                   const QWidget* widget) const {
    // Both toolbar extension buttons show the double chevron.
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
        return drawnIcon(Drawn::MoreTools);
    return QProxyStyle::standardIcon(which, option, widget);
}

void DrawnIconStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    // Fusion draws this frame from a picture; a rounded outline looks the same.
    if (element == PE_FrameGroupBox && baseStyle()->name() == QLatin1String("fusion")) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Moving half a pixel in puts the one-pixel outline on pixel centres, so antialiasing does
        // not blur it across two pixels.
        const QRectF r = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        // The outer line is the window colour at 80% brightness (darker(125)), and the inner one a
        // faint white at alpha 40 of 255.
        painter->setPen(option->palette.window().color().darker(125));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(r, 2, 2);
        painter->setPen(QColor(255, 255, 255, 40));
        painter->drawRoundedRect(r.adjusted(1, 1, -1, -1), 1.5, 1.5);
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace hl::ui
