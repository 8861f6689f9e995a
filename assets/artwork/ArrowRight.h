#pragma once

class QPainter;

namespace zorbatel::assets {

// The "go on" arrow in its 32 x 32 design grid: light grey, raised, with a
// blue edge, pointing right.
void drawArrowRight(QPainter &painter);

}  // namespace zorbatel::assets
