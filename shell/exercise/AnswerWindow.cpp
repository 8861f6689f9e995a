/*
 * Runs the exercises that show one item at a time, answered with picture buttons. connectControls
 * finds the buttons by region code, the item slots and the echo controls. NewQuestion lets the
 * question draw an item and shows its slot. answer passes the pressed region to the question and
 * acts on the outcome. Each question asked and each answer judged is also emitted as a signal.
 */
#include "AnswerWindow.h"

#include "ExerciseNames.h"

#include "shell/Program.h"

namespace zorbatel {

AnswerWindow::AnswerWindow(Program &program, FormDesign design, const ExerciseRules &spec, AnswerDesign answers)
    : ExerciseWindow(program, std::move(design), spec), design_(std::move(answers)), question_(spec)
{}

void AnswerWindow::connectControls()
{
    ExerciseWindow::connectControls();
    buttons_.clear();
    // A button's position in the design is its region code. buttons_ keeps a null entry for a
    // missing control so that the other buttons keep their codes.
    for (size_t code = 0; code < design_.buttons.size(); ++code) {
        Control *button = control(design_.buttons[code]);
        buttons_.push_back(button);
        if (button)
            connect(button, &Control::clicked, this, [this, code] { answer(static_cast<RegionCode>(code)); });
    }
    slots_ = ControlArray(*this, names::exercise::Slots);
    // Only one of the two echo forms is kept: a single image, or an array of boxes by region code.
    const bool oneImage = design_.echo == AnswerDesign::Echo::ButtonPictureInImage;
    echoImage_ = oneImage ? control(design_.echoControl) : nullptr;
    echoBoxes_ = oneImage ? ControlArray() : ControlArray(*this, design_.echoControl);
}

void AnswerWindow::setButtonsEnabled(bool enabled)
{
    for (Control *button : buttons_)
        if (button)
            button->setEnabled(enabled);
}

void AnswerWindow::showSlot(bool visible)
{
    if (Control *slot = slots_[question_.currentSlot()])
        slot->setVisible(visible);
}

void AnswerWindow::NewQuestion()
{
    newBackColor();
    if (goOnButton())
        goOnButton()->setEnabled(false);
    setButtonsEnabled(true);
    if (echoImage_)
        echoImage_->setPicture({});
    // The slot shown is the one the question picks now, so showSlot and shownItem must come after
    // newQuestion.
    question_.newQuestion(program().random());
    showSlot(true);
    focusFirst();
    emit questionAsked({shownItem()});
}

QString AnswerWindow::shownItem() const
{
    const Control *slot = slots_[question_.currentSlot()];
    return slot ? slot->picture() : QString();
}

void AnswerWindow::clearQuestion()
{
    showSlot(false);
    for (Control *box : echoBoxes_.members())
        box->setVisible(false);
}

void AnswerWindow::answer(RegionCode region)
{
    // Taken before answering because a wrong answer gives focus back to this button.
    Control *button = buttons_[static_cast<size_t>(region)];
    const AnswerQuestion::Outcome outcome = question_.answer(region);
    switch (outcome) {
    case AnswerQuestion::Outcome::Right:
        markRight();
        setButtonsEnabled(false);
        program().feedback().PlaySuccessSound();
        if (goOnButton())
            goOnButton()->setEnabled(true);
        // With a single echo image, echoBoxes_ is empty and no box is found here.
        if (Control *box = echoBoxes_[region])
            box->setVisible(true);
        if (echoImage_ && button)
            echoImage_->setPicture(button->picture());
        giveFocus(goOnButton());
        break;
    case AnswerQuestion::Outcome::Wrong:
        answeredWrong();
        giveFocus(button);
        break;
    // An ignored press changes nothing and emits no signal.
    case AnswerQuestion::Outcome::Ignored:
        return;
    }
    emit answered({.right = outcome == AnswerQuestion::Outcome::Right, .region = region, .item = shownItem()});
}

}  // namespace zorbatel
