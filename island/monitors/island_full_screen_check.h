#pragma once

// IslandFullScreenCheck: whether the application in front shows a full-screen window on an island
// display, and the rule every appearance the island starts by itself follows: it goes ahead only
// on a display, and only while the user lets the island show over full-screen windows or no
// full-screen window is there.
//
// The check asks the desktop every time (never on a timer): the focused window must say it is
// full screen; a full-screen window whose frame cannot be read counts on every display; when the
// window list can be read, the window must be found in it; then the display must hold the
// window's centre. No display at all counts as full screen. Main thread.

#include <optional>

#include "island/presentation/island_display.h"

namespace korvane {

namespace platform {
class DesktopWindows;
class Screens;
struct ListedWindow;
}  // namespace platform

class IslandFullScreenCheck {
public:
    IslandFullScreenCheck(platform::DesktopWindows& windows, platform::Screens& screens);

    bool isFullScreen(const IslandDisplay& display);

    // The full-screen rule for an appearance on `display` (none: no display to show on).
    bool allowsAppearance(const std::optional<IslandDisplay>& display, bool showOverFullScreen);

private:
    platform::DesktopWindows& windows_;
    platform::Screens& screens_;
};

// Whether a window-list entry is the focused window of process `processId` with `frame`: the same
// owner, and each of x, y, width and height less than 2 apart.
bool isSameWindow(const platform::ListedWindow& entry, const platform::ScreenRect& frame,
                  int processId);

}  // namespace korvane
