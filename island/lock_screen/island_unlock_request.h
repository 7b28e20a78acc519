#pragma once

// IslandUnlockRequest: an action a widget over the lock screen asked for that needs the unlocked
// desktop, kept until the user unlocks: it runs then when it was asked for at most 60 seconds
// before (exactly 60 still counts), and never later; a newer request replaces it. Times are
// monotonic, so a wall clock set back never makes an old request fresh. Plain value; main thread.

#include <functional>
#include <optional>
#include <utility>

#include "core/time/clock.h"

namespace korvane {

struct IslandUnlockRequest {
    static constexpr Duration kFreshFor = std::chrono::seconds(60);

    std::function<void()> action;
    std::optional<MonotonicTime> askedAt;

    bool empty() const { return !action; }

    // The action when it is still fresh at `now`; the request is empty afterwards in every case.
    std::function<void()> take(MonotonicTime now) {
        std::function<void()> taken;
        if (action && askedAt && now >= *askedAt && now - *askedAt <= kFreshFor)
            taken = std::move(action);
        action = nullptr;
        askedAt.reset();
        return taken;
    }
};

}  // namespace korvane
