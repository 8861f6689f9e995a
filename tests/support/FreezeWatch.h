#pragma once

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zorbatel::testing {

// Ends the test run with a message when a step on the windows' thread does
// not return in time: a frozen window would otherwise hold the test until
// its time-out, with no word of where it stopped.
class FreezeWatch {
public:
    explicit FreezeWatch(std::chrono::milliseconds limit) : limit_(limit), watcher_([this] { watch(); }) {}
    ~FreezeWatch()
    {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        changed_.notify_all();
        watcher_.join();
    }
    FreezeWatch(const FreezeWatch &) = delete;
    FreezeWatch &operator=(const FreezeWatch &) = delete;

    template <typename Step> void step(const char *what, Step &&step)
    {
        set(what);
        step();
        set(nullptr);
    }

private:
    void set(const char *what)
    {
        {
            const std::lock_guard lock(mutex_);
            what_ = what;
            ++steps_;
        }
        changed_.notify_all();
    }

    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!ending_) {
            if (!what_) {
                changed_.wait(lock);
                continue;
            }
            const auto step = steps_;
            if (!changed_.wait_for(lock, limit_, [&] { return ending_ || steps_ != step; }))
                qFatal("The window froze: %s did not return within %lld ms", what_, qlonglong(limit_.count()));
        }
    }

    const std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    const char *what_ = nullptr;
    unsigned steps_ = 0;
    bool ending_ = false;
    std::thread watcher_;
};

}  // namespace zorbatel::testing
