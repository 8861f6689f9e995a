/*
 * Paints the answer symbols on a white 83 by 80 area from two helpers, an unfilled ring and a
 * filled dot. The two-ring symbol puts each ring's dot at its centre or in the upper corner on
 * that ring's side. The one-ring symbol draws either a larger centred ring with its dot or a
 * smaller ring set lower left with the dot beyond its upper right.
 */
#include "Symbols.h"

#include <QPainter>

namespace zorbatel::assets {

namespace {

constexpr QRectF symbolArea(0, 0, 83, 80);
constexpr qreal ringWidth = 4;
constexpr qreal dotRadius = 5;

void drawRing(QPainter &painter, QPointF centre, qreal radius, const QColor &colour)
{
    painter.setPen(QPen(colour, ringWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
}

void drawDot(QPainter &painter, QPointF centre)
{
    // The dot has no outline, so it stays exactly dotRadius across, while rings are outlines with
    // no fill.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, dotRadius, dotRadius);
}

}  // namespace

void drawTwoRingSymbol(QPainter &painter, DotPlace redDot, DotPlace blueDot)
{
    constexpr QPointF redCentre(23, 48), blueCentre(60, 48);
    constexpr qreal radius = 16;
    painter.fillRect(symbolArea, Qt::white);
    drawRing(painter, redCentre, radius, QColor(225, 25, 25));
    drawRing(painter, blueCentre, radius, QColor(25, 70, 225));
    drawDot(painter, redDot == DotPlace::Inside ? redCentre : QPointF(8, 13));
    drawDot(painter, blueDot == DotPlace::Inside ? blueCentre : QPointF(75, 13));
}

void drawOneRingSymbol(QPainter &painter, DotPlace dot)
{
    painter.fillRect(symbolArea, Qt::white);
    if (dot == DotPlace::Inside) {
        constexpr QPointF centre(41.5, 41);
        drawRing(painter, centre, 30, Qt::black);
        drawDot(painter, centre);
    } else {
        drawRing(painter, QPointF(36, 46), 27, Qt::black);
        drawDot(painter, QPointF(72, 12));
    }
}

}  // namespace zorbatel::assets
