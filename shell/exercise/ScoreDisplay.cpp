/*
 * Writes counts and faces into the controls that attach fetches once from the window. Each pointer
 * may be null where the design lacks the control or it has gone, and every method skips those.
 */
#include "ScoreDisplay.h"

#include "AccessibleTexts.h"
#include "ExerciseNames.h"

#include "shell/forms/Form.h"

namespace zorbatel {

void ScoreDisplay::attach(const Form &window)
{
    window_ = &window;
    rightCount_ = window.control(names::exercise::RightCount);
    wrongCount_ = window.control(names::exercise::WrongCount);
    rightFace_ = window.control(names::exercise::RightFace);
    wrongFace_ = window.control(names::exercise::WrongFace);
}

void ScoreDisplay::showCount(Count count, int value, CountStyle style)
{
    Control *label = count == Count::Right ? rightCount_ : wrongCount_;
    if (!label)
        return;
    // Scoreboard's label functions take a 16-bit count.
    const auto number = static_cast<std::int16_t>(value);
    // AfterAnswer writes 7 as " 7", with a blank kept for the sign; Plain writes "7", as on
    // opening or reset.
    label->setCaption(QString::fromStdString(style == CountStyle::AfterAnswer ? Scoreboard::answerLabel(number)
                                                                              : Scoreboard::plainLabel(number)));
    label->setAccessibleName(
        AccessibleTexts::text(*window_, count == Count::Right ? "RightCount" : "WrongCount").arg(value));
    label->announce();
}

void ScoreDisplay::showFace(bool right)
{
    // Each answer renames both faces by result, replacing the no-answer names given at load.
    nameFaces("FaceRight", "FaceWrong");
    if (rightFace_)
        rightFace_->setVisible(right);
    if (wrongFace_)
        wrongFace_->setVisible(!right);
    // Only the face just made visible is announced.
    if (Control *face = right ? rightFace_ : wrongFace_)
        face->announce();
}

// Before the first answer of a visit the face shown tells no result.
void ScoreDisplay::nameFaces() { nameFaces("FaceNoAnswer", "FaceNoAnswer"); }

void ScoreDisplay::nameFaces(std::string_view right, std::string_view wrong)
{
    if (rightFace_)
        rightFace_->setAccessibleName(AccessibleTexts::text(*window_, right));
    if (wrongFace_)
        wrongFace_->setAccessibleName(AccessibleTexts::text(*window_, wrong));
}

}  // namespace zorbatel
