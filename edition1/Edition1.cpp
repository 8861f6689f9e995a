/*
 * Answers edition 1's side of the Edition interface by forwarding each design and exercise query
 * to the edition1 free functions of the same names. It names the program and its message boxes,
 * makes each loaded window cover the screen, refits the design on every resize, and speaks the
 * texts of edition 1's designed speech.
 */
#include "Edition1.h"

#include "ShellDesigns1.h"
#include "exercises/Catalogue1.h"
#include "exercises/WindowDesigns1.h"

#include "shell/forms/Form.h"
#include "shell/speech/DesignedSpeech.h"

namespace zorbatel::edition1 {

QString Edition1::programName() const { return QStringLiteral("zorbatel"); }

FormDesign Edition1::startWindowDesign() const { return edition1::startWindowDesign(); }

FormDesign Edition1::menuWindowDesign() const { return edition1::menuWindowDesign(); }

const ExerciseRules &Edition1::exercise(int number) const { return edition1::exercise(number); }

FormDesign Edition1::exerciseWindowDesign(const ExerciseRules &spec) const
{
    return edition1::exerciseWindowDesign(spec);
}

AnswerDesign Edition1::answerDesign() const { return edition1::answerDesign(); }

DragDesign Edition1::dragDesign() const { return edition1::dragDesign(); }

void Edition1::loadWindow(Form &window) { window.coverScreen(); }

speech::SpokenLanguage Edition1::spokenLanguage() { return speech::designedLanguage(speech::edition1Speech()); }

// Each resize rescales through Form, which keeps design places unless the free area is smaller
// than the design.
void Edition1::windowResized(Form &window) { window.fitDesignToWindow(); }

QString Edition1::boxTitle() const { return QStringLiteral("Zorbatel"); }

}  // namespace zorbatel::edition1
