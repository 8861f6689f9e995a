#pragma once

#include "DragQuestion.h"
#include "Region.h"

#include <optional>

namespace zorbatel {

// Pick and place: the drag symbol a child has picked up with a tap and not
// yet placed.
class HeldSymbol {
public:
    std::optional<RegionCode> symbol() const { return held_; }
    bool isHeld() const { return held_.has_value(); }

    // A tap on a symbol: picks it up, puts it back when it is the one held,
    // or swaps the held one for it. Returns whether a symbol is held after.
    bool tapSymbol(RegionCode symbol);
    // Escape, a tap on the drawing, a drag, a new question, leaving the window.
    void putBack() { held_.reset(); }
    // The held symbol was judged on a row as a drop of it: a right placement
    // empties the hand; a wrong one, or one on a finished row, leaves the
    // symbol held for another try.
    void placed(DragQuestion::Outcome outcome);

private:
    std::optional<RegionCode> held_;
};

}  // namespace zorbatel
