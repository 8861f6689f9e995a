#pragma once

#include "AccessibleTexts.h"
#include "ExerciseEvents.h"
#include "ScoreDisplay.h"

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

signals:
    // A count changed or is shown anew.
    void countChanged(Count count, int value, CountStyle style);

    // What happens in the lesson, for whatever follows it beside the window
    // (the teacher's record, speech, assistive tools):
    // a question asks about these pictures (one, or the five rows in order);
    void questionAsked(const QStringList &items);
    // an answer was scored;
    void answered(const zorbatel::Answer &answer);
    // every row of the table is right;
    void tableDone();
    // a symbol was picked up (its region), or put back (-1);
    void symbolHeld(zorbatel::RegionCode region);
    // "Azzera conteggio";
    void countsReset();
    // the counts allowed "avanti" to open the next exercise.
    void movedOn(int nextExercise);

protected:
    void connectControls() override;
    void Load() override;
    // The window is on screen: the counts, then the first question.
    void Opened() override;

    // Draws and shows a new question.
    virtual void NewQuestion() = 0;
    // "avanti" before the progression rule: hides the question's items.
    virtual void clearQuestion() = 0;
    // Names for assistive tools that depend on the exercise and the language.
    virtual void describe();
    // The question was left: the counts were reset or the window loads anew.
    virtual void interrupted() {}

    // The first steps of a right answer: face and count.
    void markRight();
    // A wrong answer: face, count and the failure sound.
    void answeredWrong();
    void newBackColor();
    Control *goOnButton() const { return goOn_; }
    QString spoken(std::string_view key) const { return AccessibleTexts::text(*this, key); }
    QString spokenItem(const QString &picture) const { return AccessibleTexts::item(*this, picture); }

private:
    void showCounts();
    void goOn();
    void resetCounts();

    const ExerciseRules &spec_;
    Scoreboard score_;
    ScoreDisplay display_;
    QPointer<Control> goOn_;
};

}  // namespace zorbatel
