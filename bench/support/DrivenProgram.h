#pragma once

#include "edition2/Edition2.h"
#include "shell/Program.h"
#include "shell/exercise/ExerciseWindow.h"
#include "tests/support/RecordingServices.h"

#include <functional>
#include <memory>

namespace zorbatel::bench {

// One whole program of either edition, built as its entry routine builds it,
// over recording services that answer every question with yes. Drives the
// windows the way a child does, through their controls, so benchmarks and
// soak runs go through the same handlers as the program.
class DrivenProgram {
public:
    DrivenProgram(Edition edition, const QString &programFolder);
    // Over the given services instead (the desktop's, with real sounds):
    // nothing is recorded then.
    DrivenProgram(Edition edition, Services &services);
    ~DrivenProgram();

    Program &program() { return *program_; }
    testing::RecordingServices &services() { return services_; }
    Form &start() const;
    Form &menu() const;
    ExerciseWindow &exercise(int number) const;
    // The exercise window open now, or null.
    ExerciseWindow *openExercise() const;

    // A click on the control, as its widget delivers it.
    static void click(Form &window, const QString &name, int index = -1);
    // Answers the open question right: one button, or a drop on every row
    // still open. Returns the number of right answers given.
    static int answerRight(ExerciseWindow &window);
    // One wrong button, or one wrong drop on the first open row.
    static void answerWrong(ExerciseWindow &window);
    // "avanti".
    static void goOn(ExerciseWindow &window);
    // The exercise window's "Esci" with a yes to the question.
    static void returnToMenu(ExerciseWindow &window);
    // Opens exercise `number` from the menu, as its button does.
    ExerciseWindow &openFromMenu(int number);

    // Runs `measure` for zorbatel2, then for zorbatel, with the program's name.
    static void forEachEdition(const std::function<void(Edition, const QString &)> &measure);

    // Lets the windows closed so far go, as the event loop does between events.
    static void settle();
    // Forgets the recorded sounds and questions, which would otherwise grow.
    void forgetRecords();

private:
    void build(Edition edition, Services &services);

    testing::RecordingServices services_;
    RandomSource random_;
    std::unique_ptr<edition2::Edition2> edition2_;
    std::unique_ptr<Program> edition1_;
    Program *program_ = nullptr;
};

}  // namespace zorbatel::bench
