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
    setBackColor(program().feedback().RandomBackColor());
    // The area behind the check boxes' captions matches the window.
    for (Control *box : {sounds_.data(), voice_.data()})
        if (box)
            box->setBackground(backColor());
    focusFirst();
}

}  // namespace zorbatel
