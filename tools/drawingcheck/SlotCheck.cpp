/*
 * Maps each slot from its design place in twips onto the drawing in drawing pixels, then checks it
 * against the drawing's regions. slotOnDrawing is the base transform that the other functions
 * build on. misplacedSlots reports every slot whose box centre lies in another region, or whose
 * box comes closer to a line than the given margin.
 */
#include "SlotCheck.h"

#include "assets/drawings/DrawingCurves.h"

#include <algorithm>

namespace zorbatel::drawingcheck {

namespace {
// At 15 twips per pixel, a 480-twip slot is 32 pixels.
constexpr double TwipsPerPixel = 15;
constexpr double ItemSide = 32;  // pixels
}  // namespace

QRectF slotOnDrawing(const ExerciseRules &spec, const SlotPlace &slot)
{
    const QRectF design(slot.left, slot.top, slot.width, slot.height);
    if (!spec.drawingStretched)
        return {design.topLeft() / TwipsPerPixel, design.size() / TwipsPerPixel};
    const auto [left, top, width, height] = spec.drawingPlace;
    // A stretched drawing is offset by its place's origin, then scaled by natural size over placed
    // size. If a 400-pixel-wide drawing fills 6000 twips, a slot 3000 twips from the place's left
    // lands at 200 pixels.
    const double sx = double(assets::DrawingNaturalSize.width()) / width;
    const double sy = double(assets::DrawingNaturalSize.height()) / height;
    return {(design.left() - left) * sx, (design.top() - top) * sy, design.width() * sx, design.height() * sy};
}

QRectF itemOnDrawing(const ExerciseRules &spec, const SlotPlace &slot)
{
    const QRectF box = slotOnDrawing(spec, slot);
    // The item covers at most 32 of the slot's unscaled pixels, and that fraction is applied to
    // the box on the drawing. A 960-twip slot is 64 pixels wide, so the item takes the box's left
    // half.
    const double boxWidth = slot.width / TwipsPerPixel, boxHeight = slot.height / TwipsPerPixel;
    return {
        box.topLeft(),
        QSizeF(box.width() * std::min(1.0, ItemSide / boxWidth), box.height() * std::min(1.0, ItemSide / boxHeight))};
}

RegionCode regionOf(const ExerciseRules &spec, const SlotPlace &slot)
{
    // Slot number 0 takes slot 1's region.
    return regionOfSlot(slot.number == 0 ? 1 : slot.number, spec.slotsPerRegion);
}

double marginToLines(const ExerciseRules &spec, const SlotPlace &slot, const DrawingRegions &regions)
{
    // clearance is measured to a curve's centre line, so removing half the stroke width gives the
    // white up to the stroke's outer edge.
    return regions.clearance(slotOnDrawing(spec, slot)) - assets::CurveStrokeWidth / 2;
}

std::vector<MisplacedSlot> misplacedSlots(const ExerciseRules &spec, const DrawingRegions &regions, double margin)
{
    std::vector<MisplacedSlot> found;
    for (const auto &slot : spec.slotTable) {
        const RegionCode expected = regionOf(spec, slot);
        const RegionCode actual = regions.regionAt(slotOnDrawing(spec, slot).center());
        const double white = marginToLines(spec, slot, regions);
        // A slot is reported for a wrong region, too little white, or both. The entry records all
        // four values either way.
        if (actual != expected || white < margin)
            found.push_back({slot.number, expected, actual, white});
    }
    return found;
}

}  // namespace zorbatel::drawingcheck
