#pragma once

#include "ServiceThread.h"
#include "SpeechEngine.h"

#include <chrono>
#include <functional>
#include <memory>

namespace zorbatel {

// Says sentences on a thread of its own, so that nothing the speech service
// does (loading its libraries, a service that takes the connection and never
// answers, one stuck without an audio device) holds up the windows: `say`
// and `stop` only leave word for the thread and return.
class SpeechThread {
public:
    using Clock = std::chrono::steady_clock;
    using MakeEngine = std::function<std::unique_ptr<SpeechEngine>()>;

    // `makeEngine` runs on the speech thread before the first sentence; with
    // no engine nothing is said.
    explicit SpeechThread(MakeEngine makeEngine);
    ~SpeechThread();
    SpeechThread(const SpeechThread &) = delete;
    SpeechThread &operator=(const SpeechThread &) = delete;

    // The latest word wins: a sentence cuts off the one being said at once,
    // and one still waiting for its moment, or for the thread, is dropped.
    // `sentence` is said not before `notBefore`.
    void say(const QString &sentence, const QString &locale, Clock::time_point notBefore);
    void stop();

    // Ends the thread, waiting until `deadline` at most; nothing is said
    // after. False when the speech service is stuck.
    bool end(QDeadlineTimer deadline = QDeadlineTimer(ServiceThread::EndingWait));

private:
    class Worker;
    Worker *worker_;
    ServiceThread thread_;
};

}  // namespace zorbatel
