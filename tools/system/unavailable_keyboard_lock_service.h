#pragma once

// UnavailableKeyboardLockService: the program's keyboard lock until it grabs the keyboard on this
// desktop: locking fails and the keyboard is never locked. It records nothing. Main thread.

#include "tools/system/keyboard_lock_service.h"

namespace korvane {

class UnavailableKeyboardLockService final : public KeyboardLockService {
public:
    bool lock(KeyboardLockDuration, bool) override { return false; }
    void unlock() override {}
};

}  // namespace korvane
