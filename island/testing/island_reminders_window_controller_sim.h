#pragma once

// IslandRemindersWindowControllerSim: an IslandRemindersWindowController for tests. It records its
// calls, in order, in `calls`, keeps whether the window is up and has the keyboard and where it
// was last shown; `pressEscape` and `finish` play what the window does with the hooks the island
// set.

#include <optional>
#include <string>
#include <vector>

#include "island/pages/island_reminders_window_controller.h"

namespace korvane::testing {

class IslandRemindersWindowControllerSim final : public IslandRemindersWindowController {
public:
    void present(Rect frame, std::optional<double> fadeInAfter) override {
        calls.push_back(fadeInAfter ? "present after " + std::to_string(*fadeInAfter)
                                    : std::string("present at once"));
        shownAt = frame;
        presented = true;
    }
    void dismiss() override {
        calls.push_back("dismiss");
        presented = false;
        key = false;
    }
    bool isKey() const override { return key; }

    // Escape in the window: asks the handler and finishes as dismissed when it did not take it.
    void pressEscape() {
        if (escapeHandler && escapeHandler())
            return;
        finish(IslandRemindersFinish::dismissed);
    }
    // The window finishes by itself; dismissed, it has closed first.
    void finish(IslandRemindersFinish why) {
        if (why == IslandRemindersFinish::dismissed) {
            presented = false;
            key = false;
        }
        if (onFinish)
            onFinish(why);
    }
    bool isOpen() const override { return presented; }
    void makeKeyAndOrderFront() override {
        calls.push_back("makeKeyAndOrderFront");
        key = true;
    }

    std::uint32_t windowNumber() const override { return presented ? number : 0; }

    std::vector<std::string> calls;
    std::optional<Rect> shownAt;
    // The number the window has while it is up.
    std::uint32_t number = 0;
    bool presented = false;
    bool key = false;
};

}  // namespace korvane::testing
