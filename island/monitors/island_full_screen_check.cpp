#include "island/monitors/island_full_screen_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/screens.h"
#include "platform/windows/desktop_windows.h"

namespace korvane {

IslandFullScreenCheck::IslandFullScreenCheck(platform::DesktopWindows& windows,
                                             platform::Screens& screens)
    : windows_(windows), screens_(screens) {}

bool IslandFullScreenCheck::isFullScreen(const IslandDisplay& display) {
    const std::optional<platform::FocusedWindow> focused = windows_.focusedWindow();
    if (!focused || !focused->isFullScreen)
        return false;
    if (!focused->frame)
        return true;
    const platform::ScreenRect frame = *focused->frame;
    // The window list only confirms the focused window; a list that cannot be read leaves the
    // decision to the display test.
    if (const auto list = windows_.onScreenWindows()) {
        const bool listed = std::ranges::any_of(*list, [&](const platform::ListedWindow& entry) {
            return isSameWindow(entry, frame, focused->processId);
        });
        if (!listed)
            return false;
    }
    const std::vector<platform::Screen> screens = screens_.screens();
    if (screens.empty())
        return true;
    const Point centre = islandPoint({frame.x + frame.width / 2.0, frame.y + frame.height / 2.0},
                                     screens.front().frame);
    return display.frame.contains(centre);
}

bool IslandFullScreenCheck::allowsAppearance(const std::optional<IslandDisplay>& display,
                                             bool showOverFullScreen) {
    return display && (showOverFullScreen || !isFullScreen(*display));
}

bool isSameWindow(const platform::ListedWindow& entry, const platform::ScreenRect& frame,
                  int processId) {
    const auto near = [](int a, int b) { return std::abs(a - b) < 2; };
    return entry.ownerProcessId == processId && near(entry.bounds.x, frame.x) &&
           near(entry.bounds.y, frame.y) && near(entry.bounds.width, frame.width) &&
           near(entry.bounds.height, frame.height);
}

}  // namespace korvane
