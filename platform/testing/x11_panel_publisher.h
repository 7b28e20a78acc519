#pragma once

// X11PanelPublisher: stands for the desktop on a test's X server (a PrivateDisplay): a settings
// manager owning _XSETTINGS_S0 and a system tray owning _NET_SYSTEM_TRAY_S0, each publishing its
// property on a window of its own, as the panel-hint readers find them. Test code only; link X11.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace korvane::platform::testing {

class X11PanelPublisher {
public:
    explicit X11PanelPublisher(const std::string& displayName)
        : display_(XOpenDisplay(displayName.c_str())) {}

    bool ready() const { return display_ != nullptr; }
    Display* display() const { return display_.get(); }

    // Publishes XSETTINGS bytes (see XSettingsBlob) as the settings manager.
    void publishSettings(const std::vector<std::uint8_t>& bytes) {
        Display* display = display_.get();
        const Atom settings = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
        XChangeProperty(display, ownSelection("_XSETTINGS_S0"), settings, settings, 8,
                        PropModeReplace, bytes.data(), static_cast<int>(bytes.size()));
        XSync(display, False);
    }
    // Publishes _NET_SYSTEM_TRAY_COLORS (16-bit components, foreground first) as the tray;
    // returns the tray's window.
    Window publishTrayColours(std::vector<long> colours) {
        Display* display = display_.get();
        const Window tray = ownSelection("_NET_SYSTEM_TRAY_S0");
        XChangeProperty(display, tray, XInternAtom(display, "_NET_SYSTEM_TRAY_COLORS", False),
                        XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(colours.data()),
                        static_cast<int>(colours.size()));
        XSync(display, False);
        return tray;
    }

private:
    Window ownSelection(const char* selection) {
        Display* display = display_.get();
        const Window window =
            XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(display, XInternAtom(display, selection, False), window, CurrentTime);
        return window;
    }

    struct Closer {
        void operator()(Display* display) const {
            if (display)
                XCloseDisplay(display);
        }
    };
    std::unique_ptr<Display, Closer> display_;
};

}  // namespace korvane::platform::testing
