#pragma once

// Asks the window manager to keep one of the program's managed windows above ordinary windows
// and on every desktop: _NET_WM_STATE_STICKY and _NET_WM_STATE_ABOVE, and _NET_WM_DESKTOP of all
// desktops for window managers without the sticky state (openbox among them). The property is
// written for a window manager that reads it as it manages the window; the requests go to the
// root window for one that already manages it. Needs Qt on X11 and a shown window; main thread.

class QWindow;

namespace korvane::platform {

void askToKeepAboveOnEveryDesktop(QWindow& window);

// Asks the window manager to keep a shown managed window above ordinary windows or to let it
// back among them (_NET_WM_STATE_ABOVE), leaving the window's Qt flags as they are: Qt makes a
// window whose stays-on-top flag changed anew as it next shows, a new X window that opened
// without the state it was made with and under the window that had the keyboard.
void askToKeepAbove(QWindow& window, bool above);

}  // namespace korvane::platform
