/*
 * Draws the result faces in their 32 x 32 design grid from shared parts: a shaded disc, cheeks,
 * open eyes and strokes made from quadratic curves. Each public function draws its disc first and
 * the features over it. Pen and brush are set before every shape and left as last set, so a caller
 * that needs its state kept must save and restore around these calls.
 */
#include "Faces.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace zorbatel::assets {

namespace {

// The disc centre and radius; 14.6 leaves room inside the 32 grid for the 1.2 outline.
constexpr QPointF faceCentre(16, 16);
constexpr qreal faceRadius = 14.6;
// Shared by eyes, brows and mouth strokes.
const QColor featureColour(70, 40, 10);

// A face colour scheme: gradient highlight, gradient edge and outline.
struct Skin {
    QColor light, dark, outline;
};

const Skin yellowSkin{QColor(255, 240, 120), QColor(250, 185, 10), QColor(170, 110, 0)};
const Skin redSkin{QColor(255, 140, 120), QColor(215, 30, 25), QColor(130, 10, 10)};

void drawDisc(QPainter &painter, const Skin &skin)
{
    // The gradient centre sits up and left of the face centre, giving a lit look with the
    // highlight at the top left.
    QRadialGradient shading(QPointF(12, 10), faceRadius * 1.5);
    shading.setColorAt(0, skin.light);
    shading.setColorAt(1, skin.dark);
    painter.setPen(QPen(skin.outline, 1.2));
    painter.setBrush(shading);
    painter.drawEllipse(faceCentre, faceRadius, faceRadius);
}

void drawOpenEyes(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    // Both eyes share one height; each gets a dark oval and a small white highlight set up and to
    // the right.
    for (qreal x : {11.5, 20.5}) {
        painter.setBrush(featureColour);
        painter.drawEllipse(QPointF(x, 12.5), 1.9, 2.8);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(x + 0.6, 11.4), 0.7, 0.7);
    }
}

void drawCheeks(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    // Alpha 90 lets the disc shading show through the blush.
    painter.setBrush(QColor(255, 110, 90, 90));
    painter.drawEllipse(QPointF(8, 18), 2.6, 1.8);
    painter.drawEllipse(QPointF(24, 18), 2.6, 1.8);
}

// A line of the face drawn with a round pen, e.g. a mouth or a brow.
void stroke(QPainter &painter, const QPainterPath &path, qreal width)
{
    // Round caps and joins soften the ends of brows and mouths.
    painter.setPen(QPen(featureColour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

QPainterPath curve(QPointF from, QPointF control, QPointF to)
{
    QPainterPath path(from);
    path.quadTo(control, to);
    return path;
}

}  // namespace

void drawSmilingFace(QPainter &painter)
{
    drawDisc(painter, yellowSkin);
    drawCheeks(painter);
    drawOpenEyes(painter);
    // The control point lies below the end points, so the mouth bends down in the middle: a smile.
    stroke(painter, curve({9.5, 19}, {16, 26.5}, {22.5, 19}), 1.9);
}

void drawFrowningFace(QPainter &painter)
{
    drawDisc(painter, redSkin);
    drawOpenEyes(painter);
    // The two brows mirror each other about x 16 and slope down towards the nose, giving a frown.
    stroke(painter, curve({8, 8.2}, {11, 8.3}, {13.6, 10.2}), 1.6);
    stroke(painter, curve({24, 8.2}, {21, 8.3}, {18.4, 10.2}), 1.6);
    // Here the control point lies above the ends, so the mouth arches up.
    stroke(painter, curve({10.5, 24}, {16, 17.5}, {21.5, 24}), 1.9);
}

void drawLaughingFace(QPainter &painter)
{
    drawDisc(painter, yellowSkin);
    drawCheeks(painter);
    stroke(painter, curve({9, 13}, {11.5, 8.5}, {14, 13}), 1.7);
    stroke(painter, curve({18, 13}, {20.5, 8.5}, {23, 13}), 1.7);

    // A straight top edge and a rounded bottom make an open, laughing mouth.
    QPainterPath mouth(QPointF(8.5, 17));
    mouth.lineTo(23.5, 17);
    mouth.cubicTo(23, 24, 19.5, 27.5, 16, 27.5);
    mouth.cubicTo(12.5, 27.5, 9, 24, 8.5, 17);
    painter.setPen(QPen(featureColour, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(175, 20, 35));
    painter.drawPath(mouth);
    painter.save();
    // The clip keeps the tongue and teeth inside the mouth; restore removes it before anything
    // else is drawn.
    painter.setClipPath(mouth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 110, 120));
    painter.drawEllipse(QPointF(16, 28), 5, 3.5);
    painter.setBrush(Qt::white);
    // The teeth strip runs slightly past the mouth on each side and is trimmed by the clip.
    painter.drawRect(QRectF(8, 16, 16, 2.2));
    painter.restore();
}

void drawSadFace(QPainter &painter)
{
    drawDisc(painter, yellowSkin);
    drawOpenEyes(painter);
    stroke(painter, curve({8.5, 9.5}, {11, 9}, {13.5, 7.6}), 1.4);
    stroke(painter, curve({23.5, 9.5}, {21, 9}, {18.5, 7.6}), 1.4);
    stroke(painter, curve({10.5, 24.5}, {16, 18.5}, {21.5, 24.5}), 1.9);

    // A drop shape, pointed at the top and rounded at y 20, below the left eye.
    QPainterPath tear(QPointF(9.6, 15.5));
    tear.cubicTo(8.2, 18.2, 8.4, 20, 9.6, 20);
    tear.cubicTo(10.8, 20, 11, 18.2, 9.6, 15.5);
    painter.setPen(QPen(QColor(30, 90, 200), 0.6));
    painter.setBrush(QColor(110, 180, 255));
    painter.drawPath(tear);
}

}  // namespace zorbatel::assets
