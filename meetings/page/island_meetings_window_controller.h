#pragma once

// IslandMeetingsWindowController: the window that shows the Meetings workspace, either laid over
// the island's open Meetings page (`island`) or on its own near the top of the screen under the
// pointer (`standalone`, while the island is not running). The island keeps it in step with its
// own state, fills in its callbacks and its floating layer at set-up, and learns through
// `onFinish` when it closed by itself. The meetings subsystem provides the implementation; callers
// take it by reference, so tests use the sim in meetings/testing/.
//
// Main thread.

#include <functional>
#include <optional>

#include "core/geometry.h"

namespace korvane {

class IslandFloatingLayer;
struct IslandMeetingsWorkspace;

// How the island-placed window ended by itself: Escape with nothing left to close in the page,
// or the window lost the keyboard.
enum class IslandMeetingsFinish { dismissed, focusLost };

class IslandMeetingsWindowController {
public:
    enum class Placement { island, standalone };
    // Builds the window's content for a placement: the island's meetingsWorkspace().
    using WorkspaceMaker = std::function<IslandMeetingsWorkspace(Placement)>;

    virtual ~IslandMeetingsWindowController() = default;

    // Where the current window is shown; none while there is none.
    std::optional<Placement> placement;

    // Installed by the island.
    std::function<void(IslandMeetingsFinish)> onFinish;
    // Asked first when Escape reaches the window; true when it handled the key.
    std::function<bool()> escapeHandler;
    // Run every time a window is dismissed.
    std::function<void()> onHide;
    // The island's layer of pop-outs beside it, which the island-placed content is clipped
    // around; not owned.
    IslandFloatingLayer* floating = nullptr;

    // Shows the workspace `island` makes over the island's Meetings page at `frame` (global
    // points, y up), as a child of the island panel; with `makeKey` it takes the keyboard; it
    // fades in after `fadeDelay` seconds, or at once with `immediately`.
    virtual void showInIsland(const WorkspaceMaker& island, Rect frame, bool makeKey,
                              double fadeDelay, bool immediately) = 0;
    // Brings the standalone window forward when it exists; otherwise dismisses an island-placed
    // window and opens a standalone one with the workspace `island` makes.
    virtual void showStandalone(const WorkspaceMaker& island) = 0;
    // Closes the current window, whatever its placement: drops its subscriptions, runs `onHide`,
    // detaches it from the island panel, takes it off screen and releases its content.
    virtual void dismiss() = 0;
    // Whether the current window has the keyboard.
    virtual bool isKey() const = 0;
};

}  // namespace korvane
