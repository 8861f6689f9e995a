#pragma once

#include "LanguageSettingStore.h"

#include <QString>

namespace zorbatel {
struct CommandLine;
}

namespace zorbatel::language {

// What a command prints and the status it ends with (see ExitStatus).
struct CommandAnswer {
    int status = 0;
    QString output;   // for standard output
    QString message;  // for standard error
};

// `--list-languages`: the languages of the translation files in the program folder.
CommandAnswer listLanguages(const QString &programFolder);

// `--set-class-language NAME`: NAME becomes the class-wide default when its
// translation file is in the program folder.
CommandAnswer setClassLanguage(const QString &name, const QString &programFolder, const LanguageSettingStore &store);

// Runs the language commands of the command line (the class language first)
// and prints their answers; the exit status of the first that failed.
int runLanguageCommands(const CommandLine &line, const QString &programFolder,
                        const LanguageSettingStore &store = LanguageSettingStore());

}  // namespace zorbatel::language
