#pragma once

#include "ExerciseRules.h"
#include "RandomSource.h"

namespace zorbatel {

// One question of an answer-button window: one slot shown, answered by a region.
class AnswerQuestion {
public:
    enum class State { Asking, Answered };
    enum class Outcome { Right, Wrong, Ignored };

    explicit AnswerQuestion(const ExerciseRules &spec) : spec_(spec) {}

    // Draws a new slot, honouring the exercise's excluded region.
    int newQuestion(RandomSource &random);
    // Judges an answer; a question already answered ignores further answers.
    Outcome answer(RegionCode region);

    State state() const { return state_; }
    int currentSlot() const { return currentSlot_; }
    RegionCode rightRegion() const { return regionOfSlot(currentSlot_, spec_.slotsPerRegion); }

private:
    const ExerciseRules &spec_;
    State state_ = State::Asking;
    int currentSlot_ = 0;
};

}  // namespace zorbatel
