#include "ExerciseWindow.h"

#include "core/ProgressionRule.h"
#include "shell/Program.h"

namespace zorbatel {

namespace {
QString text(const std::string &s) { return QString::fromStdString(s); }
const QString RightCount = QStringLiteral("EtichettaEsatti");
const QString WrongCount = QStringLiteral("EtichettaErrati");
const QString RightFace = QStringLiteral("ComandoIconaSi");
const QString WrongFace = QStringLiteral("ComandoIconaNo");
}  // namespace

ExerciseWindow::ExerciseWindow(Program &program, FormDesign design, const ExerciseRules &spec)
    : ProgramWindow(program, std::move(design)), spec_(spec)
{}

void ExerciseWindow::Load()
{
    interrupted();
    if (isEdition2()) {
        translateAndScale();
        describe();
        newBackColor();
        return;
    }
    describe();
    showCounts();
    NewQuestion();
}

void ExerciseWindow::describe()
{
    if (Control *face = control(RightFace))
        face->setAccessibleName(spoken("FaceRight"));
    if (Control *face = control(WrongFace))
        face->setAccessibleName(spoken("FaceWrong"));
    for (const SlotPlace &slot : spec_.slotTable)
        if (Control *box = control(QStringLiteral("PictureDentro"), slot.number))
            box->setAccessibleName(spokenItem(box->picture()));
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

void ExerciseWindow::writeCount(const QString &label, std::string_view spokenKey, const QString &caption, int count)
{
    Control *c = control(label);
    if (!c)
        return;
    c->setCaption(caption);
    c->setAccessibleName(spoken(spokenKey).arg(count));
    c->announce();
}

void ExerciseWindow::showCounts()
{
    writeCount(RightCount, "RightCount", text(Scoreboard::plainLabel(score_.correct())), score_.correct());
    writeCount(WrongCount, "WrongCount", text(Scoreboard::plainLabel(score_.wrong())), score_.wrong());
}

void ExerciseWindow::resetCounts()
{
    writeCount(RightCount, "RightCount", QStringLiteral("0"), 0);
    writeCount(WrongCount, "WrongCount", QStringLiteral("0"), 0);
    score_.reset();
    interrupted();
}

void ExerciseWindow::showFace(bool right)
{
    setVisible(RightFace, right);
    setVisible(WrongFace, !right);
    if (Control *face = control(right ? RightFace : WrongFace))
        face->announce();
}

void ExerciseWindow::markRight()
{
    showFace(true);
    score_.addRight();
    writeCount(RightCount, "RightCount", text(Scoreboard::answerLabel(score_.correct())), score_.correct());
}

void ExerciseWindow::answeredWrong()
{
    showFace(false);
    score_.addWrong();
    writeCount(WrongCount, "WrongCount", text(Scoreboard::answerLabel(score_.wrong())), score_.wrong());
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
