#pragma once

// UnboundedChannel: a first-in, first-out queue between threads that never makes its producer
// wait. The sliding-window engine takes its audio buffers through one and hands its window updates
// out through another. Either end may close it: values sent afterwards are dropped (send() says
// so), and the receiver still gets what was queued before the close, then the end. Nothing bounds
// it, so a slow receiver makes it grow.
//
// Thread-safe: any number of senders and receivers on any threads; receive() blocks until a value
// or the end is there.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace korvane::speech {

template <typename T>
class UnboundedChannel {
public:
    // False when the channel was closed and the value dropped.
    bool send(T value) {
        {
            std::lock_guard lock(mutex_);
            if (closed_)
                return false;
            values_.push_back(std::move(value));
        }
        changed_.notify_one();
        return true;
    }

    // The oldest queued value, waiting for one; none once the channel is closed and drained.
    std::optional<T> receive() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !values_.empty() || closed_; });
        return popLocked();
    }

    // The oldest queued value when there is one now, without waiting.
    std::optional<T> tryReceive() {
        std::lock_guard lock(mutex_);
        return popLocked();
    }

    // Later sends are dropped; a waiting receiver wakes. Closing twice changes nothing.
    void close() {
        {
            std::lock_guard lock(mutex_);
            closed_ = true;
        }
        changed_.notify_all();
    }

    bool isClosed() const {
        std::lock_guard lock(mutex_);
        return closed_;
    }

    std::size_t queuedCount() const {
        std::lock_guard lock(mutex_);
        return values_.size();
    }

private:
    std::optional<T> popLocked() {
        if (values_.empty())
            return std::nullopt;
        std::optional<T> value(std::move(values_.front()));
        values_.pop_front();
        return value;
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<T> values_;
    bool closed_ = false;
};

}  // namespace korvane::speech
