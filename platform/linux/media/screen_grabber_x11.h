#pragma once

// ScreenGrabberX11: grabs on the X server: a whole display over XShm and the RandR monitor
// (display_grab_x11.h), leaving out this process's windows by hiding them for the moment; the
// front window of another program by the window manager's stacking list, from the compositor's
// copy of it where one runs (front_window_x11.h). X11 asks no permission, so permissionDenied
// never comes. Needs a QGuiApplication on the xcb platform (for the displays' scales); main
// thread.

#include <string>

#include "platform/display/screen_grabber.h"
#include "platform/linux/x11/x_display_connection.h"

namespace korvane::platform {

class ScreenGrabberX11 final : public ScreenGrabber {
public:
    // `display`: the X display to read the focused window from, empty for $DISPLAY.
    explicit ScreenGrabberX11(std::string display);
    ~ScreenGrabberX11() override;

    Result<DisplayGrab, Failure> grabScreen(std::optional<ScreenRect> display) override;
    Result<WindowGrab, Failure> grabFrontWindow() override;
    // Over XShm and the RandR monitor (display_grab_x11.h).
    Result<DisplayGrab, Failure> grabDisplay(ScreenRect area,
                                             std::span<const std::uint32_t> leaveOut) override;

private:
    XDisplayConnection connection_;
};

}  // namespace korvane::platform
