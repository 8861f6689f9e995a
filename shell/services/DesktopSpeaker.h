#pragma once

#include "Speaker.h"
#include "SpeechThread.h"

#include <chrono>
#include <functional>
#include <memory>

namespace zorbatel {

// The desktop's voice: the speech thread, started at the first sentence so
// that no start waits for the speech service, and kept quiet while a sound
// effect plays.
class DesktopSpeaker : public Speaker {
public:
    using Clock = SpeechThread::Clock;
    // A breath between an effect and the words after it.
    static constexpr std::chrono::milliseconds PauseAfterSound{200};

    // `startThread` runs on the windows' thread at the first sentence.
    explicit DesktopSpeaker(std::function<std::unique_ptr<SpeechThread>()> startThread);

    void say(const QString &sentence, const QString &locale) override;
    void stop() override;
    void setOn(bool on) override;

    // A sound effect `length` long has just started: it cuts off what is
    // being said, and the next sentence waits for its end.
    void soundStarted(std::chrono::milliseconds length);

    // Ends the speech thread, waiting until `deadline` at most. False, with
    // a line on standard error, when the speech service is stuck.
    bool end(QDeadlineTimer deadline = QDeadlineTimer(ServiceThread::EndingWait));

private:
    std::function<std::unique_ptr<SpeechThread>()> startThread_;
    std::unique_ptr<SpeechThread> thread_;
    Clock::time_point quietUntil_{};
    bool on_ = true;
};

}  // namespace zorbatel
