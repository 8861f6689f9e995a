/*
 * Draws the pictures used as mouse pointers in their 32 x 32 design grid. The arrow is a white
 * polygon over a translucent shadow; the plane is a set of outlined shapes sharing one vertical
 * gradient, finished with unoutlined blue windows and cockpit.
 */
#include "PointerPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace zorbatel::assets {

void drawPointerArrow(QPainter &painter)
{
    // The tip with its outline stays within the pixel (3, 1), the hot spot.
    const QPolygonF arrow{{3.6, 1.9}, {3.6, 24.5}, {9, 19.8}, {13, 28.6}, {16.8, 27}, {12.9, 18.4}, {20, 18.4}};
    // The shadow is the same polygon moved 2 pixels right and down, in half-transparent black,
    // drawn first so the arrow covers its inner part.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawPolygon(arrow.translated(2, 2));
    // Round joins keep the outline's corners from spiking past the tip.
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow);
}

void drawPointerPlane(QPainter &painter)
{
    const QPen outline(QColor(55, 65, 85), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // The gradient spans the body's height, white at the top to a cool grey at the bottom.
    QLinearGradient shine(0, 11, 0, 21);
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(1, QColor(205, 212, 225));
    painter.setPen(outline);
    painter.setBrush(shine);

    // Fin, body, tail plane, wing and engine are drawn in this order, so later parts overlap
    // earlier ones.
    painter.drawPolygon(QPolygonF{{2.5, 14}, {1.5, 5}, {5, 5}, {11, 13.5}});  // tail fin
    QPainterPath body(QPointF(3, 13.5));
    body.lineTo(25, 13);
    body.cubicTo(29, 13, 31, 15.5, 31, 16.5);
    body.cubicTo(31, 18, 29, 19.5, 25, 19.5);
    body.lineTo(7, 19.5);
    body.cubicTo(5, 19.5, 3, 17, 2.5, 14);
    body.closeSubpath();
    painter.drawPath(body);
    painter.drawPolygon(QPolygonF{{1.5, 15.5}, {8, 16}, {3, 18.5}});               // tail plane
    painter.drawPolygon(QPolygonF{{12, 17.5}, {19.5, 17.5}, {14, 27}, {10, 27}});  // wing
    painter.drawRoundedRect(QRectF(14.5, 20.5, 5, 2.6), 1.2, 1.2);                 // engine

    // Windows and cockpit get no outline, so they read as openings in the body.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 110, 230));
    // Windows every 2.4 units from x 8 while x is below 25, so eight in all along y 15.4.
    for (qreal x = 8; x < 25; x += 2.4)
        painter.drawEllipse(QPointF(x, 15.4), 0.85, 0.85);
    // The cockpit is a small quadrilateral near the nose, in the same blue as the windows.
    QPainterPath cockpit(QPointF(26, 14.3));
    cockpit.lineTo(28.6, 14.6);
    cockpit.lineTo(29.6, 16.1);
    cockpit.lineTo(26.2, 16.1);
    cockpit.closeSubpath();
    painter.drawPath(cockpit);
}

}  // namespace zorbatel::assets
