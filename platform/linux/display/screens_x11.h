#pragma once

// ScreensX11: the displays as Qt knows them from the X server (its RandR outputs, the primary
// one first; the visible frame leaves out the desktop's panels as the window manager publishes
// them), the pointer as Qt reads it, and the focused window from the window manager's
// _NET_ACTIVE_WINDOW (else the X input focus), read over a connection of its own to the display.
// Changes are Qt's screen signals (a screen added or removed, the primary one changed, a
// geometry or available geometry changed). Needs a QGuiApplication on the xcb platform; main
// thread.

#include <memory>
#include <string>

#include "platform/display/screens.h"
#include "platform/linux/x11/x_display_connection.h"

namespace korvane::platform {

class ScreensX11 final : public Screens {
public:
    // `display`: the X display to read the focused window from, empty for $DISPLAY.
    explicit ScreensX11(std::string display);
    ~ScreensX11() override;

    std::vector<Screen> screens() override;
    std::optional<ScreenPoint> pointerLocation() override;
    std::optional<ScreenRect> focusedWindowFrame() override;
    // X11 desktops publish no status-bar height; a work area that leaves no room at the top of a
    // display counts as a 24-pixel bar.
    int statusBarThickness() override { return 24; }
    Subscription onScreensChanged(std::function<void()> handler) override;

private:
    class ChangeWatch;

    XDisplayConnection connection_;
    // Made on the first subscription, so that a Screens made before the application connects
    // nothing.
    std::unique_ptr<ChangeWatch> changes_;
};

}  // namespace korvane::platform
