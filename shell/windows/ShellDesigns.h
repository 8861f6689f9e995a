#pragma once

#include "shell/forms/ControlDesign.h"

namespace zorbatel {

// Design pieces of the start and menu windows that both editions share;
// each edition lays them out in its own designs.

// The button of exercise 1..10: "ZORBATEL n", Arial 13.5.
ControlDesign exerciseButton(int number, std::array<int, 4> place);
// "Esci" with the waving boy, Arial 18.
ControlDesign exitButton(std::array<int, 4> place);
// The menu window's frame: green, the panda icon, no controls yet.
FormDesign menuWindowFrame(const QString &accessibleName, int width, int height);

// Keyboard groups of the menu window: the exercises, then "Esci", then the
// sounds and voice check boxes.
namespace menuKeys {
constexpr int Exercises = 1;
constexpr int Exit = 2;
constexpr int Sounds = 3;
}  // namespace menuKeys

}  // namespace zorbatel
