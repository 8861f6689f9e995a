#include "ExerciseWindow.h"

#include "core/ProgressionRule.h"
#include "shell/Program.h"

namespace zorbatel {

namespace {
QString text(const std::string &s) { return QString::fromStdString(s); }
}  // namespace

ExerciseWindow::ExerciseWindow(Program &program, FormDesign design, const ExerciseRules &spec)
    : ProgramWindow(program, std::move(design)), spec_(spec)
{
}

void ExerciseWindow::Load()
{
    if (isEdition2()) {
        translateAndScale();
        newBackColor();
        return;
    }
    showCounts();
    NewQuestion();
}

void ExerciseWindow::Activated()
{
    showCounts();
    NewQuestion();
}

void ExerciseWindow::Click(Control &control)
{
    const QString &name = control.name();
    if (name == QLatin1String("Command2"))
        goOn();
    else if (name == QLatin1String("MenuAzzera"))
        resetCounts();
    else if (name == QLatin1String("MenuInformazioni"))
        program().ShowAbout(*this);
    else if (name == QLatin1String("mnuEsci"))
        program().ConfirmReturnToMenu(*this);
    else
        exerciseClick(control);
}

void ExerciseWindow::goOn()
{
    clearQuestion();
    if (spec_.nextExercise && CheckProgression(score_.correct(), score_.wrong())) {
        program().passTo(program().exerciseWindow(*spec_.nextExercise), *this);
        return;
    }
    NewQuestion();
}

void ExerciseWindow::showCounts()
{
    if (Control *label = control(QStringLiteral("EtichettaEsatti")))
        label->setCaption(text(Scoreboard::plainLabel(score_.correct())));
    if (Control *label = control(QStringLiteral("EtichettaErrati")))
        label->setCaption(text(Scoreboard::plainLabel(score_.wrong())));
}

void ExerciseWindow::resetCounts()
{
    for (const char *name : {"EtichettaEsatti", "EtichettaErrati"})
        if (Control *label = control(QLatin1String(name)))
            label->setCaption(QStringLiteral("0"));
    score_.reset();
}

void ExerciseWindow::showFace(bool right)
{
    setVisible(QStringLiteral("ComandoIconaSi"), right);
    setVisible(QStringLiteral("ComandoIconaNo"), !right);
}

void ExerciseWindow::markRight()
{
    showFace(true);
    score_.addRight();
    if (Control *label = control(QStringLiteral("EtichettaEsatti")))
        label->setCaption(text(Scoreboard::answerLabel(score_.correct())));
}

void ExerciseWindow::answeredWrong()
{
    showFace(false);
    score_.addWrong();
    if (Control *label = control(QStringLiteral("EtichettaErrati")))
        label->setCaption(text(Scoreboard::answerLabel(score_.wrong())));
    program().feedback().PlayFailureSound();
}

void ExerciseWindow::newBackColor() { setBackColor(program().feedback().RandomBackColor()); }

void ExerciseWindow::setEnabled(const QString &name, bool enabled, int index)
{
    if (Control *c = control(name, index))
        c->setEnabled(enabled);
}

void ExerciseWindow::setVisible(const QString &name, bool visible, int index)
{
    if (Control *c = control(name, index))
        c->setVisible(visible);
}

}  // namespace zorbatel
