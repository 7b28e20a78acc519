#include "core/cancellation.h"

#include <vector>

namespace korvane {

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
            std::lock_guard guard(state->mutex);
            state->callbacks.erase(id);
        }
    });
}

void CancellationSource::cancel() {
    std::vector<std::function<void()>> toRun;
    {
        std::lock_guard guard(state_->mutex);
        if (state_->cancelled.exchange(true, std::memory_order_acq_rel)) return;
        for (auto& [id, callback] : state_->callbacks) toRun.push_back(std::move(callback));
        state_->callbacks.clear();
    }
    for (auto& callback : toRun) callback();
}

}  // namespace korvane
