#pragma once

// ScreenGrabberX11: grabs through Qt's screens on the X server: an area from the root window of
// the display holding its centre, the focused window (_NET_ACTIVE_WINDOW, else the X input focus)
// as it shows on screen, overlapping windows included. X11 asks no permission, so
// permissionDenied never comes. A focused window of this process counts as none. Needs a
// QGuiApplication on the xcb platform; main thread.

#include <string>

#include "platform/linux/x_display_connection.h"
#include "platform/screen_grabber.h"

namespace korvane::platform {

class ScreenGrabberX11 final : public ScreenGrabber {
public:
    // `display`: the X display to read the focused window from, empty for $DISPLAY.
    explicit ScreenGrabberX11(std::string display);
    ~ScreenGrabberX11() override;

    Result<Grab, Failure> grabArea(ScreenRect area) override;
    Result<Grab, Failure> grabFrontWindow() override;
    // Over XShm and the RandR monitor (display_grab_x11.h).
    Result<DisplayGrab, Failure> grabDisplay(ScreenRect area,
                                             std::span<const std::uint32_t> leaveOut) override;

private:
    XDisplayConnection connection_;
};

}  // namespace korvane::platform
