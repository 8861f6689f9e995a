#pragma once

#include "shell/record/LessonRecord.h"

#include <QObject>

#include <array>

namespace zorbatel {

class ExerciseWindow;
class InputWayTracker;
class Program;

// The teacher's record following the lesson from beside the exercise
// windows: a window's opening starts a visit, its answers (with the way the
// child gave them), resets and moves on go into it as they come, and its
// closing ends it. Opening the next exercise starts its visit before the
// window left closes; that closing ends nothing more.
class RecordedLesson : public QObject {
    Q_OBJECT
public:
    RecordedLesson(Program &program, record::LessonRecord &record, const InputWayTracker &ways);

private:
    void follow(int exercise, ExerciseWindow &window);
    bool visiting(int exercise) const { return visited_ == exercise; }

    Program &program_;
    record::LessonRecord &record_;
    const InputWayTracker &ways_;
    // The counters each window shows, by exercise number.
    std::array<record::ShownCounts, 11> shown_{};
    int visited_ = 0;  // the exercise of the visit going on; 0 for none
};

}  // namespace zorbatel
