#pragma once

// KeepAwakePower: holds this computer awake: while held, neither the display blanks nor the
// system sleeps for want of input. hold() is idempotent: holding while held keeps the one hold.
// Main thread.

#include <string>

namespace korvane::platform {

class KeepAwakePower {
public:
    virtual ~KeepAwakePower() = default;

    // Takes the hold, naming `reason` to the desktop; true when the computer is held awake
    // (also when it already was), false (logged) when the desktop refused.
    virtual bool hold(const std::string& reason) = 0;
    // Lets the computer sleep again; nothing when nothing is held.
    virtual void release() = 0;
};

}  // namespace korvane::platform
