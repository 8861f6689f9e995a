#pragma once

#include "ExerciseRules.h"
#include "RandomSource.h"

#include <array>

namespace zorbatel {

// One question of a drag-and-drop window: five rows, each with a drawn region.
class DragQuestion {
public:
    static constexpr int Rows = 5;
    enum class Outcome { Right, Wrong, Ignored };

    explicit DragQuestion(const ExerciseRules &spec) : spec_(spec) {}

    // Draws a region for each row 1..5 in order, honouring the excluded region.
    void newQuestion(RandomSource &random);
    // Judges a drop of the symbol for `symbolRegion` on row `row` (1..5);
    // a finished row or a row outside 1..5 ignores it.
    Outcome drop(int row, RegionCode symbolRegion);

    RegionCode rowRegion(int row) const { return rowRegion_[row - 1]; }
    int rowSlot(int row) const { return slotOfRow(row, rowRegion(row)); }
    bool rowDone(int row) const { return rowDone_[row - 1]; }
    int rowsDone() const { return rowsDone_; }
    bool allRowsRight() const { return rowsDone_ == Rows; }

private:
    const ExerciseRules &spec_;
    std::array<RegionCode, Rows> rowRegion_{};
    std::array<bool, Rows> rowDone_{};
    int rowsDone_ = 0;
    bool asked_ = false;
};

}  // namespace zorbatel
