#include "platform/testing/x11/x11_panel_publisher.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace korvane::platform::testing {

X11PanelPublisher::X11PanelPublisher(const std::string& displayName)
    : display_(XOpenDisplay(displayName.c_str())) {}

void X11PanelPublisher::publishSettings(const std::vector<std::uint8_t>& bytes) {
    Display* display = display_.get();
    const Atom settings = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
    XChangeProperty(display, ownSelection("_XSETTINGS_S0"), settings, settings, 8, PropModeReplace,
                    bytes.data(), static_cast<int>(bytes.size()));
    XSync(display, False);
}

unsigned long X11PanelPublisher::publishTrayColours(std::vector<long> colours) {
    Display* display = display_.get();
    const Window tray = ownSelection("_NET_SYSTEM_TRAY_S0");
    XChangeProperty(display, tray, XInternAtom(display, "_NET_SYSTEM_TRAY_COLORS", False),
                    XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(colours.data()),
                    static_cast<int>(colours.size()));
    XSync(display, False);
    return tray;
}

unsigned long X11PanelPublisher::ownSelection(const char* selection) {
    Display* display = display_.get();
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, XInternAtom(display, selection, False), window, CurrentTime);
    return window;
}

void X11PanelPublisher::Closer::operator()(_XDisplay* display) const {
    if (display)
        XCloseDisplay(display);
}

}  // namespace korvane::platform::testing
