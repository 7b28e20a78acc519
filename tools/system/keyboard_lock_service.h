#pragma once

// KeyboardLockService: the one keyboard lock, which swallows every key press for a chosen time or
// until the user holds Escape, optionally while the screen-cleaning panels show. The
// system-services subsystem provides the implementation; callers take the service by reference,
// so tests use the sim in testing/.
//
// Main thread.

#include <cstdint>
#include <optional>

#include "core/observable.h"
#include "tools/system/keyboard_lock_duration.h"

namespace korvane {

class KeyboardLockService {
public:
    virtual ~KeyboardLockService() = default;

    // The running lock; none while the keyboard is free.
    Observable<std::optional<KeyboardLockSession>> session;
    // Since when Escape is held down while the keyboard is locked (auto-repeats aside); none once
    // it comes up before the hold completes, and after unlock().
    Observable<std::optional<WallTime>> escapeHeldSince;
    // Announced once for every key press the lock swallows other than Escape and auto-repeats
    // (media keys included), synchronously in the main thread; the value counts them.
    Observable<std::uint64_t> keyPresses{0};

    bool isLocked() const { return session.get().has_value(); }

    // Blocks the keyboard (which needs the accessibility permission) and starts a lock of
    // `duration`; false, with the keyboard free, when the block cannot be installed.
    virtual bool lock(KeyboardLockDuration duration, bool cleansScreen) = 0;
    // Ends the lock: the end timer, the keyboard block, then the session and after it the Escape
    // hold go.
    virtual void unlock() = 0;
};

}  // namespace korvane
