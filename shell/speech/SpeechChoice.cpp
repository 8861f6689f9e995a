/*
 * Decides whether a run may speak: the command line wins, then the class-wide switch in the class
 * folder, and otherwise speech is on; setClassSpeech writes that switch.
 */
#include "SpeechChoice.h"

namespace zorbatel::speech {

bool speechChoice(std::optional<bool> commandLine, const QString &classFolder)
{
    if (commandLine)
        return *commandLine;
    return files::readClassSwitch(ClassSpeech, classFolder).value_or(true);
}

CommandAnswer setClassSpeech(bool on, const QString &program, const QString &classFolder)
{
    return files::setClassSwitch(ClassSpeech, on, program, classFolder);
}

}  // namespace zorbatel::speech
