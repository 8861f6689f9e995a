/*
 * Runs a worker object on a named thread of its own, and ends it by queueing last work and a quit,
 * waiting until a deadline; a thread that misses the deadline is left running and marked stuck.
 */
#include "ServiceThread.h"

#include <QThread>

namespace zorbatel {

ServiceThread::ServiceThread(const QString &name, QObject *worker) : thread_(new QThread), worker_(worker)
{
    thread_->setObjectName(name);
    worker_->moveToThread(thread_);
    QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
}

ServiceThread::~ServiceThread()
{
    end([] {});
}

bool ServiceThread::end(std::function<void()> lastWork, QDeadlineTimer deadline)
{
    if (!thread_)
        return !stuck_;
    // Queued to the worker, so lastWork runs on the service thread after the work already waiting
    // there.
    QMetaObject::invokeMethod(
        worker_,
        [lastWork = std::move(lastWork), thread = thread_] {
            lastWork();
            thread->quit();
        },
        Qt::QueuedConnection);
    if (thread_->wait(deadline)) {
        delete thread_;
    } else {
        // Rather than pulled away from under the service, the thread cleans
        // up after itself if it ever ends.
        QObject::connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
        stuck_ = true;
    }
    thread_ = nullptr;
    worker_ = nullptr;
    return !stuck_;
}

}  // namespace zorbatel
