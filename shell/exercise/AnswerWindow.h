#pragma once

#include "ExerciseWindow.h"

#include "core/AnswerQuestion.h"
#include "shell/forms/ControlArray.h"

#include <vector>

namespace zorbatel {

// The answer buttons of an edition's answer windows and how a right answer
// is echoed beside them.
struct AnswerDesign {
    enum class Echo {
        ButtonPictureInImage,  // one image takes the right button's picture
        PictureBoxPerAnswer,   // the echo array's member of the region shows
    };
    std::vector<QString> buttons;  // by region code
    Echo echo = Echo::ButtonPictureInImage;
    QString echoControl;  // the image, or the array of boxes by region code
};

// One item at a time, answered with picture buttons (exercises 1 to 5).
class AnswerWindow : public ExerciseWindow {
    Q_OBJECT
public:
    AnswerWindow(Program &program, FormDesign design, const ExerciseRules &spec, AnswerDesign answers);

protected:
    void connectControls() override;
    void NewQuestion() override;
    void clearQuestion() override;

private:
    void answer(RegionCode region);
    void setButtonsEnabled(bool enabled);
    void showSlot(bool visible);
    QString shownItem() const;

    AnswerDesign design_;
    AnswerQuestion question_;
    std::vector<QPointer<Control>> buttons_;  // by region code
    ControlArray slots_;
    QPointer<Control> echoImage_;
    ControlArray echoBoxes_;
};

}  // namespace zorbatel
