#pragma once

// leaveForPreviousWindow: steps out of the program's way so that the user's own window gets the
// keyboard again: the program's windows that take the focus (the settings window, the first-run
// window, sheets) are hidden, and the window that stood in front of them, the frontmost window of
// another program, is asked to take the focus (the task bar's way, _NET_ACTIVE_WINDOW). The
// island, its panels and the tray icon stay. Without another program's window only the hiding
// happens. Main thread.

namespace korvane::platform {
class DesktopWindows;
}

namespace korvane::app {

void leaveForPreviousWindow(platform::DesktopWindows& desktop);

}  // namespace korvane::app
