#pragma once

class QPainter;

namespace zorbatel::assets {

// Mouse pointer pictures in their 32 x 32 design grid.
// A large white arrow with a dark shadow, its tip at (3, 1).
void drawPointerArrow(QPainter &painter);
// A small white airliner with blue windows, flying right.
void drawPointerPlane(QPainter &painter);

}  // namespace zorbatel::assets
