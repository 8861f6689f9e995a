#pragma once

class QPainter;

namespace zorbatel::assets {

// Small vector additions that turn a stock emoji into the wanted picture.
// Each draws in the 32 x 32 design grid of its picture.
void drawSailorCap(QPainter &painter);
void drawLeafyBranch(QPainter &painter);
void drawBareTwig(QPainter &painter);
void drawBubbles(QPainter &painter);
void drawRedCollar(QPainter &painter);
void drawRedCrest(QPainter &painter);

}  // namespace zorbatel::assets
