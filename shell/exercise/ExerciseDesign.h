#pragma once

#include "core/ExerciseRules.h"
#include "shell/forms/ControlDesign.h"

#include <string_view>
#include <vector>

namespace zorbatel {

// Design pieces every exercise window shares.

// "Azzera conteggio         ", "Informazioni         ", "Esci" on the menu bar.
std::vector<ControlDesign> exerciseMenuCommands();
// The hidden slot boxes `PictureDentro(n)`, one per slot of the exercise.
std::vector<ControlDesign> slotBoxes(const ExerciseRules &spec, const QString &parent = {});
// The drawing as an image control (edition 2 stretches it to its place).
ControlDesign drawingImage(const ExerciseRules &spec, const QString &name);
// The design frame of an exercise window: name, size, green, smiling icon.
FormDesign exerciseFrame(int number, int width, int height);
FontDesign arialBold(double points);
// "avanti" with its arrow, Arial 14.25 bold.
ControlDesign avantiButton(std::array<int, 4> place, const QString &cursor);
// A picture name of the catalogue as text.
QString assetName(std::string_view name);
void append(std::vector<ControlDesign> &to, std::vector<ControlDesign> from);

}  // namespace zorbatel
