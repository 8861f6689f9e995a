/*
 * Paints a named curve drawing: it fills the target with white, scales drawing pixels onto the
 * target and strokes each closed curve in its own colour. drawingSize answers the fixed natural
 * size without building the curves.
 */
#include "Drawings.h"

#include "DrawingCurves.h"

#include <QPainter>
#include <QPen>

namespace zorbatel::assets {

bool paintDrawing(QPainter &painter, const QRectF &target, QStringView name)
{
    const auto curves = drawingCurves(name);
    if (curves.empty())
        return false;
    painter.save();
    painter.fillRect(target, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn in drawing pixels, so the lines grow with the target.
    painter.translate(target.topLeft());
    // A 275 by 196.5 target halves both axes, so the stroke width of 5 comes out 2.5 wide. The
    // save and restore keep this transform off the caller's painter.
    painter.scale(target.width() / DrawingNaturalSize.width(), target.height() / DrawingNaturalSize.height());
    for (const auto &curve : curves)
        painter.strokePath(curve.path,
                           QPen(curve.colour, CurveStrokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
    return true;
}

std::optional<QSize> drawingSize(QStringView name)
{
    if (!isCurveDrawing(name))
        return std::nullopt;
    return DrawingNaturalSize;
}

}  // namespace zorbatel::assets
