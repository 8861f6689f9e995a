#include "MenuWindow.h"

#include "WindowNames.h"

#include "shell/Program.h"

namespace zorbatel {

void MenuWindow::connectControls()
{
    for (int n = 1; n <= 10; ++n)
        if (Control *button = control(names::menu::ExerciseButtons[static_cast<size_t>(n - 1)]))
            connect(button, &Control::clicked, this,
                    [this, n] { program().passTo(program().exerciseWindow(n), *this); });
    if (Control *exit = control(names::menu::Exit))
        connect(exit, &Control::clicked, this, [this] { program().ConfirmExit(*this); });
    sounds_ = control(names::menu::Sounds);
    if (sounds_)
        connect(sounds_, &Control::clicked, this, [this] {
            edition().setSoundsOn(sounds_->isChecked());
            program().voice().followSwitches();
        });
    voice_ = control(names::menu::Voice);
    if (voice_)
        connect(voice_, &Control::clicked, this, [this] {
            edition().setVoiceOn(voice_->isChecked());
            program().voice().followSwitches();
        });
}

void MenuWindow::Load()
{
    edition().fillLanguageMenu(*this);
    edition().loadWindow(*this);
    if (sounds_)
        sounds_->setChecked(edition().soundsOn());
    if (voice_)
        voice_->setChecked(edition().voiceOn());
    // The check boxes fill no background of their own: the window's colour
    // shows behind their captions, and the halo that keeps their letters
    // readable on dark colours lies behind the letters, not round each box.
    setBackColor(program().feedback().RandomBackColor());
    if (Control *left = buttonOfExerciseLeft())
        giveFocus(left);
    else
        focusFirst();
}

// The exercise still open while the menu loads is the one being left: the
// child comes back to its button.
Control *MenuWindow::buttonOfExerciseLeft() const
{
    for (int n = 1; n <= 10; ++n)
        if (program().exerciseWindow(n).isLoaded())
            return control(names::menu::ExerciseButtons[static_cast<size_t>(n - 1)]);
    return nullptr;
}

}  // namespace zorbatel
