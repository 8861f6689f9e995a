#pragma once

class QPainter;

namespace zorbatel::assets {

// Result faces in their 32 x 32 design grid.
void drawSmilingFace(QPainter &painter);
void drawFrowningFace(QPainter &painter);
void drawLaughingFace(QPainter &painter);
void drawSadFace(QPainter &painter);

}  // namespace zorbatel::assets
