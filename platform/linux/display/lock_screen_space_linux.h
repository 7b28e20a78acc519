#pragma once

// LockScreenSpaceLinux: X11 has no layer above the lock screen: a screen locker grabs the
// keyboard and pointer and covers the screens with its own window, and no other client's window
// may stand over it. add() therefore answers false and logs, once per run, that widgets over the
// lock screen are not available; tearDown() has nothing to drop. Main thread.

#include "platform/display/lock_screen_space.h"

namespace korvane::platform {

class LockScreenSpaceLinux final : public LockScreenSpace {
public:
    bool add(std::uint64_t window) override;
    void tearDown() override {}

private:
    bool told_ = false;
};

}  // namespace korvane::platform
