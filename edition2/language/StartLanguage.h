#pragma once

#include "LanguageSettingStore.h"
#include "TranslationFiles.h"

#include "shell/Edition.h"

#include <QString>

#include <functional>
#include <optional>

namespace zorbatel::language {

// Hears of a settings file whose language is not installed.
using NotInstalled = std::function<void(const QString &file, const QString &name)>;

// The language the settings choose: the first name of the settings files
// (see LanguageSettingStore::load), when it is a plain name. A class-wide
// name that names no installed language of `files` (a typing mistake in
// the file an administrator edits by hand) counts as no name:
// `notInstalled` hears of it, and the choice goes on. Nothing when no file
// names one.
std::optional<QString> storedLanguage(const LanguageSettingStore &settings, const QString &programFolder,
                                      const QList<TranslationFile> &files, const NotInstalled &notInstalled);

// The line for standard error about a name `storedLanguage` passed over.
QString notInstalledLine(const QString &file, const QString &name);

// The texts of the language a start speaks: the one the settings choose,
// else the desktop's when a file speaks it, else the designed Italian.
LanguageTexts startLanguageTexts(const LanguageSettingStore &settings, const QString &programFolder,
                                 const QStringList &localTranslationFolders);

}  // namespace zorbatel::language
