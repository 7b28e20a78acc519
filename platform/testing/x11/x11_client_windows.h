#pragma once

// The top-level windows of the X display named by DISPLAY as the window manager lists them
// (_NET_CLIENT_LIST, each by its _NET_WM_NAME), and a window closed as a user closes it through a
// task bar: the window manager's close (_NET_CLOSE_WINDOW, source 2), which asks the application
// to close it. Xlib stays in the source file; link platform_testing_x11. Test code only.

#include <chrono>
#include <string>

namespace korvane::platform::testing {

// Waits for a window titled `title` to be listed, asks the window manager to close it and waits
// until it is no longer listed; whether it went, all within `limit`.
bool closeClientWindowTitled(const std::string& title, std::chrono::milliseconds limit);

}  // namespace korvane::platform::testing
