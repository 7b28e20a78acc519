#pragma once

// IslandRemindersWindowController: the one Reminders window, which floats beside the island's open
// Reminders page. The island presents and dismisses it as the page shows and goes, and hands it
// the floating layer it reports its cut-out to, what the page shows (asked each time the window
// is built), what to do when the window finishes, and the Escape handler it asks before it
// closes. The window side provides the implementation; callers
// take the controller by reference, so tests use the sim in testing/.
//
// Main thread: the callbacks run there.

#include <cstdint>
#include <functional>
#include <optional>

#include "core/geometry.h"
#include "island/pages/island_reminders_workspace.h"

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
    // The page's service, state, settings and actions; none: the window stays closed.
    std::function<std::optional<IslandRemindersWorkspace>()> workspace;
    std::function<void(IslandRemindersFinish)> onFinish;
    // Asked on Escape; true when it handled the key (the window then stays).
    std::function<bool()> escapeHandler;

    // How long a window shown with a delay takes to fade in once the delay is over.
    static constexpr double kFadeSeconds = 0.15;

    // Shows the window as a child of the island panel at `frame` (global points, y up), building
    // it when it is not up over that panel. A window built now stays transparent for
    // `fadeInAfter` seconds and then fades in over kFadeSeconds; without a delay it shows whole
    // at once. A window already up over the panel only follows `frame`.
    virtual void present(Rect frame, std::optional<double> fadeInAfter) = 0;
    // Closes the window: drops its subscriptions, detaches it from the island panel, takes it off
    // screen and releases its content. Nothing when it is not up.
    virtual void dismiss() = 0;
    // Whether the window has the keyboard.
    virtual bool isKey() const = 0;
    // The window is up beside the island.
    virtual bool isOpen() const = 0;
    // Makes the open window the key window, in front of the others.
    virtual void makeKeyAndOrderFront() = 0;
    // The desktop's number of the open window, which the program's own screenshots and
    // recordings leave out; 0 while none is up.
    virtual std::uint32_t windowNumber() const = 0;
};

}  // namespace korvane
