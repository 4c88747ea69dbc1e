#include "surfaces/modSurfacePictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace modSurfacePictures {

QPixmap PageTurn(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    // The page's corner lifted towards the viewer: the underside shows, with the next page below.
    QPainterPath next;
    next.moveTo(s * 0.15, s);
    next.lineTo(s, s * 0.15);
    next.lineTo(s, s);
    next.closeSubpath();
    p.fillPath(next, QColor(210, 220, 235));
    QPainterPath fold;
    fold.moveTo(s * 0.15, s);
    fold.quadTo(s * 0.45, s * 0.55, s, s * 0.15);
    fold.quadTo(s * 0.62, s * 0.62, s * 0.15, s);
    QLinearGradient shade(QPointF(s * 0.4, s * 0.4), QPointF(s, s));
    shade.setColorAt(0, QColor(250, 250, 250));
    shade.setColorAt(1, QColor(190, 190, 190));
    p.fillPath(fold, shade);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.drawPath(fold);
    p.drawLine(QPointF(s * 0.15, s - 0.5), QPointF(s - 0.5, s - 0.5));
    p.drawLine(QPointF(s - 0.5, s * 0.15), QPointF(s - 0.5, s - 0.5));
    return picture;
}

QPixmap PageArrow(bool next, int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(23, 96, 23));
    p.drawEllipse(QRectF(1, 1, s - 2, s - 2));
    QPolygonF head;
    if (next)
        head << QPointF(s * 0.38, s * 0.26) << QPointF(s * 0.72, s * 0.5) << QPointF(s * 0.38, s * 0.74);
    else
        head << QPointF(s * 0.62, s * 0.26) << QPointF(s * 0.28, s * 0.5) << QPointF(s * 0.62, s * 0.74);
    p.setBrush(Qt::white);
    p.drawPolygon(head);
    return picture;
}

QPixmap MarginArrow(char pointing)
{
    const bool across = pointing == 'l' || pointing == 'r';
    QPixmap picture(across ? 3 : 5, across ? 5 : 3);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(QColor(200, 0, 0));
    // A solid triangle one row (or column) at a time: 5 pixels wide at its base, 1 at its tip.
    for (int step = 0; step < 3; ++step) {
        const int base = pointing == 'd' || pointing == 'r' ? step : 2 - step;
        if (across)
            p.drawLine(base, step, base, 4 - step);
        else
            p.drawLine(step, base, 4 - step, base);
    }
    return picture;
}

} // namespace modSurfacePictures
