#pragma once

#include "ExerciseWindow.h"

#include "core/AnswerQuestion.h"

#include <QStringList>

namespace zorbatel {

// The answer buttons of a window, in region order, and how a right answer is
// echoed beside them.
struct AnswerButtons {
    enum class Echo {
        ButtonPictureInImage,  // edition 2: `Image2` takes the right button's picture
        PictureBoxPerAnswer,   // edition 1: `Picture2(code)` becomes visible
    };
    QStringList names;  // index = region code
    Echo echo = Echo::ButtonPictureInImage;

    static AnswerButtons edition2();
    static AnswerButtons edition1();
};

// One item at a time, answered with picture buttons (exercises 1 to 5).
class AnswerWindow : public ExerciseWindow {
    Q_OBJECT
public:
    AnswerWindow(Program &program, FormDesign design, const ExerciseRules &spec, AnswerButtons buttons);

    const AnswerQuestion &question() const { return question_; }

protected:
    void NewQuestion() override;
    void clearQuestion() override;
    void exerciseClick(Control &control) override;

private:
    void setButtonsEnabled(bool enabled);
    void echo(RegionCode region, const Control &button);
    void hideEcho();

    AnswerButtons buttons_;
    AnswerQuestion question_;
};

}  // namespace zorbatel
