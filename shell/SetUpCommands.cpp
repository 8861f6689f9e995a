/*
 * Runs the commands that need no display, one after another: the class record switch, the class
 * speech switch, the edition's own command, then the teacher's report. Each step returns ExitDone
 * to let the next one run, and any other status ends the chain and is returned.
 */
#include "SetUpCommands.h"

#include "CommandLine.h"
#include "Edition.h"
#include "record/RecordChoice.h"
#include "record/ReportCommand.h"
#include "speech/SpeechChoice.h"

#include <QTextStream>

namespace zorbatel {

namespace {

// The report's texts and language code come from the edition's language files in the program
// folder. Its output and errors go to the process's standard output and error streams.
int report(const CommandLine &line, const Edition &edition, const QString &programFolder)
{
    const LanguageTexts language = edition.languageTexts(programFolder);
    QTextStream out(stdout), err(stderr);
    return record::runReport({.program = edition.programName(),
                              .files = line.recordFiles,
                              .htmlFile = line.htmlFile,
                              .texts = language.text,
                              .languageCode = language.code},
                             out, err);
}

}  // namespace

int runSetUpCommands(const CommandLine &line, const Edition &edition, const QString &programFolder,
                     const QString &classFolder)
{
    // An absent switch is skipped with ExitDone. A present one goes, with the program name and
    // class folder, to the given setter, whose answer is printed before its status is returned.
    const auto setSwitch = [&edition, &classFolder](const std::optional<bool> &on, auto set) {
        if (!on)
            return int(ExitDone);
        const CommandAnswer answer = set(*on, edition.programName(), classFolder);
        answer.print();
        return answer.status;
    };
    if (const int status = setSwitch(line.classRecord, record::setClassRecord); status != ExitDone)
        return status;
    if (const int status = setSwitch(line.classSpeech, speech::setClassSpeech); status != ExitDone)
        return status;
    // An edition with no command of its own for this line gives no status, which counts as
    // ExitDone.
    if (const int status = edition.runCommand(line, programFolder).value_or(ExitDone); status != ExitDone)
        return status;
    return line.report ? report(line, edition, programFolder) : ExitDone;
}

}  // namespace zorbatel
