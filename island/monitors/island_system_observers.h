#pragma once

// IslandSystemObservers: the island's watch on the desktop's system events, registered once by
// the controller's set-up. The display change, workspace switch, wake and session observers come
// first, then the screen-unlock watcher; the menu observer comes last, after the lock-screen
// widgets have started. A workspace switch runs its reaction and then asks for the waiting
// meeting alerts to be delivered; wake, the session becoming active and unlocking only ask for
// that (an alert held back while the screen was locked, asleep or away shows once it is back).
// Each registration happens once; the observers live as long as this object. Main thread.

#include <functional>
#include <memory>
#include <vector>

#include "core/observable.h"
#include "core/scheduling/scheduler.h"
#include "island/monitors/island_system_reactions.h"
#include "island/monitors/screen_unlock_watcher.h"

namespace korvane {

namespace platform {
class SystemEvents;
}

class IslandSystemObservers {
public:
    // `reactions` (the island's, IslandReactions) outlives the observers.
    IslandSystemObservers(platform::SystemEvents& events, Scheduler& mainQueue,
                          IslandSystemReactions& reactions);

    // The four workspace observers, then the unlock watcher.
    void registerObservers();
    // The menu observer.
    void registerMenuTracking();

    // Observers registered so far, the unlock watcher not counted.
    std::size_t observerCount() const { return observers_.size(); }
    bool hasUnlockWatcher() const { return unlockWatcher_ != nullptr; }

private:
    platform::SystemEvents& events_;
    Scheduler& mainQueue_;
    IslandSystemReactions& reactions_;
    std::vector<Subscription> observers_;
    std::unique_ptr<ScreenUnlockWatcher> unlockWatcher_;
    bool menuRegistered_ = false;
};

}  // namespace korvane
