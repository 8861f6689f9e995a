#pragma once

#include "core/ExerciseRules.h"

namespace zorbatel::edition2 {

constexpr int ExerciseCount = 10;

// Exercise 1..10 of edition 2: rules, drawing and its place, slots, rows.
const ExerciseRules &exercise(int number);

}  // namespace zorbatel::edition2
