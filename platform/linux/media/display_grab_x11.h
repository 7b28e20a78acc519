#pragma once

// The pixels of one whole display as the X server shows them: the RandR monitor that holds a
// point (the root window's size where the server has no RandR), read in one request through a
// shared-memory image (XShm; XGetImage where the extension is missing). X11 cannot leave windows
// out of a picture, so the windows asked to be left out, when they are this process's own
// (_NET_WM_PID) and shown, are unmapped, the server is synced and the windows below get a moment
// to repaint, and they are mapped again after the read, on every path. Needs a 24- or 32-bit
// TrueColor root with 32 bits a pixel. Include after Qt headers; main thread.

#include <X11/Xlib.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/display/screen_grabber.h"

namespace korvane::platform {

// Where no monitor holds the point: no display, or the first monitor.
enum class UnheldPoint { noDisplay, firstMonitor };

Result<ScreenGrabber::DisplayGrab, ScreenGrabber::Failure> grabDisplayX11(
    Display* display, ScreenPoint point, std::span<const std::uint32_t> leaveOut,
    UnheldPoint unheld = UnheldPoint::noDisplay);

// The shown windows of this process among the root's children and their children (a window
// manager's frames hold the clients): what a picture of the screen leaves out.
std::vector<std::uint32_t> ownShownWindowsX11(Display* display);

// The root window's pixels inside `area` (clipped to the root), with the windows in `leaveOut`
// hidden as above; none when nothing is left or the pixels are in no 32-bit xRGB form.
std::optional<OpaquePixels> grabRootAreaX11(Display* display, ScreenRect area,
                                            std::span<const std::uint32_t> leaveOut);

}  // namespace korvane::platform
