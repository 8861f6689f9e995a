/*
 * Hands sentences to a speech thread started at the first one, each held back until a sound
 * effect's end and a short pause; an empty sentence or switching speech off stops what is being
 * said.
 */
#include "DesktopSpeaker.h"

#include <algorithm>

namespace zorbatel {

DesktopSpeaker::DesktopSpeaker(std::function<std::unique_ptr<SpeechThread>()> startThread)
    : startThread_(std::move(startThread))
{}

void DesktopSpeaker::say(const QString &sentence, const QString &locale)
{
    if (sentence.isEmpty()) {
        stop();
        return;
    }
    if (!on_)
        return;
    if (!thread_)
        thread_ = startThread_();
    thread_->say(sentence, locale, std::max(Clock::now(), quietUntil_));
}

void DesktopSpeaker::stop()
{
    if (thread_)
        thread_->stop();
}

void DesktopSpeaker::setOn(bool on)
{
    on_ = on;
    if (!on)
        stop();
}

void DesktopSpeaker::soundStarted(std::chrono::milliseconds length)
{
    // A 500 ms sound started now keeps the next sentence quiet for 700 ms.
    quietUntil_ = Clock::now() + length + PauseAfterSound;
    stop();
}

bool DesktopSpeaker::end(QDeadlineTimer deadline)
{
    if (!thread_ || thread_->end(deadline))
        return true;
    qWarning("No speech: the speech service does not answer");
    return false;
}

}  // namespace zorbatel
