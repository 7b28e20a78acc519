#pragma once

// Cooperative cancellation. A CancellationSource hands out tokens; work checks
// `token.cancelled()` at its own safe points or registers a callback to stop a blocking call.
// Tokens are cheap to copy and safe to use from any thread.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "core/observable.h"

namespace korvane {

class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken() = default;

    bool cancelled() const { return state_ && state_->cancelled.load(std::memory_order_acquire); }

    // Runs `callback` once when cancellation is requested (at once if it already was), on the
    // thread that cancels. Keep the returned subscription for as long as the callback may run:
    // ending it while another thread runs the callback waits for the callback to return, so
    // what the callback uses may go right after.
    Subscription onCancel(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    struct State {
        std::atomic<bool> cancelled{false};
        std::mutex mutex;
        std::map<std::size_t, std::function<void()>> callbacks;
        std::size_t nextId = 0;
        // The callback the cancelling thread runs at this moment, and that thread (a marker of
        // its own).
        std::optional<std::size_t> running;
        const void* runningOn = nullptr;
        std::condition_variable ran;
    };
    explicit CancellationToken(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

class CancellationSource {
public:
    CancellationSource() : state_(std::make_shared<CancellationToken::State>()) {}

    CancellationToken token() const { return CancellationToken(state_); }
    void cancel();
    bool cancelled() const { return state_->cancelled.load(std::memory_order_acquire); }

private:
    std::shared_ptr<CancellationToken::State> state_;
};

}  // namespace korvane
