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
#include <span>

#include "platform/screen_grabber.h"

namespace korvane::platform {

Result<ScreenGrabber::DisplayGrab, ScreenGrabber::Failure> grabDisplayX11(
    Display* display, ScreenPoint point, std::span<const std::uint32_t> leaveOut);

}  // namespace korvane::platform
