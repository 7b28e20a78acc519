#pragma once

// What a user sees of a program on a test's own desktop, read the way assistive tools and window
// managers read it: the top-level windows an X server shows, the screen position of an object
// through the accessibility bus, and a click through XTest. Apart from the tests that use it so
// that Xlib's and GLib's macros never meet Qt's headers. Test code only.

#include <optional>
#include <string>
#include <vector>

namespace korvane::app::testing {

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// The titles (_NET_WM_NAME) of the top-level windows the X server `display` shows now.
std::vector<std::string> shownWindowTitles(const std::string& display);

// The centre, in screen coordinates, of the first object named `name` in the accessibility tree
// of the application named `application`; none while there is no such object.
std::optional<ScreenPoint> accessibleCentre(const std::string& application,
                                            const std::string& name);

// A left click at `point` on the X server `display`.
void clickAt(const std::string& display, ScreenPoint point);

}  // namespace korvane::app::testing
