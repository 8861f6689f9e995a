#pragma once

#include "LanguageSettingStore.h"
#include "TranslationFiles.h"

#include "shell/CommandAnswer.h"

#include <QString>

namespace zorbatel {
struct CommandLine;
}

namespace zorbatel::language {

// `--list-languages`: the languages of the translation files in the
// translation folders (see translationFolders).
CommandAnswer listLanguages(const QStringList &folders);

// `--set-class-language NAME`: NAME becomes the class-wide default when its
// translation file is in one of the translation folders.
CommandAnswer setClassLanguage(const QString &name, const QStringList &folders, const LanguageSettingStore &store);

// `--clear-class-language`: the class-wide default names no language.
CommandAnswer clearClassLanguage(const LanguageSettingStore &store);

// Runs the language commands of the command line (the class language cleared, then set, first)
// and prints their answers; the exit status of the first that failed.
int runLanguageCommands(const CommandLine &line, const QString &programFolder,
                        const LanguageSettingStore &store = LanguageSettingStore(),
                        const QStringList &localTranslationFolders = LocalTranslationFolders);

}  // namespace zorbatel::language
