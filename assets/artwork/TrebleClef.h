#pragma once

class QPainter;

namespace zorbatel::assets {

// A blue treble clef in its 32 x 32 design grid, with a thin white rim so
// that it shows on any background.
void drawTrebleClef(QPainter &painter);

}  // namespace zorbatel::assets
