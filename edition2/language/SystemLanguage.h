#pragma once

#include "shell/services/Services.h"

#include <QString>
#include <QStringList>

namespace zorbatel::language {

// The languages the desktop asks for, most wanted first ("fr-FR", "fr"), as
// its locale settings (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) give them.
QStringList desktopLanguages();

// Qt's own words for the buttons of a message box in a locale ("de",
// "pt_BR"), from the translations installed with Qt, without shortcut
// marks; empty where Qt has none for that locale.
ButtonTexts qtButtonTexts(const QString &localeName);

}  // namespace zorbatel::language
