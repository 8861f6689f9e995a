#include "AnswerWindow.h"

#include "shell/Program.h"

namespace zorbatel {

namespace {
const QString Slot = QStringLiteral("PictureDentro");
const QString Echo = QStringLiteral("Image2");
const QString EchoBox = QStringLiteral("Picture2");
}  // namespace

AnswerButtons AnswerButtons::edition2()
{
    return {{QStringLiteral("BtFuori"), QStringLiteral("BtDentroRosso"), QStringLiteral("BtDentroBlu"),
             QStringLiteral("BtDentroEntrambi")},
            Echo::ButtonPictureInImage};
}

AnswerButtons AnswerButtons::edition1()
{
    return {{QStringLiteral("BtDentro"), QStringLiteral("BtFuori")}, Echo::PictureBoxPerAnswer};
}

AnswerWindow::AnswerWindow(Program &program, FormDesign design, const ExerciseRules &spec, AnswerButtons buttons)
    : ExerciseWindow(program, std::move(design), spec), buttons_(std::move(buttons)), question_(spec)
{}

void AnswerWindow::setButtonsEnabled(bool enabled)
{
    for (const QString &name : buttons_.names)
        setEnabled(name, enabled);
}

void AnswerWindow::NewQuestion()
{
    newBackColor();
    setEnabled(QStringLiteral("Command2"), false);
    setButtonsEnabled(true);
    if (buttons_.echo == AnswerButtons::Echo::ButtonPictureInImage)
        if (Control *echo = control(Echo))
            echo->setPicture({});
    setVisible(Slot, true, question_.newQuestion(program().random()));
    focusFirst();
}

void AnswerWindow::clearQuestion()
{
    setVisible(Slot, false, question_.currentSlot());
    if (buttons_.echo == AnswerButtons::Echo::PictureBoxPerAnswer)
        hideEcho();
}

void AnswerWindow::hideEcho()
{
    for (int code = 0; code < buttons_.names.size(); ++code)
        setVisible(EchoBox, false, code);
}

void AnswerWindow::echo(RegionCode region, const Control &button)
{
    if (buttons_.echo == AnswerButtons::Echo::PictureBoxPerAnswer) {
        setVisible(EchoBox, true, region);
    } else if (Control *image = control(Echo)) {
        image->setPicture(button.picture());
    }
}

void AnswerWindow::exerciseClick(Control &control)
{
    const auto region = static_cast<RegionCode>(buttons_.names.indexOf(control.name()));
    if (region < 0)
        return;
    switch (question_.answer(region)) {
    case AnswerQuestion::Outcome::Right:
        markRight();
        setButtonsEnabled(false);
        program().feedback().PlaySuccessSound();
        setEnabled(QStringLiteral("Command2"), true);
        echo(region, control);
        giveFocus(this->control(QStringLiteral("Command2")));
        break;
    case AnswerQuestion::Outcome::Wrong:
        answeredWrong();
        giveFocus(&control);
        break;
    case AnswerQuestion::Outcome::Ignored:
        break;
    }
}

}  // namespace zorbatel
