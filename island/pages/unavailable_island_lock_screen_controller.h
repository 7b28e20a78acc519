#pragma once

// UnavailableIslandLockScreenController: widgets above the lock screen, which this desktop does not
// offer: starting keeps nothing. It records nothing. Main thread.

#include "island/pages/island_lock_screen_controller.h"

namespace korvane {

class UnavailableIslandLockScreenController final : public IslandLockScreenController {
public:
    void start(MakeContext, OpenPage) override {}
};

}  // namespace korvane
