/*
 * Decides whether the program speaks from the run's permission and the edition's sound and voice
 * switches, and keeps the desktop speaker on or off to match; sentences are only built and sent
 * while that holds.
 */
#include "Voice.h"

#include "Program.h"

namespace zorbatel {

void Voice::allow(bool allowed)
{
    allowed_ = allowed;
    // The speaker is switched at once, so a refusal mutes it before anything is said.
    followSwitches();
}

void Voice::followSwitches() { program_.services().speaker().setOn(isOn()); }

bool Voice::isOn() const
{
    const Edition &edition = program_.edition();
    return allowed_ && edition.soundsOn() && edition.voiceOn();
}

void Voice::say(const std::function<QString(const speech::Sentences &)> &make)
{
    // Off, no file is read for a sentence nobody hears.
    if (!isOn())
        return;
    const speech::SpokenLanguage language = program_.edition().spokenLanguage();
    program_.services().speaker().say(make(language.sentences()), language.locale);
}

void Voice::sayShown(const QString &text)
{
    if (!isOn())
        return;
    const speech::SpokenLanguage language = program_.edition().spokenLanguage();
    // A language whose speaks() is false leaves shown texts silent even with the voice on.
    if (language.speaks())
        program_.services().speaker().say(text, language.locale);
}

void Voice::stop() { program_.services().speaker().stop(); }

}  // namespace zorbatel
