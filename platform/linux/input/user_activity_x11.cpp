#include "platform/linux/input/user_activity_x11.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/scrnsaver.h>

namespace korvane::platform {
namespace {

// The screen saver's state now; none without the extension's answer.
std::optional<XScreenSaverInfo> screenSaverInfo(Display* display) {
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    if (!info)
        return std::nullopt;
    std::optional<XScreenSaverInfo> read;
    if (XScreenSaverQueryInfo(display, DefaultRootWindow(display), info))
        read = *info;
    XFree(info);
    return read;
}

}  // namespace

UserActivityX11::UserActivityX11(const std::string& displayName)
    : display_(XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str())) {
    if (!display_)
        return;
    // Asked through Xlib itself: the extensions' own libraries open at their first use.
    int opcode = 0;
    int event = 0;
    int error = 0;
    screenSaverExtension_ = XQueryExtension(display_, "MIT-SCREEN-SAVER", &opcode, &event, &error);
    xtest_ = XQueryExtension(display_, "XTEST", &opcode, &event, &error);
}

UserActivityX11::~UserActivityX11() {
    if (display_)
        XCloseDisplay(display_);
}

std::optional<double> UserActivityX11::secondsSinceInput() {
    if (!screenSaverExtension_)
        return std::nullopt;
    const auto info = screenSaverInfo(display_);
    if (!info)
        return std::nullopt;
    return static_cast<double>(info->idle) / 1000.0;
}

bool UserActivityX11::screenSaverShowing() {
    if (!screenSaverExtension_)
        return false;
    const auto info = screenSaverInfo(display_);
    return info && info->state == ScreenSaverOn;
}

bool UserActivityX11::canPostInput() {
    return xtest_;
}

void UserActivityX11::postPointerMove() {
    if (!xtest_)
        return;
    // A move of no distance is no motion to the server: one pixel aside and back.
    XTestFakeRelativeMotionEvent(display_, 1, 0, CurrentTime);
    XTestFakeRelativeMotionEvent(display_, -1, 0, CurrentTime);
    XFlush(display_);
}

}  // namespace korvane::platform
