#include "core/scheduling/cancellation.h"

#include <utility>

namespace korvane {

namespace {

// A value of each thread's own, to tell the thread that runs a callback.
const void* thisThread() {
    static thread_local const char marker = 0;
    return &marker;
}

}  // namespace

Subscription CancellationToken::onCancel(std::function<void()> callback) const {
    if (!state_) return {};
    std::unique_lock lock(state_->mutex);
    if (state_->cancelled.load(std::memory_order_acquire)) {
        lock.unlock();
        callback();
        return {};
    }
    const auto id = state_->nextId++;
    state_->callbacks.emplace(id, std::move(callback));
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
        if (auto state = weak.lock()) {
            std::unique_lock lock(state->mutex);
            if (state->callbacks.erase(id) > 0)
                return;
            // Taken by a cancel on another thread: wait until it has run. From inside the
            // callback itself there is nothing to wait for.
            state->ran.wait(lock, [&] {
                return state->running != id || state->runningOn == thisThread();
            });
        }
    });
}

void CancellationSource::cancel() {
    // The state stays alive while its callbacks run, whoever drops the source meanwhile.
    const std::shared_ptr<CancellationToken::State> state = state_;
    std::unique_lock lock(state->mutex);
    if (state->cancelled.exchange(true, std::memory_order_acq_rel)) return;
    // One callback at a time, each taken out of the list as it starts, so that ending a
    // subscription knows whether its callback is still to come, running, or done.
    while (!state->callbacks.empty()) {
        auto first = state->callbacks.begin();
        const std::size_t id = first->first;
        std::function<void()> callback = std::move(first->second);
        state->callbacks.erase(first);
        state->running = id;
        state->runningOn = thisThread();
        lock.unlock();
        callback();
        // What the callback holds goes before its subscription may end.
        callback = nullptr;
        lock.lock();
        state->running.reset();
        state->ran.notify_all();
    }
}

}  // namespace korvane
