#pragma once

#include "DrawingRegions.h"

#include "core/ExerciseRules.h"

#include <QRectF>

#include <vector>

namespace zorbatel::drawingcheck {

// The slot's box on the drawing, in drawing pixels: edition 2 stretches the
// drawing to its place in the window, edition 1 draws it unscaled inside
// its box, where the slots are placed.
QRectF slotOnDrawing(const ExerciseRules &spec, const SlotPlace &slot);
// Where the slot's item picture shows on the drawing: the box's top left
// 32 x 32 pixels, cut to the box. This is what must lie in the region; the
// rest of the box is window colour on white.
QRectF itemOnDrawing(const ExerciseRules &spec, const SlotPlace &slot);

// A slot whose item area is not wholly inside its own region, at least
// `margin` from the centre line of every curve.
struct MisplacedSlot {
    int number = 0;
    RegionCode expected = 0;
    RegionCode found = 0;  // region of the item area's centre
    double clearance = 0;  // from the nearest line
};

RegionCode regionOf(const ExerciseRules &spec, const SlotPlace &slot);

std::vector<MisplacedSlot> misplacedSlots(const ExerciseRules &spec, const DrawingRegions &regions,
                                          double margin);

}  // namespace zorbatel::drawingcheck
