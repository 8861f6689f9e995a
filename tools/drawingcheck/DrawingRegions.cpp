/*
 * Turns each closed curve of a drawing into a closed polyline once, at construction, and answers
 * two questions from those polylines. The first is which region code a point falls in, by odd-even
 * containment per curve. The second is how far a rectangle lies from the nearest polyline segment.
 * Curves are flattened by sampling each cubic Bezier span at fixed steps, and distances come from
 * the point-to-segment and segment-to-rectangle helpers below. All results are in the curves' own
 * coordinates, and nothing changes after construction.
 */
#include "DrawingRegions.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorbatel::drawingcheck {

namespace {

// Steps per Bezier span: the spans are short, so this keeps the polyline
// within a few hundredths of a pixel of the curve.
constexpr int StepsPerSpan = 32;

// Cubic Bezier in Bernstein form: t = 0 gives p0, t = 1 gives p1, and t = 0.5 gives (p0 + 3 c1 + 3
// c2 + p1) / 8.
QPointF bezierPoint(const QPointF &p0, const QPointF &c1, const QPointF &c2, const QPointF &p1, double t)
{
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p1;
}

// A QPainterPath stores a cubic as a CurveTo element holding the first control point, followed by
// two data elements holding the second control point and the end. Move-to and line-to points go
// into the polyline as they are.
QPolygonF flatten(const QPainterPath &path)
{
    QPolygonF polyline;
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        if (e.isCurveTo()) {
            const QPointF c1 = e, c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            // Sampling starts at s = 1 because the span's start point is already in the polyline.
            for (int s = 1; s <= StepsPerSpan; ++s)
                polyline << bezierPoint(current, c1, c2, end, double(s) / StepsPerSpan);
            current = end;
            // Skips the two data elements just used.
            i += 2;
        } else {
            current = e;
            polyline << current;
        }
    }
    // Closes the polyline so that the last segment counts for containment and distance. An empty
    // path gives an empty polygon.
    if (!polyline.isEmpty() && polyline.first() != polyline.last())
        polyline << polyline.first();
    return polyline;
}

double pointToSegment(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF ab = b - a;
    const double lengthSquared = QPointF::dotProduct(ab, ab);
    // t is the projection of p onto the segment, clamped to its ends. For p = (1,1), a = (0,0) and
    // b = (2,0), t = 0.5, the nearest point is (1,0) and the distance is 1. A zero-length segment
    // uses t = 0, which is the distance to a.
    const double t = lengthSquared > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / lengthSquared, 0.0, 1.0) : 0.0;
    return QLineF(p, a + t * ab).length();
}

bool segmentCrossesRect(const QLineF &segment, const QRectF &rect)
{
    // An end point inside the rectangle counts as crossing, so a segment lying wholly inside gives
    // 0 even though it meets no edge.
    if (rect.contains(segment.p1()) || rect.contains(segment.p2()))
        return true;
    const QLineF edges[] = {{rect.topLeft(), rect.topRight()},
                            {rect.topRight(), rect.bottomRight()},
                            {rect.bottomRight(), rect.bottomLeft()},
                            {rect.bottomLeft(), rect.topLeft()}};
    return std::any_of(std::begin(edges), std::end(edges),
                       [&](const QLineF &edge) { return segment.intersects(edge) == QLineF::BoundedIntersection; });
}

// Segments that don't touch are nearest at a rectangle corner against the segment, or at a segment
// end against the rectangle, so both are tried. For a segment from (0,5) to (10,5) and the
// rectangle (2,0) to (6,2), the bottom corners give 3.
double segmentToRect(const QLineF &segment, const QRectF &rect)
{
    if (segmentCrossesRect(segment, rect))
        return 0;
    double best = std::numeric_limits<double>::max();
    for (const QPointF &corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
        best = std::min(best, pointToSegment(corner, segment.p1(), segment.p2()));
    for (const QPointF &end : {segment.p1(), segment.p2()}) {
        const QPointF nearest(std::clamp(end.x(), rect.left(), rect.right()),
                              std::clamp(end.y(), rect.top(), rect.bottom()));
        best = std::min(best, QLineF(end, nearest).length());
    }
    return best;
}

}  // namespace

// Curve i becomes line i, and regionAt uses that order for its bits.
DrawingRegions::DrawingRegions(const std::vector<QPainterPath> &curves)
{
    for (const auto &curve : curves)
        lines_.push_back(flatten(curve));
}

RegionCode DrawingRegions::regionAt(const QPointF &point) const
{
    // Odd-even fill: a point inside two nested loops of one curve counts as outside it.
    const auto inside = [&](std::size_t i) { return lines_[i].containsPoint(point, Qt::OddEvenFill); };
    if (lines_.size() == 1)
        return inside(0) ? edition1::Inside : edition1::Outside;
    // Edition 2's codes: one bit per curve, red the low one.
    RegionCode code = edition2::Outside;
    // With no curves, this loop runs zero times and the result stays edition2::Outside.
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (inside(i))
            code |= RegionCode(1 << i);
    return code;
}

double DrawingRegions::clearance(const QRectF &rect) const
{
    // A curve with fewer than two points has no segment. If no segment exists at all, the result
    // stays at the largest double.
    double best = std::numeric_limits<double>::max();
    for (const auto &line : lines_)
        for (int i = 1; i < line.size(); ++i)
            best = std::min(best, segmentToRect(QLineF(line[i - 1], line[i]), rect));
    return best;
}

}  // namespace zorbatel::drawingcheck
