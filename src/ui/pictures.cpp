#include "pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

namespace hl::ui {

QString findPicture(const QStringList& folders, const QString& name) {
    for (const QString& folder : folders) {
        if (folder.isEmpty()) continue;
        const QFileInfo f(QDir(folder), name);
        if (f.isFile() && f.isReadable()) return f.absoluteFilePath();
    }
    return {};
}

QPixmap padlockPixmap(int side) {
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
    path.moveTo(arc.left(), s * 0.48);
    path.lineTo(arc.left(), arc.center().y());
    path.arcTo(arc, 180, -180);
    path.lineTo(arc.right(), s * 0.48);
    p.drawPath(path);
    // The body, golden, with a keyhole.
    p.setPen(QPen(QColor(120, 80, 0), s * 0.03));
    p.setBrush(QColor(230, 180, 40));
    p.drawRoundedRect(QRectF(s * 0.2, s * 0.45, s * 0.6, s * 0.45), s * 0.06, s * 0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 0));
    p.drawEllipse(QPointF(s * 0.5, s * 0.62), s * 0.06, s * 0.06);
    p.drawRect(QRectF(s * 0.48, s * 0.64, s * 0.04, s * 0.14));
    return pixmap;
}

}  // namespace hl::ui
