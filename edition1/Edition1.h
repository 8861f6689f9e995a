#pragma once

#include "shell/Edition.h"

namespace zorbatel::edition1 {

// `zorbatel`: Italian texts, windows maximized with their controls at the
// design places (smaller only where the design would not fit), sounds always
// on; copies run side by side.
class Edition1 : public Edition {
public:
    QString programName() const override;
    bool runsOnce() const override { return false; }

    FormDesign startWindowDesign() const override;
    FormDesign menuWindowDesign() const override;
    const ExerciseRules &exercise(int number) const override;
    FormDesign exerciseWindowDesign(const ExerciseRules &spec) const override;
    AnswerDesign answerDesign() const override;
    DragDesign dragDesign() const override;

    Qt::WindowState windowState() const override { return Qt::WindowMaximized; }
    // Without a window manager the window keeps the place its code set: the
    // whole screen, as a maximized window would.
    void loadWindow(Form &window) override;
    // The controls keep their design places, unless the free area is
    // smaller than the design: then the whole design shrinks to fit.
    void windowResized(Form &window) override;
    // The first question colours an exercise window.
    bool coloursExerciseWindowOnLoad() const override { return false; }

    // Its Italian texts, always.
    speech::SpokenLanguage spokenLanguage() override;

    QString boxTitle() const override;
};

}  // namespace zorbatel::edition1
