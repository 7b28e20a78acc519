#pragma once

// UserActivitySim: the user's input for tests: the test sets how long the user has been idle,
// whether the screen saver shows and whether input can be posted; posted pointer moves are
// counted and, like real input, make the user idle for 0 seconds. One thread.

#include <optional>

#include "platform/input/user_activity.h"

namespace korvane::platform {

class UserActivitySim final : public UserActivity {
public:
    std::optional<double> secondsSinceInput() override { return idle; }
    bool screenSaverShowing() override { return screenSaver; }
    bool canPostInput() override { return inputAllowed; }
    void postPointerMove() override {
        ++pointerMoves;
        idle = 0;
    }

    std::optional<double> idle = 0;
    bool screenSaver = false;
    bool inputAllowed = true;
    int pointerMoves = 0;
};

}  // namespace korvane::platform
