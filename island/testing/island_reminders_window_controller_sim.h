#pragma once

// IslandRemindersWindowControllerSim: an IslandRemindersWindowController for tests; `pressEscape`
// and `finish` play what the window does with the hooks the island set.

#include "island/island_reminders_window_controller.h"

namespace korvane::testing {

class IslandRemindersWindowControllerSim final : public IslandRemindersWindowController {
public:
    // Escape in the window: asks the handler and finishes as dismissed when it did not take it.
    void pressEscape() {
        if (escapeHandler && escapeHandler())
            return;
        finish(IslandRemindersFinish::dismissed);
    }
    void finish(IslandRemindersFinish why) {
        if (onFinish)
            onFinish(why);
    }
};

}  // namespace korvane::testing
