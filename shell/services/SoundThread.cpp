#include "SoundThread.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>

namespace zorbatel {

namespace {

using Clock = std::chrono::steady_clock;

// Ending the program waits this long at most for the audio system to let go.
constexpr std::chrono::milliseconds EndingWait{1000};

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
        bool idle = false;
        {
            const std::lock_guard lock(mutex_);
            idle = !next_;
            next_ = Request{std::move(file), Clock::now()};
        }
        if (idle)
            QMetaObject::invokeMethod(
                this, [this] { serve(); }, Qt::QueuedConnection);
    }

    // No sound after this. The player goes on its own thread while its event
    // loop still runs, as what it leaves to be deleted later needs the loop;
    // then the thread ends.
    void close()
    {
        closed_ = true;
        reply_->wanted = false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                player_.reset();
                thread()->quit();
            },
            Qt::QueuedConnection);
    }

private:
    void serve()
    {
        if (!madePlayer_ && !closed_) {
            madePlayer_ = true;
            player_ = makePlayer_([reply = reply_] { cannotPlay(reply); });
        }
        Request request;
        {
            const std::lock_guard lock(mutex_);
            request = std::move(*next_);
            next_.reset();
        }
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
    std::mutex mutex_;
    std::optional<Request> next_;
    std::atomic<bool> closed_ = false;
    bool madePlayer_ = false;
    std::unique_ptr<SoundPlayer> player_;
};

SoundThread::SoundThread(MakePlayer makePlayer, std::function<void()> cannotPlay)
    : thread_(new QThread), worker_(new Worker(std::move(makePlayer), std::move(cannotPlay)))
{
    thread_->setObjectName(QStringLiteral("sounds"));
    worker_->moveToThread(thread_);
    QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
}

SoundThread::~SoundThread() { end(); }

bool SoundThread::end()
{
    if (!thread_)
        return !stuck_;
    worker_->close();
    if (thread_->wait(QDeadlineTimer(EndingWait))) {
        delete thread_;
    } else {
        // Rather than pulled away from under the audio system, the thread
        // cleans up after itself if it ever ends.
        QObject::connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
        stuck_ = true;
    }
    thread_ = nullptr;
    worker_ = nullptr;
    return !stuck_;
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
