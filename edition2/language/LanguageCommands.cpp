/*
 * Runs edition 2's command-line language commands: listing the languages of the translation files,
 * and setting or clearing the class-wide default language through a LanguageSettingStore. Each
 * command returns a CommandAnswer with a status, output and error text. runLanguageCommands runs
 * them in a fixed order (clear, set, list), prints each answer and stops at the first failure.
 */
#include "LanguageCommands.h"

#include "TranslationFiles.h"

#include "shell/CommandLine.h"
#include "shell/files/ClassSettings.h"
#include "shell/files/OneLine.h"

namespace zorbatel::language {

namespace {

const QString Program = QStringLiteral("zorbatel2: ");

// A name typed or a folder's name stays on the message's one line.
CommandAnswer failure(int status, const QString &message)
{
    // A failure has empty output. Its message goes to the third field, prefixed and kept on one
    // line.
    return {status, {}, Program + files::oneLine(message) + u'\n'};
}

// "a, b or c"
QString folderList(const QStringList &folders)
{
    // No folders give an empty string and one folder gives itself; {"a", "b", "c"} gives "a, b or
    // c".
    if (folders.size() < 2)
        return folders.join(QString());
    return folders.sliced(0, folders.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + folders.last();
}

// The class file's path is reported whether or not the save worked. An empty name clears the
// setting.
CommandAnswer savedClassLanguage(const LanguageSettingStore &store, const QString &name, const QString &done)
{
    const std::error_code error = store.saveClassDefault(name);
    const QString file = store.classFile();
    if (error)
        return failure(files::writeExitStatus(error), files::classWriteFailure(error, file));
    return {ExitDone, QStringLiteral("%1 (%2)\n").arg(done, files::oneLine(file)), {}};
}

}  // namespace

// One line per file, in the order translationFiles returns them. No files at all fail with
// ExitNoSuchLanguage.
CommandAnswer listLanguages(const QStringList &folders)
{
    const QList<TranslationFile> files = translationFiles(folders);
    if (files.isEmpty())
        return failure(ExitNoSuchLanguage, QStringLiteral("no translation files in %1").arg(folderList(folders)));
    CommandAnswer answer;
    for (const TranslationFile &file : files)
        answer.output += file.language + u'\n';
    return answer;
}

CommandAnswer setClassLanguage(const QString &name, const QStringList &folders, const LanguageSettingStore &store)
{
    // Only a translation file the program itself would offer and read counts;
    // it is stored by its own name, whatever letter case was typed.
    const QList<TranslationFile> files = translationFiles(folders);
    // An empty name never matches a file.
    const TranslationFile *chosen = name.isEmpty() ? nullptr : findTranslationFile(files, name);
    // A file that is found but cannot be read fails the same way as a missing one.
    if (!chosen || !readTranslationFile(*chosen))
        return failure(ExitNoSuchLanguage,
                       QStringLiteral("no language '%1': there is no file %1%2 in %3 (see --list-languages; "
                                      "--clear-class-language clears it)")
                           .arg(name, TranslationSuffix, folderList(folders)));
    // The file's own language name is stored, not the text that was typed.
    return savedClassLanguage(store, chosen->language,
                              QStringLiteral("%1 is now the class language").arg(chosen->language));
}

CommandAnswer clearClassLanguage(const LanguageSettingStore &store)
{
    return savedClassLanguage(store, {},
                              QStringLiteral("The class language is cleared: users who have not chosen one start in "
                                             "the desktop's language"));
}

int runLanguageCommands(const CommandLine &line, const QString &programFolder, const LanguageSettingStore &store,
                        const QStringList &localTranslationFolders)
{
    const QStringList folders = translationFolders(programFolder, localTranslationFolders);
    // Clearing comes before setting, so a command line with both ends with the language that was
    // set.
    if (line.clearClassLanguage) {
        const CommandAnswer cleared = clearClassLanguage(store);
        cleared.print();
        if (cleared.status != ExitDone)
            return cleared.status;
    }
    if (line.classLanguage) {
        const CommandAnswer set = setClassLanguage(*line.classLanguage, folders, store);
        set.print();
        if (set.status != ExitDone)
            return set.status;
    }
    // Listing runs last, and its status is returned as it stands.
    if (line.listLanguages) {
        const CommandAnswer listed = listLanguages(folders);
        listed.print();
        return listed.status;
    }
    return ExitDone;
}

}  // namespace zorbatel::language
