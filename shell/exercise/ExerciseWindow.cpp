/*
 * Runs the shared life of an exercise window. connectControls wires the scoreboard display,
 * "avanti" and the menu commands. Load drops the old question, loads the edition's window and
 * names controls for assistive tools. Opened shows the kept counts and asks the first question.
 * Every count change goes out through countChanged, which the constructor routes to the display,
 * so listeners beside the window get the same values the child sees.
 */
#include "ExerciseWindow.h"

#include "ExerciseNames.h"

#include "core/ProgressionRule.h"
#include "shell/Program.h"

namespace zorbatel {

ExerciseWindow::ExerciseWindow(Program &program, FormDesign design, const ExerciseRules &spec)
    : ProgramWindow(program, std::move(design)), spec_(spec)
{
    // Connected in the constructor, before attach has fetched the labels; showCount skips a count
    // whose label is still null.
    connect(this, &ExerciseWindow::countChanged, &display_, &ScoreDisplay::showCount);
}

void ExerciseWindow::connectControls()
{
    display_.attach(*this);
    goOn_ = control(names::exercise::GoOn);
    if (goOn_)
        connect(goOn_, &Control::clicked, this, &ExerciseWindow::goOn);
    // Connects a menu command only where the loaded design has that control; a design without it
    // is simply left unconnected.
    auto onCommand = [this](const QString &name, auto handler) {
        if (Control *command = control(name))
            connect(command, &Control::clicked, this, handler);
    };
    onCommand(names::exercise::Reset, [this] { resetCounts(); });
    onCommand(names::exercise::About, [this] { program().ShowAbout(*this); });
    onCommand(names::exercise::Leave, [this] { program().ConfirmReturnToMenu(*this); });
}

void ExerciseWindow::Load()
{
    // interrupted runs first, so a derived window forgets the question it had before its controls
    // are loaded anew.
    interrupted();
    edition().loadWindow(*this);
    describe();
    if (edition().coloursExerciseWindowOnLoad())
        newBackColor();
}

void ExerciseWindow::Opened()
{
    ProgramWindow::Opened();
    showCounts();
    NewQuestion();
}

void ExerciseWindow::describe()
{
    display_.nameFaces();
    for (const SlotPlace &slot : spec_.slotTable)
        if (Control *box = control(names::exercise::Slots, slot.number))
            box->setAccessibleName(spokenItem(box->picture()));
}

void ExerciseWindow::goOn()
{
    clearQuestion();
    // Without a next exercise, or while CheckProgression refuses the counts, "avanti" just asks a
    // new question. movedOn is emitted before passTo, so followers hear of it while this window's
    // visit is still going on.
    if (spec_.nextExercise && CheckProgression(score_.correct(), score_.wrong())) {
        emit movedOn(*spec_.nextExercise);
        program().passTo(program().exerciseWindow(*spec_.nextExercise), *this);
        return;
    }
    NewQuestion();
}

void ExerciseWindow::showCounts()
{
    emit countChanged(Count::Right, score_.correct(), CountStyle::Plain);
    emit countChanged(Count::Wrong, score_.wrong(), CountStyle::Plain);
}

void ExerciseWindow::resetCounts()
{
    // Zeroes the kept counts, shows them plainly, drops the question under way and then tells
    // followers of the reset.
    score_.reset();
    showCounts();
    interrupted();
    emit countsReset();
}

void ExerciseWindow::markRight()
{
    display_.showFace(true);
    score_.addRight();
    emit countChanged(Count::Right, score_.correct(), CountStyle::AfterAnswer);
}

void ExerciseWindow::answeredWrong()
{
    display_.showFace(false);
    score_.addWrong();
    emit countChanged(Count::Wrong, score_.wrong(), CountStyle::AfterAnswer);
    program().feedback().PlayFailureSound();
}

void ExerciseWindow::newBackColor() { setBackColor(program().feedback().RandomBackColor()); }

}  // namespace zorbatel
