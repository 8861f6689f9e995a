/*
 * The windows' thread hands each say or stop to a Worker that lives on the speech thread, through
 * a LatestRequest that keeps only the newest request; a serve call is queued only when put returns
 * true. serve makes the engine once, takes that request, cuts off the engine, then says the
 * sentence at once or arms a precise single-shot timer until its notBefore. end closes the worker
 * so nothing more is said, then has ServiceThread run letGo on the speech thread, which stops the
 * timer and drops the engine there.
 */
#include "SpeechThread.h"

#include "LatestRequest.h"

#include <QTimer>

#include <atomic>

namespace zorbatel {

namespace {

// What the windows asked for last: a sentence, or silence (no sentence).
struct Request {
    QString sentence;
    QString locale;
    SpeechThread::Clock::time_point notBefore;
};

}  // namespace

// Lives on the speech thread; `ask` and `close` are called from the windows.
class SpeechThread::Worker : public QObject {
public:
    explicit Worker(MakeEngine makeEngine) : makeEngine_(std::move(makeEngine))
    {
        waiting_.setSingleShot(true);
        waiting_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&waiting_, &QTimer::timeout, this, [this] { sayWaiting(); });
    }

    void ask(Request request)
    {
        if (next_.put(std::move(request)))
            QMetaObject::invokeMethod(
                this, [this] { serve(); }, Qt::QueuedConnection);
    }

    // Nothing is said after this.
    void close() { closed_ = true; }

    // On the speech thread, as it ends.
    void letGo()
    {
        waiting_.stop();
        engine_.reset();
    }

private:
    void serve()
    {
        if (!madeEngine_ && !closed_) {
            madeEngine_ = true;
            engine_ = makeEngine_();
        }
        // Taking the request and stopping the timer before the closed check drops a sentence still
        // waiting for its moment, so a later stop or sentence always replaces it.
        waitingRequest_ = next_.take();
        waiting_.stop();
        if (closed_ || !engine_)
            return;
        engine_->stop();
        if (waitingRequest_.sentence.isEmpty())
            return;
        // Rounding up keeps the timer from firing early: 2.3 ms left becomes a 3 ms wait, while a
        // notBefore already past gives zero or less and speaks at once.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(waitingRequest_.notBefore - Clock::now());
        if (wait.count() > 0)
            waiting_.start(wait);
        else
            sayWaiting();
    }

    void sayWaiting()
    {
        // The timer can still fire after close() was called from the windows; closed_ is atomic
        // because that thread writes it while this one reads it.
        if (!closed_)
            engine_->say(waitingRequest_.sentence, waitingRequest_.locale);
    }

    MakeEngine makeEngine_;
    LatestRequest<Request> next_;
    std::atomic<bool> closed_ = false;
    bool madeEngine_ = false;
    std::unique_ptr<SpeechEngine> engine_;
    Request waitingRequest_;  // the sentence the timer waits to say
    QTimer waiting_{this};
};

SpeechThread::SpeechThread(MakeEngine makeEngine)
    : worker_(new Worker(std::move(makeEngine))), thread_(QStringLiteral("speech"), worker_)
{}

SpeechThread::~SpeechThread() { end(); }

bool SpeechThread::end(QDeadlineTimer deadline)
{
    // Clearing worker_ first makes later say and stop calls do nothing; the worker's engine is
    // then released on its own thread through letGo.
    if (Worker *worker = std::exchange(worker_, nullptr)) {
        worker->close();
        return thread_.end([worker] { worker->letGo(); }, deadline);
    }
    return thread_.end([] {}, deadline);
}

void SpeechThread::say(const QString &sentence, const QString &locale, Clock::time_point notBefore)
{
    if (worker_)
        worker_->ask({sentence, locale, notBefore});
}

void SpeechThread::stop()
{
    if (worker_)
        worker_->ask({});
}

}  // namespace zorbatel
