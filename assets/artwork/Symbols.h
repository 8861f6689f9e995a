#pragma once

class QPainter;

namespace zorbatel::assets {

enum class DotPlace { Inside, Outside };

// Answer symbols in their 83 x 80 design grid, on white.
// A red ring left and a blue ring right, each with its own black dot.
void drawTwoRingSymbol(QPainter &painter, DotPlace redDot, DotPlace blueDot);
// One black ring with a black dot in its middle or beyond its upper right.
void drawOneRingSymbol(QPainter &painter, DotPlace dot);

}  // namespace zorbatel::assets
