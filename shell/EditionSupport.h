#pragma once

#include "services/Services.h"

#include <QString>

namespace zorbatel {

class Form;

// Edition 2's translation files, plugged into the shared shell.
class LanguageSupport {
public:
    virtual ~LanguageSupport() = default;
    virtual void LoadLanguageSetting() = 0;
    virtual QString LanguageString(const QString &identifier) = 0;
    virtual void TranslateWindow(Form &window) = 0;
    // Builds the language menu of the menu window.
    virtual void MLSFillMenuLanguages(Form &menuWindow) = 0;
    // The user chose entry `index` of the language menu.
    virtual void SwitchLanguage(Form &menuWindow, int index) = 0;
    // The words on the buttons of message boxes in the current language;
    // empty where the language has none.
    virtual ButtonTexts DialogButtonTexts() { return {}; }
};

// Edition 2's scaling of windows to the screen.
class ScalingSupport {
public:
    virtual ~ScalingSupport() = default;
    // A new scaling object for the window, sized to `percent` of the screen.
    virtual void AttachAndSizeToScreen(Form &window, int percent) = 0;
    // Scales the controls of the window held by the shared scaling object.
    virtual void ResizeControls() = 0;
};

}  // namespace zorbatel
