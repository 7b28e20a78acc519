// The desktop's bell: the X server's bell at the keyboard's base volume, on a connection of its
// own that lasts the one ring.

#include <X11/Xlib.h>

#include "platform/linux/workspace_posix.h"

namespace korvane::platform {

void WorkspacePosix::beep() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    XBell(display, 0);
    XFlush(display);
    XCloseDisplay(display);
}

}  // namespace korvane::platform
