#include "SoundThread.h"

#include "LatestRequest.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <optional>

namespace zorbatel {

namespace {

using Clock = std::chrono::steady_clock;

// What the windows asked for last: a sound, or silence.
struct Request {
    std::optional<QUrl> file;
    Clock::time_point asked;
};

// The caller's `cannotPlay`, called on the caller's thread while the caller
// still wants it.
struct Reply {
    std::function<void()> cannotPlay;
    bool wanted = true;  // read and written on the caller's thread only
};

}  // namespace

// Lives on the sound thread; `ask` and `close` are called from the windows.
class SoundThread::Worker : public QObject {
public:
    Worker(MakePlayer makePlayer, std::function<void()> cannotPlay)
        : makePlayer_(std::move(makePlayer)), reply_(std::make_shared<Reply>(Reply{std::move(cannotPlay)}))
    {}

    void ask(std::optional<QUrl> file)
    {
        if (next_.put(Request{std::move(file), Clock::now()}))
            QMetaObject::invokeMethod(
                this, [this] { serve(); }, Qt::QueuedConnection);
    }

    // No sound after this.
    void close()
    {
        closed_ = true;
        reply_->wanted = false;
    }

    // On the sound thread, as it ends.
    void letGo() { player_.reset(); }

private:
    void serve()
    {
        if (!madePlayer_ && !closed_) {
            madePlayer_ = true;
            player_ = makePlayer_([reply = reply_] { cannotPlay(reply); });
        }
        const Request request = next_.take();
        if (closed_)
            return;
        if (!request.file) {
            if (player_)
                player_->stop();
            return;
        }
        // A sound heard long after its answer belongs to nothing on the screen.
        if (Clock::now() - request.asked > std::chrono::milliseconds(LateAfterMilliseconds))
            return;
        if (player_)
            player_->play(*request.file);
        else
            cannotPlay(reply_);
    }

    static void cannotPlay(const std::shared_ptr<Reply> &reply)
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [reply] {
                if (reply->wanted)
                    reply->cannotPlay();
            },
            Qt::QueuedConnection);
    }

    MakePlayer makePlayer_;
    std::shared_ptr<Reply> reply_;
    LatestRequest<Request> next_;
    std::atomic<bool> closed_ = false;
    bool madePlayer_ = false;
    std::unique_ptr<SoundPlayer> player_;
};

SoundThread::SoundThread(MakePlayer makePlayer, std::function<void()> cannotPlay)
    : worker_(new Worker(std::move(makePlayer), std::move(cannotPlay))), thread_(QStringLiteral("sounds"), worker_)
{}

SoundThread::~SoundThread() { end(); }

bool SoundThread::end(QDeadlineTimer deadline)
{
    if (Worker *worker = std::exchange(worker_, nullptr)) {
        worker->close();
        return thread_.end([worker] { worker->letGo(); }, deadline);
    }
    return thread_.end([] {}, deadline);
}

void SoundThread::play(const QUrl &file)
{
    if (worker_)
        worker_->ask(file);
}

void SoundThread::stop()
{
    if (worker_)
        worker_->ask(std::nullopt);
}

}  // namespace zorbatel
