#include "tools/system/screen_lock_watcher.h"

#include <memory>
#include <utility>

#include "platform/system/system_events.h"

namespace korvane {

ScreenLockWatcher::ScreenLockWatcher(platform::SystemEvents& events,
                                     std::function<void(bool locked)> changed)
    : events_(events) {
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(changed));
    subscriptions_.push_back(
        events_.observe(platform::SystemEvent::screenLocked, [shared] { (*shared)(true); }));
    subscriptions_.push_back(
        events_.observe(platform::SystemEvent::screenUnlocked, [shared] { (*shared)(false); }));
}

bool ScreenLockWatcher::isLocked() const {
    const auto state = events_.loginSessionState();
    return state && state->locked;
}

bool ScreenLockWatcher::isOnConsole() const {
    const auto state = events_.loginSessionState();
    return !state || state->active;
}

}  // namespace korvane
