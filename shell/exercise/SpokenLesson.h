#pragma once

#include "ExerciseEvents.h"

#include "shell/forms/SpokenControls.h"

#include <QObject>

class QWidget;

namespace zorbatel {

class ExerciseWindow;
class Program;

// Speech following the lesson from beside the exercise windows, for a child
// who cannot read. A question of an answer window is asked aloud as it
// starts, a right answer or a row filled rightly is said as a sentence with
// the words being taught, a wrong one gets a kind "try again", and a full
// table the last row's sentence and a praise that names "avanti". A new
// question, a table's or moving on cuts off what was being said. The windows
// play their sounds before they tell of an answer, so the words come after
// the effect. Beside it, the names of the controls (SpokenControls), the
// answers and drag symbols also when the pointer rests on them.
class SpokenLesson : public QObject {
    Q_OBJECT
public:
    explicit SpokenLesson(Program &program);

    // Whether `control` is an answer or a drag symbol of an exercise window.
    bool isAnswerOrSymbol(const QWidget &control) const;

private:
    void follow(ExerciseWindow &window);

    Program &program_;
    // The window whose question was asked last; its closing cuts off.
    const ExerciseWindow *asking_ = nullptr;
    Answer lastRight_;  // said again with the praise of a full table
    SpokenControls controls_;
};

}  // namespace zorbatel
