#pragma once

#include "EditionSupport.h"
#include "Feedback.h"

#include "core/RandomSource.h"
#include "services/Services.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace zorbatel {

class Form;

enum class Edition { One = 1, Two = 2 };

// Program-wide state and the dialogs every window shares (Modulo1).
class Program {
public:
    Program(Edition edition, Services &services, RandomSource &random);
    ~Program();

    Edition edition() const { return edition_; }
    Services &services() const { return services_; }
    RandomSource &random() const { return random_; }
    Feedback &feedback() { return feedback_; }

    // Edition 2: -1 sounds on, 0 off.
    std::int16_t SoundsEnabled = -1;
    // Edition 2 only; null in edition 1.
    LanguageSupport *language = nullptr;
    ScalingSupport *scaling = nullptr;

    // The program's twelve windows, created once.
    Form &addForm(std::unique_ptr<Form> form);
    Form *form(const QString &name) const;
    Form &exerciseWindow(int number) const;
    // Windows loaded now, in the order they were loaded.
    std::vector<Form *> loadedForms() const;
    void noteLoaded(Form &form);
    void noteUnloaded(Form &form);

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

    QString dialogTitle() const;
    // The words on the buttons of the program's boxes: the language's own,
    // Italian where it has none; edition 1 speaks Italian.
    ButtonTexts dialogButtonTexts() const;
    QString LanguageString(const QString &identifier) const;

private:
    QString question(const QString &identifier, const QString &italian) const;

    Edition edition_;
    Services &services_;
    RandomSource &random_;
    Feedback feedback_;
    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<Form *> loaded_;
};

}  // namespace zorbatel
