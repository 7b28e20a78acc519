#pragma once

// ScreenLockSim: a screen lock that answers `locks` (true unless a test says otherwise), at once,
// and counts the locks it made. Deterministic.

#include "platform/display/screen_lock.h"

namespace korvane::platform {

class ScreenLockSim final : public ScreenLock {
public:
    void lockScreenNow(std::function<void(bool locked)> done) override {
        if (locks)
            ++locked;
        done(locks);
    }

    bool locks = true;
    int locked = 0;
};

}  // namespace korvane::platform
