#pragma once

// ScreenUnlockWatcher: runs its handler each time the user unlocks the screen, on the main queue
// after the turn that reported the unlock. It is made only with a handler (held for its whole
// life) and stops watching when destroyed; an unlock reported before that but not yet handled is
// dropped with it. Main thread.

#include <functional>
#include <memory>

#include "core/observable.h"
#include "core/scheduling/scheduler.h"

namespace korvane {

namespace platform {
class SystemEvents;
}

class ScreenUnlockWatcher {
public:
    ScreenUnlockWatcher(platform::SystemEvents& events, Scheduler& mainQueue,
                        std::function<void()> handler);
    ~ScreenUnlockWatcher();
    ScreenUnlockWatcher(const ScreenUnlockWatcher&) = delete;
    ScreenUnlockWatcher& operator=(const ScreenUnlockWatcher&) = delete;

private:
    std::shared_ptr<std::function<void()>> handler_;
    Subscription unlocks_;
};

}  // namespace korvane
