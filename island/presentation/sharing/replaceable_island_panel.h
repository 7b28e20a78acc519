#pragma once

// ReplaceableIslandPanel: the island's window as the screen-sharing marks work on it: the window
// on show, a freshly built one in its place with another sharing type, and forgetting it so that
// the next showing builds one. IslandPanel implements it. Main thread.

namespace korvane {

namespace platform {
enum class WindowSharingType;
class IslandPanelWindow;
}  // namespace platform

class ReplaceableIslandPanel {
public:
    virtual ~ReplaceableIslandPanel() = default;

    // The island's window; null while there is none.
    virtual platform::IslandPanelWindow* window() const = 0;
    // Builds a fresh window with that sharing type in place of the one on show, at its frame and
    // input area, ordered front; the old window goes on the next turn.
    virtual void replace(platform::WindowSharingType type) = 0;
    // Forgets the window, so that the next showing builds a fresh one.
    virtual void release() = 0;
};

}  // namespace korvane
