#pragma once

#include "core/ExerciseRules.h"

namespace zorbatel::edition1 {

constexpr int ExerciseCount = 10;

// Exercise 1..10 of edition 1. Slot places are relative to the drawing box.
const ExerciseRules &exercise(int number);

}  // namespace zorbatel::edition1
