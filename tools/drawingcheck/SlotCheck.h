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
// 32 x 32 pixels, cut to the box. The rest of the box is plain white, which
// hides whatever line runs under it just as the picture does.
QRectF itemOnDrawing(const ExerciseRules &spec, const SlotPlace &slot);

// The white between the slot's whole box and the outer edge of the nearest
// line, drawing pixels; negative when a line's stroke reaches into the box.
double marginToLines(const ExerciseRules &spec, const SlotPlace &slot, const DrawingRegions &regions);

// A slot whose whole box is not inside its own region with at least
// `margin` of white between it and every line.
struct MisplacedSlot {
    int number = 0;
    RegionCode expected = 0;
    RegionCode found = 0;  // region of the box's centre
    double margin = 0;     // to the nearest line
};

RegionCode regionOf(const ExerciseRules &spec, const SlotPlace &slot);

std::vector<MisplacedSlot> misplacedSlots(const ExerciseRules &spec, const DrawingRegions &regions, double margin);

}  // namespace zorbatel::drawingcheck
