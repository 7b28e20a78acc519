#pragma once

// KeyboardLockServiceSim: a KeyboardLockService for tests. `lock` answers `lockAnswer` and, when
// true, publishes a session begun at `now`; the test presses keys and holds Escape as a user
// would. Records every call.

#include <utility>
#include <vector>

#include "tools/system/keyboard_lock_service.h"

namespace korvane::testing {

class KeyboardLockServiceSim final : public KeyboardLockService {
public:
    bool lock(KeyboardLockDuration duration, bool cleansScreen) override {
        locks.emplace_back(duration, cleansScreen);
        if (!lockAnswer) {
            unlock();
            return false;
        }
        session.set(keyboardLockSession(duration, cleansScreen, now));
        return true;
    }
    void unlock() override {
        ++unlocks;
        session.set(std::nullopt);
        escapeHeldSince.set(std::nullopt);
    }

    // A key the lock swallows.
    void pressKey() { keyPresses.assign(keyPresses.get() + 1); }
    void holdEscape(WallTime since) { escapeHeldSince.set(since); }
    // Escape comes up before the hold completes.
    void releaseEscape() { escapeHeldSince.set(std::nullopt); }

    std::vector<std::pair<KeyboardLockDuration, bool>> locks;
    int unlocks = 0;
    bool lockAnswer = true;
    WallTime now{};
};

}  // namespace korvane::testing
