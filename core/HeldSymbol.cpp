/*
 * Tracks the symbol in hand. A tap toggles or swaps it, and only a Right placement empties the
 * hand.
 */
#include "HeldSymbol.h"

namespace zorbatel {

bool HeldSymbol::tapSymbol(RegionCode symbol)
{
    if (held_ == symbol)
        held_.reset();
    else
        held_ = symbol;
    return isHeld();
}

void HeldSymbol::placed(DragQuestion::Outcome outcome)
{
    if (outcome == DragQuestion::Outcome::Right)
        held_.reset();
}

}  // namespace zorbatel
