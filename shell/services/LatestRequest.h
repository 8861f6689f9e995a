#pragma once

#include <mutex>
#include <optional>
#include <utility>

namespace zorbatel {

// The one request a service thread is still to serve, left by the windows'
// thread: a newer one takes the place of one not yet taken.
template <typename Request> class LatestRequest {
public:
    // True when no request was waiting: the service thread must be woken.
    bool put(Request request)
    {
        const std::lock_guard lock(mutex_);
        const bool idle = !next_;
        next_ = std::move(request);
        return idle;
    }

    // Only after a `put` that woke the taker.
    Request take()
    {
        const std::lock_guard lock(mutex_);
        Request request = std::move(*next_);
        next_.reset();
        return request;
    }

private:
    std::mutex mutex_;
    std::optional<Request> next_;
};

}  // namespace zorbatel
