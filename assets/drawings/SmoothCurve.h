#pragma once

#include <QPainterPath>
#include <QPointF>

#include <span>

namespace zorbatel::assets {

// A closed smooth curve through every point, in order (centripetal
// Catmull-Rom, so it neither loops nor overshoots between close points).
QPainterPath smoothClosedCurve(std::span<const QPointF> points);

}  // namespace zorbatel::assets
