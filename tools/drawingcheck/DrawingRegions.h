#pragma once

#include "core/Region.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <vector>

namespace zorbatel::drawingcheck {

// The regions that the closed curves of one drawing make, in drawing pixels.
// With one curve the codes are edition 1's (inside 0, outside 1); with two
// (red first, then blue) they are edition 2's.
class DrawingRegions {
public:
    explicit DrawingRegions(const std::vector<QPainterPath> &curves);

    RegionCode regionAt(const QPointF &point) const;
    // Shortest distance from the rectangle to the centre line of any curve;
    // 0 when a line runs through it.
    double clearance(const QRectF &rect) const;

private:
    std::vector<QPolygonF> lines_;  // each curve as a fine closed polyline
};

}  // namespace zorbatel::drawingcheck
