#pragma once

#include "ServiceThread.h"
#include "SoundPlayer.h"

#include <QUrl>

#include <functional>
#include <memory>

namespace zorbatel {

// Plays sounds on a thread of its own, so that nothing the audio system does
// (loading its libraries, connecting to a sound server that never answers,
// a file it cannot decode) holds up the windows: `play` and `stop` only
// leave word for the thread and return.
class SoundThread {
public:
    using MakePlayer = std::function<std::unique_ptr<SoundPlayer>(std::function<void()> cannotPlay)>;

    // `makePlayer` runs on the sound thread before the first sound; with no
    // player every sound cannot be played. `cannotPlay` is called on the
    // thread that made this object.
    SoundThread(MakePlayer makePlayer, std::function<void()> cannotPlay);
    ~SoundThread();
    SoundThread(const SoundThread &) = delete;
    SoundThread &operator=(const SoundThread &) = delete;

    // The latest word wins: a sound cuts off the one playing, and one the
    // thread has not yet started is dropped. A sound that would start long
    // after it was asked for is dropped too.
    void play(const QUrl &file);
    void stop();

    // Ends the thread, waiting until `deadline` at most; nothing plays
    // after. False when the audio system is stuck: the thread is then left
    // to end by itself, still holding whatever the audio system locked.
    bool end(QDeadlineTimer deadline = QDeadlineTimer(ServiceThread::EndingWait));

    static constexpr int LateAfterMilliseconds = 1000;

private:
    class Worker;
    Worker *worker_;
    ServiceThread thread_;
};

}  // namespace zorbatel
