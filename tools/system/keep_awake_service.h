#pragma once

// KeepAwakeService: the one keep-awake service, which holds a power assertion so that the
// computer does not sleep, for a chosen time or until stopped, and can also keep the user shown
// as active. The system-services subsystem provides the implementation; callers take the service
// by reference, so tests use the sim in testing/.
//
// Main thread.

#include <optional>

#include "core/observable.h"
#include "tools/system/keep_awake_duration.h"

namespace korvane {

class KeepAwakeService {
public:
    virtual ~KeepAwakeService() = default;

    // The running session; none while the computer may sleep.
    Observable<std::optional<KeepAwakeSession>> session;
    // Whether the user wants to be shown as active while kept awake; after a change, update()
    // re-applies keep-awake.
    Observable<bool> staysActive{false};
    // True only while the computer is kept awake, `staysActive` is on and showing as active is
    // allowed (it needs the accessibility permission).
    Observable<bool> keepsActive{false};

    bool isActive() const { return session.get().has_value(); }

    // Takes the power assertion (reason "Keep Awake") and starts a session of `duration`; false,
    // with nothing running, when the assertion is refused.
    virtual bool start(KeepAwakeDuration duration) = 0;
    // Ends the session and releases the power assertion.
    virtual void stop() = 0;
    // Re-applies keep-awake after `staysActive` changed.
    virtual void update() = 0;
};

}  // namespace korvane
