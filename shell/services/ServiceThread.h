#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <chrono>
#include <functional>

class QObject;
class QThread;

namespace zorbatel {

// A thread of its own for a desktop service that may block for good (an
// audio system, a speech service), on which the service's worker object
// lives.
class ServiceThread {
public:
    // Ending the program waits this long at most for a service to let go.
    static constexpr std::chrono::milliseconds EndingWait{1000};

    // `worker` moves to the new thread, which deletes it when it ends.
    ServiceThread(const QString &name, QObject *worker);
    ~ServiceThread();
    ServiceThread(const ServiceThread &) = delete;
    ServiceThread &operator=(const ServiceThread &) = delete;

    // Runs `lastWork` on the thread, while its event loop still serves what
    // the work leaves to be deleted later, then ends the thread, waiting
    // until `deadline` at most. False when the service is stuck: the thread
    // is then left to end by itself, still holding whatever the service
    // locked. Again after that, tells how the first end went.
    bool end(std::function<void()> lastWork, QDeadlineTimer deadline = QDeadlineTimer(EndingWait));

private:
    QThread *thread_;
    QObject *worker_;
    bool stuck_ = false;
};

}  // namespace zorbatel
