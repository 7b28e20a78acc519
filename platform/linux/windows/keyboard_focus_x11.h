#pragma once

// Gives a shown window of the program the keyboard focus at once. Qt's own request carries the
// time of the last event Qt saw, and the X server refuses a request older than the desktop's last
// change of focus: a window that asks for the keyboard on a shortcut read beside Qt's windows,
// after another window was focused, would never get it. This request says "now", which the
// server grants; it follows the window's mapping on Qt's own connection, so an override-redirect
// window is viewable by then. Needs Qt on X11; main thread.

class QWindow;

namespace korvane::platform {

void giveKeyboardFocusNow(QWindow& window);

}  // namespace korvane::platform
