#pragma once

// LockScreenSpace: the desktop's layer above the lock screen, where a window of the program may
// stand while the screen is locked. add() moves a window (by its native identifier) into that
// layer, making the layer first when there is none yet; tearDown() hides and drops the layer.
// A desktop without such a layer answers false from add(), after saying why in its log.
//
// Main thread only.

#include <cstdint>

namespace korvane::platform {

class LockScreenSpace {
public:
    virtual ~LockScreenSpace() = default;

    // True when `window` now stands above the lock screen; false (logged) when it cannot.
    virtual bool add(std::uint64_t window) = 0;
    // Hides and drops the layer made by add(); nothing when there is none.
    virtual void tearDown() = 0;
};

}  // namespace korvane::platform
