#include "LanguageCommands.h"

#include "TranslationFiles.h"

#include "shell/CommandLine.h"
#include "shell/files/OneLine.h"

#include <cerrno>
#include <cstdio>

namespace zorbatel::language {

namespace {

const QString Program = QStringLiteral("zorbatel2: ");

// A name typed or a folder's name stays on the message's one line.
CommandAnswer failure(int status, const QString &message)
{
    return {status, {}, Program + files::oneLine(message) + u'\n'};
}

// "a, b or c"
QString folderList(const QStringList &folders)
{
    if (folders.size() < 2)
        return folders.join(QString());
    return folders.sliced(0, folders.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + folders.last();
}

void print(const CommandAnswer &answer)
{
    std::fputs(answer.output.toLocal8Bit().constData(), stdout);
    std::fputs(answer.message.toLocal8Bit().constData(), stderr);
}

}  // namespace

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
    const TranslationFile *chosen = name.isEmpty() ? nullptr : findTranslationFile(files, name);
    if (!chosen || !readTranslationFile(*chosen))
        return failure(ExitNoSuchLanguage,
                       QStringLiteral("no language '%1': there is no file %1%2 in %3 (see --list-languages)")
                           .arg(name, TranslationSuffix, folderList(folders)));
    const std::error_code error = store.saveClassDefault(chosen->language);
    const QString file = store.classFile();
    if (!error)
        return {ExitDone,
                QStringLiteral("%1 is now the class language (%2)\n").arg(chosen->language, files::oneLine(file)),
                {}};
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return failure(ExitNoPermission, QStringLiteral("no permission to write %1; run it with sudo").arg(file));
    if (error == std::errc::read_only_file_system)
        return failure(ExitReadOnly,
                       QStringLiteral("%1 lies on a read-only file system; nothing was changed").arg(file));
    return failure(
        ExitWriteFailed,
        QStringLiteral("cannot write %1 (%2); nothing was changed").arg(file, QString::fromLocal8Bit(error.message())));
}

int runLanguageCommands(const CommandLine &line, const QString &programFolder, const LanguageSettingStore &store,
                        const QStringList &localTranslationFolders)
{
    const QStringList folders = translationFolders(programFolder, localTranslationFolders);
    if (line.classLanguage) {
        const CommandAnswer set = setClassLanguage(*line.classLanguage, folders, store);
        print(set);
        if (set.status != ExitDone)
            return set.status;
    }
    if (line.listLanguages) {
        const CommandAnswer listed = listLanguages(folders);
        print(listed);
        return listed.status;
    }
    return ExitDone;
}

}  // namespace zorbatel::language
