#pragma once

#include "ExerciseRules.h"

#include <array>

namespace zorbatel {

// The ten entries of an edition, built once from the edition's tables.
class ExerciseCatalogue {
public:
    static constexpr int Count = 10;

    explicit ExerciseCatalogue(ExerciseRules (*build)(int number))
    {
        for (int n = 1; n <= Count; ++n)
            entries_[n - 1] = build(n);
    }

    // Throws std::out_of_range for no such exercise.
    const ExerciseRules &at(int number) const { return entries_.at(static_cast<std::size_t>(number - 1)); }

private:
    std::array<ExerciseRules, Count> entries_;
};

}  // namespace zorbatel
