#pragma once

#include "Edition.h"
#include "Feedback.h"
#include "Voice.h"

#include "core/RandomSource.h"
#include "forms/FormHost.h"
#include "services/Services.h"

#include <QString>

#include <memory>
#include <vector>

namespace zorbatel {

class Form;
class LessonAnnouncer;

// The running program (Modulo1): its edition, its twelve windows, the
// passing from one window to the next and the boxes every window shares.
class Program : public FormHost {
public:
    // Creates the twelve windows of the edition.
    Program(Edition &edition, Services &services, RandomSource &random);
    ~Program() override;

    Edition &edition() const { return edition_; }
    Services &services() const { return services_; }
    RandomSource &random() const { return random_; }
    Feedback &feedback() { return feedback_; }
    Voice &voice() { return voice_; }

    Form &startWindow() const;
    Form &menuWindow() const;
    // Exercise 1..10.
    Form &exerciseWindow(int number) const;
    // Windows loaded now, in the order they were loaded.
    std::vector<Form *> loadedForms() const;

    // Shows `next` (loaded completely), then closes `current`.
    void passTo(Form &next, Form &current);

    // Yes ends the program; returns only on No. `asking` is the window
    // whose control asked: the box stays above it.
    void ConfirmExit(Form &asking);
    // Yes shows the menu and closes `window`.
    void ConfirmReturnToMenu(Form &window);
    void ShowAbout(Form &asking);
    // The box of `asking`, shown modal; returns the button pressed.
    MessageAnswer ask(Form &asking, const QString &text, MessageButtons buttons, MessageIcon icon) const;
    // The words on the buttons of the program's boxes: the language's own,
    // Italian where it has none.
    ButtonTexts dialogButtonTexts() const;

    // FormHost
    QString windowTitle() const override;
    QSizeF screenSizeTwips() const override;
    Qt::WindowState windowState() const override;
    void windowLoaded(Form &form) override;
    void windowUnloaded(Form &form) override;

private:
    QString question(const QString &identifier, const QString &italian) const;

    Edition &edition_;
    Services &services_;
    RandomSource &random_;
    Feedback feedback_;
    Voice voice_;
    // Before the windows: a window going at the end takes itself off the list.
    std::vector<Form *> loaded_;
    std::vector<std::unique_ptr<Form>> forms_;                  // start, menu, exercises 1..10
    std::vector<std::unique_ptr<LessonAnnouncer>> announcers_;  // one per exercise window
};

}  // namespace zorbatel
