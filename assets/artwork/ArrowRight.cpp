/*
 * Draws the right-pointing arrow in its 32 x 32 design grid as a raised slab. The face polygon is
 * drawn twice: first shifted by `depth` in dark blue as its underside, joined to it by short edges
 * at each corner, then on top with a grey vertical gradient.
 */
#include "ArrowRight.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace zorbatel::assets {

void drawArrowRight(QPainter &painter)
{
    const QPolygonF face{{2, 11}, {16, 11}, {16, 4}, {28.5, 15.5}, {16, 27}, {16, 20}, {2, 20}};
    constexpr QPointF depth(1.8, 2.2);

    painter.setPen(QPen(QColor(15, 30, 100), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(30, 55, 150));
    // The shadow goes first so that the face, painted last, hides all but its lower-right rim and
    // the walls.
    painter.drawPolygon(face.translated(depth));
    for (const QPointF &corner : face)  // side walls between the face and its shadow
        painter.drawLine(corner, corner + depth);

    QLinearGradient shading(0, 4, 0, 27);
    shading.setColorAt(0, QColor(250, 250, 252));
    shading.setColorAt(1, QColor(185, 188, 196));
    painter.setPen(QPen(QColor(40, 80, 210), 1.3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(shading);
    painter.drawPolygon(face);
}

}  // namespace zorbatel::assets
