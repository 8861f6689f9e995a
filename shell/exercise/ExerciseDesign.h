#pragma once

#include "core/ExerciseSpec.h"
#include "shell/forms/ControlSpec.h"

#include <vector>

namespace zorbatel {

// Design pieces every exercise window shares.

// "Azzera conteggio         ", "Informazioni         ", "Esci" on the menu bar.
std::vector<ControlSpec> exerciseMenuCommands();
// The hidden slot boxes `PictureDentro(n)`, one per slot of the exercise.
std::vector<ControlSpec> slotBoxes(const ExerciseSpec &spec, const QString &parent = {});
// The drawing as an image control (edition 2 stretches it to its place).
ControlSpec drawingImage(const ExerciseSpec &spec, const QString &name);
// The design frame of an exercise window: name, size, green, smiling icon.
FormDesign exerciseFrame(int number, int width, int height);
FontSpec arialBold(double points);

}  // namespace zorbatel
