#include "SmoothCurve.h"

#include <QLineF>

#include <cmath>

namespace zorbatel::assets {

namespace {

// Knot spacing of the centripetal parametrisation.
double spacing(const QPointF &a, const QPointF &b) { return std::max(std::sqrt(QLineF(a, b).length()), 1e-6); }

}  // namespace

QPainterPath smoothClosedCurve(std::span<const QPointF> points)
{
    QPainterPath path;
    const auto n = points.size();
    if (n < 3)
        return path;
    const auto at = [&](std::size_t i) { return points[i % n]; };
    path.moveTo(at(0));
    // Each span p1 -> p2 becomes one cubic Bezier, its handles taken from the
    // neighbours p0 and p3.
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF p0 = at(i + n - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        const double d1 = spacing(p0, p1), d2 = spacing(p1, p2), d3 = spacing(p2, p3);
        const QPointF c1 =
            (d1 * d1 * p2 - d2 * d2 * p0 + (2 * d1 * d1 + 3 * d1 * d2 + d2 * d2) * p1) / (3 * d1 * (d1 + d2));
        const QPointF c2 =
            (d3 * d3 * p1 - d2 * d2 * p3 + (2 * d3 * d3 + 3 * d3 * d2 + d2 * d2) * p2) / (3 * d3 * (d3 + d2));
        path.cubicTo(c1, c2, p2);
    }
    path.closeSubpath();
    return path;
}

}  // namespace zorbatel::assets
