#pragma once

// SystemEvents: the desktop's notices that the island reacts to, each a plain "it happened":
// the displays changed (added, removed, moved, resized, or their free area changed), the user
// switched to another workspace, the displays woke from sleep, the user's session became the
// active one again, the screen was unlocked, and a menu of the program's own opened; and the
// other way, the computer is about to sleep, the screen saver started (the screens blank or
// lock) and the session stopped being the active one; and the window manager made another
// window the active one (of another application, or none: the program's own island never
// becomes active); and the screen was locked.
// Handlers run on the main thread after the event, one call per event. Beside the events, the
// login session's current state: whether its screen is locked and whether it is the active
// session of its seat (the one on the console).
//
// Main thread only. An adapter without a source for an event (no X server, no system bus) never
// reports it and says so in its log once; observing still succeeds.

#include <functional>
#include <optional>

#include "core/observable.h"

namespace korvane::platform {

enum class SystemEvent {
    screenParametersChanged,
    activeSpaceChanged,
    screensDidWake,
    sessionDidBecomeActive,
    screenUnlocked,
    menuDidBeginTracking,
    willSleep,
    screensDidSleep,
    sessionDidResignActive,
    windowDidActivate,
    screenLocked,
};

struct LoginSessionState {
    bool locked = false;
    bool active = true;
    bool operator==(const LoginSessionState&) const = default;
};

class SystemEvents {
public:
    virtual ~SystemEvents() = default;

    // Calls `handler` each time `event` happens, until the subscription ends.
    virtual Subscription observe(SystemEvent event, std::function<void()> handler) = 0;
    // The program's login session as last heard; none while it is not known (no session
    // manager, or its answer has not come yet).
    virtual std::optional<LoginSessionState> loginSessionState() const = 0;
    // The user is away from the session: it is known to be locked or not in front.
    bool sessionAway() const {
        const auto session = loginSessionState();
        return session && (session->locked || !session->active);
    }
};

}  // namespace korvane::platform
