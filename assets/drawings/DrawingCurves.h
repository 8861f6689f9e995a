#pragma once

#include <QColor>
#include <QPainterPath>
#include <QSize>
#include <QStringView>

#include <vector>

namespace zorbatel::assets {

// Every curve drawing is this many pixels at its natural size.
constexpr QSize DrawingNaturalSize{550, 393};
// Width of the curve lines at the natural size; it grows with the target.
constexpr double CurveStrokeWidth = 5.0;

struct DrawingCurve {
    QColor colour;
    QPainterPath path;  // closed, in drawing pixels
};

// The closed curves of a drawing, exactly as painted: edition 2's drawings
// give the red curve first, then the blue one. Empty for an unknown name.
std::vector<DrawingCurve> drawingCurves(QStringView name);
bool isCurveDrawing(QStringView name);

}  // namespace zorbatel::assets
