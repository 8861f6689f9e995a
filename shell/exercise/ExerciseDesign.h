#pragma once

#include "core/ExerciseRules.h"
#include "shell/forms/ControlDesign.h"

#include <string_view>
#include <vector>

namespace zorbatel {

// Design pieces every exercise window shares.

// Keyboard groups: answers (or drag symbols), then drop boxes, then "avanti".
namespace keys {
constexpr int Answers = 1;
constexpr int DropBoxes = 2;
constexpr int GoOn = 3;
}  // namespace keys

// Designed texts for assistive tools that both editions use.
// "Esercizio 3: dove si trova l'oggetto?"
QString exercisePurpose(int number, ExerciseKind kind);
// Description of an answer button, of a drag symbol; name of the echo.
extern const QString AnswerHint;
extern const QString SymbolHint;
extern const QString GivenAnswer;

// "Azzera conteggio         ", "Informazioni         ", "Esci" on the menu bar.
std::vector<ControlDesign> exerciseMenuCommands();
// The hidden slot boxes `PictureDentro(n)`, one per slot of the exercise.
std::vector<ControlDesign> slotBoxes(const ExerciseRules &spec, const QString &parent = {});
// The drawing as an image control (edition 2 stretches it to its place),
// with what assistive tools call it.
ControlDesign drawingImage(const ExerciseRules &spec, const QString &name, const QString &accessibleName);
// The design frame of an exercise window: name, purpose, size, green,
// smiling icon.
FormDesign exerciseFrame(const ExerciseRules &spec, int width, int height);
FontDesign arialBold(double points);
// "avanti" with its arrow, Arial 14.25 bold.
ControlDesign avantiButton(std::array<int, 4> place, const QString &cursor);
// A picture name of the catalogue as text.
QString assetName(std::string_view name);
void append(std::vector<ControlDesign> &to, std::vector<ControlDesign> from);

}  // namespace zorbatel
