#pragma once

// X11PanelPublisher: stands for the desktop on a test's X server (a PrivateDisplay): a settings
// manager owning _XSETTINGS_S0 and a system tray owning _NET_SYSTEM_TRAY_S0, each publishing its
// property on a window of its own, as the panel-hint readers find them. Xlib stays in the source
// file; link platform_testing_x11. Test code only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _XDisplay;  // Xlib's Display

namespace korvane::platform::testing {

class X11PanelPublisher {
public:
    explicit X11PanelPublisher(const std::string& displayName);

    bool ready() const { return display_ != nullptr; }
    _XDisplay* display() const { return display_.get(); }

    // Publishes XSETTINGS bytes (see XSettingsBlob) as the settings manager.
    void publishSettings(const std::vector<std::uint8_t>& bytes);
    // Publishes _NET_SYSTEM_TRAY_COLORS (16-bit components, foreground first) as the tray;
    // returns the tray's window.
    unsigned long publishTrayColours(std::vector<long> colours);

private:
    unsigned long ownSelection(const char* selection);

    struct Closer {
        void operator()(_XDisplay* display) const;
    };
    std::unique_ptr<_XDisplay, Closer> display_;
};

}  // namespace korvane::platform::testing
