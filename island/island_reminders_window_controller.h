#pragma once

// IslandRemindersWindowController: the one Reminders window, which floats beside the island. The
// island hands it the floating layer it reports its cut-out to, what to do when the window
// finishes, and the Escape handler it asks before it closes. The window side provides the
// implementation; callers take the controller by reference, so tests use the sim in testing/.
//
// Main thread: the callbacks run there.

#include <functional>

namespace korvane {

class IslandFloatingLayer;

// Why the Reminders window finished.
enum class IslandRemindersFinish {
    dismissed,  // Escape that no handler took; the window has closed
    focusLost,  // the window stopped taking the keyboard; it stays open
};

class IslandRemindersWindowController {
public:
    virtual ~IslandRemindersWindowController() = default;

    IslandFloatingLayer* floating = nullptr;
    std::function<void(IslandRemindersFinish)> onFinish;
    // Asked on Escape; true when it handled the key (the window then stays).
    std::function<bool()> escapeHandler;
};

}  // namespace korvane
