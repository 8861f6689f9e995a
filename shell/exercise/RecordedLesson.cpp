/*
 * Feeds the teacher's record from every exercise window. The counts each window emits are kept per
 * exercise in shown_. Opening, answers, resets, moving on and closing reach the record only while
 * that exercise is the visit going on.
 */
#include "RecordedLesson.h"

#include "ExerciseWindow.h"

#include "shell/Program.h"
#include "shell/forms/InputWayTracker.h"

namespace zorbatel {

RecordedLesson::RecordedLesson(Program &program, record::LessonRecord &record, const InputWayTracker &ways)
    : program_(program), record_(record), ways_(ways)
{
    // Follows exercises 1 to 10. Index 0 of the 11 entries of shown_ is never used, matching
    // visited_ 0 meaning no visit.
    for (int exercise = 1; exercise < static_cast<int>(shown_.size()); ++exercise)
        follow(exercise, dynamic_cast<ExerciseWindow &>(program.exerciseWindow(exercise)));
}

void RecordedLesson::follow(int exercise, ExerciseWindow &window)
{
    record::ShownCounts &shown = shown_[static_cast<size_t>(exercise)];
    connect(&window, &ExerciseWindow::countChanged, this,
            [&shown](Count count, int value) { (count == Count::Right ? shown.right : shown.wrong) = value; });
    connect(&window, &Form::opened, this, [this, exercise, &shown] {
        // Setting visited_ on opening lets the next exercise take over before the old window
        // closes; that closing then finds another visit and ends nothing.
        visited_ = exercise;
        record_.exerciseOpened(exercise, program_.edition().languageName(), shown);
    });
    connect(&window, &ExerciseWindow::answered, this, [this, exercise, &shown](const Answer &answer) {
        if (visiting(exercise))
            record_.answered(answer.right, ways_.lastWay(), shown);
    });
    connect(&window, &ExerciseWindow::countsReset, this, [this, exercise] {
        if (visiting(exercise))
            record_.countsReset();
    });
    connect(&window, &ExerciseWindow::movedOn, this, [this, exercise] {
        if (visiting(exercise))
            record_.movedOn();
    });
    connect(&window, &Form::closing, this, [this, exercise] {
        if (!visiting(exercise))
            return;
        visited_ = 0;
        record_.exerciseClosed();
    });
}

}  // namespace zorbatel
