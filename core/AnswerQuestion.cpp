/*
 * Draws and judges one answer-button question. newQuestion picks a slot, skips the excluded
 * region's block, and reopens the question. answer returns Right once and then switches to
 * Answered, after which it ignores answers, as it does before any slot is drawn.
 */
#include "AnswerQuestion.h"

namespace zorbatel {

int AnswerQuestion::newQuestion(RandomSource &random)
{
    const int n = spec_.slotCount();
    if (spec_.excludedRegion) {
        // The excluded region's block of slots is skipped; with 5 slots per region, excluding
        // region 2 skips slots 11 to 15.
        const int low = *spec_.excludedRegion * spec_.slotsPerRegion + 1;
        currentSlot_ = random.drawOneToExcluding(n, low, low + spec_.slotsPerRegion - 1);
    } else {
        currentSlot_ = random.drawOneTo(n);
    }
    state_ = State::Asking;
    return currentSlot_;
}

AnswerQuestion::Outcome AnswerQuestion::answer(RegionCode region)
{
    if (state_ != State::Asking || currentSlot_ == 0)
        return Outcome::Ignored;
    if (region == rightRegion()) {
        state_ = State::Answered;
        return Outcome::Right;
    }
    return Outcome::Wrong;
}

}  // namespace zorbatel
