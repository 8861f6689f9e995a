/*
 * Draws a region for each of five rows, then judges drops row by row. A right drop marks its row
 * done and counts it once, and five done rows make allRowsRight true; a wrong drop leaves the row
 * open.
 */
#include "DragQuestion.h"

namespace zorbatel {

void DragQuestion::newQuestion(RandomSource &random)
{
    rowsDone_ = 0;
    for (int r = 0; r < Rows; ++r) {
        rowRegion_[r] = static_cast<RegionCode>(
            spec_.excludedRegion ? random.drawZeroToExcluding(spec_.regionCount, *spec_.excludedRegion)
                                 : random.drawZeroTo(spec_.regionCount));
        rowDone_[r] = false;
    }
    asked_ = true;
}

DragQuestion::Outcome DragQuestion::drop(int row, RegionCode symbolRegion)
{
    // A drop before the first newQuestion, on a row outside 1..5, or on a finished row is Ignored
    // and changes nothing.
    if (!asked_ || row < 1 || row > Rows || rowDone_[row - 1])
        return Outcome::Ignored;
    if (symbolRegion != rowRegion_[row - 1]) {
        return Outcome::Wrong;
    }
    rowDone_[row - 1] = true;
    ++rowsDone_;
    return Outcome::Right;
}

}  // namespace zorbatel
