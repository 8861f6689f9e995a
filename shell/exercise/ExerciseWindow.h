#pragma once

#include "AccessibleTexts.h"

#include "core/ExerciseRules.h"
#include "core/Scoreboard.h"
#include "shell/windows/ProgramWindow.h"

namespace zorbatel {

// What every exercise window of both editions shares: the scoreboard with
// its labels and faces, "avanti" with the progression rule, and the menu
// commands reset, about and return to the menu. The window object keeps its
// scoreboard for the whole run; reopening it goes on from the kept counts.
class ExerciseWindow : public ProgramWindow {
    Q_OBJECT
public:
    ExerciseWindow(Program &program, FormDesign design, const ExerciseRules &spec);

    const ExerciseRules &spec() const { return spec_; }
    const Scoreboard &scoreboard() const { return score_; }

protected:
    void Load() override;
    void Activated() override;
    void Click(Control &control) override;

    // Draws and shows a new question.
    virtual void NewQuestion() = 0;
    // "avanti" before the progression rule: hides the question's items.
    virtual void clearQuestion() = 0;
    // A click on a control that is not one of the shared ones.
    virtual void exerciseClick(Control &) {}
    // Names for assistive tools that depend on the exercise and the language.
    virtual void describe();
    // The question was left: the counts were reset or the window loads anew.
    virtual void interrupted() {}

    // The first steps of a right answer: face and count.
    void markRight();
    // A wrong answer: face, count and the failure sound.
    void answeredWrong();
    void newBackColor();
    Scoreboard &score() { return score_; }
    void setEnabled(const QString &name, bool enabled, int index = -1);
    void setVisible(const QString &name, bool visible, int index = -1);
    QString spoken(std::string_view key) const { return AccessibleTexts::text(*this, key); }
    QString spokenItem(const QString &picture) const { return AccessibleTexts::item(*this, picture); }

private:
    void showCounts();
    void goOn();
    void resetCounts();
    void showFace(bool right);
    void writeCount(const QString &label, std::string_view spokenKey, const QString &caption, int count);

    const ExerciseRules &spec_;
    Scoreboard score_;
};

}  // namespace zorbatel
