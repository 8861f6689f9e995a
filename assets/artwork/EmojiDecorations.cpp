/*
 * Draws the vector extras that sit beside or over an emoji glyph, each in the 32 x 32 grid of its
 * picture. Every function brackets its work in save and restore, so the pen, brush and transform
 * it sets never reach the glyph layers or another decoration drawn after it.
 */
#include "EmojiDecorations.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace zorbatel::assets {

void drawSailorCap(QPainter &painter)
{
    painter.save();
    // Order matters: the cap is built around the origin, so it is rotated 12 degrees anticlockwise
    // about its own centre at (16, 7.5) and then shrunk, rather than swung about the grid's
    // corner.
    painter.translate(16, 7.5);
    painter.rotate(-12);
    painter.scale(0.85, 0.85);
    painter.setPen(QPen(QColor(20, 40, 110), 0.8));
    painter.setBrush(QColor(40, 90, 220));
    QPainterPath crown;
    // The crown is a dome from x -9 to 9 whose top bulges upward to about y -4, closed along its
    // base.
    crown.moveTo(-9, 2);
    crown.cubicTo(-8, -6, 8, -6, 9, 2);
    crown.closeSubpath();
    painter.drawPath(crown);
    painter.setBrush(QColor(25, 25, 60));
    // The dark band is slightly wider than the crown, so it overhangs both sides of its base.
    painter.drawRoundedRect(QRectF(-9.5, 1, 19, 3), 1.2, 1.2);
    painter.restore();
}

void drawLeafyBranch(QPainter &painter)
{
    painter.save();
    painter.setPen(QPen(QColor(110, 70, 35), 2.2, Qt::SolidLine, Qt::RoundCap));
    // The branch spans almost the full width near the bottom edge, with its leaf curling up from
    // its right end.
    painter.drawLine(QPointF(1, 29), QPointF(31, 27));
    QPainterPath leaf;
    leaf.moveTo(24, 27.5);
    leaf.cubicTo(25, 22, 30, 21, 32, 21);
    leaf.cubicTo(31, 25, 28, 28, 24, 27.5);
    painter.setPen(QPen(QColor(30, 110, 30), 0.6));
    painter.setBrush(QColor(70, 185, 60));
    painter.drawPath(leaf);
    painter.restore();
}

void drawBareTwig(QPainter &painter)
{
    painter.save();
    painter.setPen(QPen(QColor(120, 85, 50), 1.6, Qt::SolidLine, Qt::RoundCap));
    // A near-level stem with two short shoots rising from points on it, one towards each side.
    painter.drawLine(QPointF(2, 29), QPointF(30, 29.5));
    painter.drawLine(QPointF(22, 29.3), QPointF(28, 25));
    painter.drawLine(QPointF(8, 29.1), QPointF(4, 25.5));
    painter.restore();
}

void drawBubbles(QPainter &painter)
{
    painter.save();
    painter.setPen(QPen(QColor(60, 130, 220), 0.8));
    // Alpha 160 keeps the bubbles partly see-through over whatever lies below them.
    painter.setBrush(QColor(200, 230, 255, 160));
    painter.drawEllipse(QPointF(25, 4), 2.6, 2.6);
    painter.drawEllipse(QPointF(29.5, 1.8), 1.6, 1.6);
    painter.drawEllipse(QPointF(21.5, 1.6), 1.3, 1.3);
    painter.restore();
}

void drawRedCollar(QPainter &painter)
{
    painter.save();
    painter.setPen(QPen(QColor(200, 20, 20), 2.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath collar;
    collar.moveTo(12, 18.2);
    // A stroked quadratic curve that sags down to about y 19.2 between its ends, so it follows the
    // neck.
    collar.quadTo(15.2, 20.2, 18.6, 18.4);
    painter.drawPath(collar);
    painter.restore();
}

void drawRedCrest(QPainter &painter)
{
    // Three spikes rising from the crown of the turtle's head.
    painter.save();
    // Filled only, with no outline, so the thin spikes keep their points.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(225, 30, 30));
    painter.drawPolygon(QPolygonF{{3.3, 11.8},
                                  {3.6, 7.4},
                                  {5.6, 9.5},
                                  {7.2, 6},
                                  {8.6, 9.2},
                                  {10.8, 6.6},
                                  {12.2, 11.5},
                                  {10, 10.2},
                                  {7.5, 9.9},
                                  {5, 10.4}});
    painter.restore();
}

}  // namespace zorbatel::assets
