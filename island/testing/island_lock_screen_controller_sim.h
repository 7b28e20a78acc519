#pragma once

// IslandLockScreenControllerSim: an IslandLockScreenController for tests that stores the
// callbacks as the real one does and counts starts.

#include <utility>

#include "island/pages/island_lock_screen_controller.h"

namespace korvane::testing {

class IslandLockScreenControllerSim final : public IslandLockScreenController {
public:
    void start(MakeContext context, OpenPage page) override {
        ++starts;
        makeContext = std::move(context);
        openPage = std::move(page);
    }

    int starts = 0;
};

}  // namespace korvane::testing
