#pragma once

// ScreenLock: locks the user's screen at once, as the island's Lock Screen tool does. The answer
// says whether the desktop locked it.
//
// Main thread only: `done` runs there exactly once, unless the lock is destroyed first.

#include <functional>

namespace korvane::platform {

class ScreenLock {
public:
    virtual ~ScreenLock() = default;

    virtual void lockScreenNow(std::function<void(bool locked)> done) = 0;
};

}  // namespace korvane::platform
