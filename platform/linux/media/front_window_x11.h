#pragma once

// The front window of another program as the window manager lists it, and its pixels.
// _NET_CLIENT_LIST_STACKING gives the clients bottom to top (without a window manager, the root's
// children that are not override-redirect stand in); a client qualifies when it is shown, of the
// normal or dialog type, not hidden, not of this process (_NET_WM_PID; none stays) and, with its
// frame (_NET_FRAME_EXTENTS), at least ScreenGrabber::kSmallestWindowSide desktop units wide and
// high. The topmost one of the active window's process wins, else the topmost. Its pixels come
// from the compositor's copy of its frame window (XComposite) when a compositing manager owns
// _NET_WM_CM_S<screen>, so what covers it does not show and a 32-bit window keeps its alpha;
// otherwise from the screen, with this program's windows hidden for the moment.
// Include after Qt headers; main thread.

#include <X11/Xlib.h>

#include <functional>
#include <optional>

#include "platform/display/screen_grabber.h"

namespace korvane::platform {

struct FrontWindowX11 {
    Window client = 0;
    Window topLevel = 0;  // the child of the root holding it: the window manager's frame
    ScreenRect frame{};   // the client with its frame, in root coordinates
    double scale = 1;     // pixels per desktop unit where its centre is
};

// `scaleAt` gives the pixels per desktop unit of the display showing a point.
std::optional<FrontWindowX11> findFrontWindowX11(Display* display,
                                                 const std::function<double(ScreenPoint)>& scaleAt);

// The window's pixels; none when they cannot be read.
std::optional<ScreenGrabber::WindowGrab> grabWindowX11(Display* display,
                                                       const FrontWindowX11& window);

}  // namespace korvane::platform
