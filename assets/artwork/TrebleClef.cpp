/*
 * Draws the treble clef from one cubic path and a dot, painted twice so that a white rim surrounds
 * the blue shape.
 */
#include "TrebleClef.h"

#include <QPainter>
#include <QPainterPath>

namespace zorbatel::assets {

namespace {

QPainterPath clefLine()
{
    QPainterPath path(QPointF(16.5, 21.5));
    path.cubicTo(13.5, 22, 13, 18, 16, 17.5);  // the curl round the G line
    path.cubicTo(20, 17, 21.5, 21.5, 19.5, 24);
    path.cubicTo(17.5, 26.5, 11, 26.5, 10, 22);
    path.cubicTo(9, 18, 12, 15, 15, 12.5);
    path.cubicTo(18, 10, 20, 7.5, 19.5, 4.5);  // the loop at the top
    path.cubicTo(19, 1.5, 16, 1.5, 15.5, 5);
    path.lineTo(17.5, 28);  // the stem
    path.cubicTo(18, 31, 13.5, 31.5, 13, 29);
    return path;
}

}  // namespace

void drawTrebleClef(QPainter &painter)
{
    const QPainterPath line = clefLine();
    constexpr QPointF dot(14, 28.4);
    // White is painted first and wider: its pen is 3.8 against blue's 2.2, and its dot radius is
    // 2.7 against 1.9, so 0.8 of white shows on each side once blue covers it.
    for (const auto &[colour, extra] : {std::pair{QColor(Qt::white), 1.6}, std::pair{QColor(25, 70, 210), 0.0}}) {
        painter.setPen(QPen(colour, 2.2 + extra, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(dot, 1.9 + extra / 2, 1.9 + extra / 2);
    }
}

}  // namespace zorbatel::assets
