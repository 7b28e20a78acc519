#pragma once

// ScreenLockWatcher: follows the screen lock of the program's login session through the desktop's
// system events: `changed` hears true when the screen is locked (logind's Lock, or its LockedHint
// turning true) and false when it is unlocked (logind's Unlock, or the screen saver ending). The
// session's state answers whether the screen is locked now (false while it is not known) and
// whether the session is the one on the console (true while it is not known). The observation
// lasts as long as the watcher. Main thread; `changed` runs there.

#include <functional>
#include <vector>

#include "core/observable.h"

namespace korvane {

namespace platform {
class SystemEvents;
}

class ScreenLockWatcher {
public:
    ScreenLockWatcher(platform::SystemEvents& events, std::function<void(bool locked)> changed);

    bool isLocked() const;
    bool isOnConsole() const;

private:
    platform::SystemEvents& events_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace korvane
