#pragma once

// DesktopAppearanceX11: the panel hints an X11 desktop gives: the session's desktop names
// (XDG_CURRENT_DESKTOP), the widget theme its settings manager publishes over XSETTINGS
// ("Net/ThemeName") and the foreground colour its system tray asks icons to use
// (_NET_SYSTEM_TRAY_COLORS on the tray's selection owner). Each call opens its own short
// connection to the display, so it never meets the toolkit's; without a display every hint is
// absent. The accessibility settings come from GSettings (org.gnome.desktop.interface
// enable-animations, org.gnome.desktop.a11y.interface high-contrast), which GNOME, Cinnamon and
// MATE-based desktops keep; without those schemas both are off. The colour scheme is the
// settings portal's (platform/linux/dbus/colour_scheme_portal.h), asked at the first follow and
// followed after: light without one. Main thread.

#include <memory>
#include <string>

#include "platform/display/desktop_appearance.h"

namespace korvane::platform {

class ColourSchemePortal;

class DesktopAppearanceX11 final : public DesktopAppearance {
public:
    // `display`: the X display to ask, empty for $DISPLAY; `currentDesktop`: the session's
    // colon-separated desktop names, as XDG_CURRENT_DESKTOP holds them.
    DesktopAppearanceX11(std::string display, std::string currentDesktop);
    DesktopAppearanceX11(DesktopAppearanceX11&&) noexcept;
    ~DesktopAppearanceX11() override;
    // Over $DISPLAY and $XDG_CURRENT_DESKTOP.
    static DesktopAppearanceX11 fromEnvironment();

    PanelHints panelHints() const override;
    DisplayAccessibility displayAccessibility() const override;
    Subscription followColourScheme(std::function<void(ColourScheme)> changed) override;

private:
    std::string display_;
    std::string currentDesktop_;
    // Made at the first follow, so that an adapter nobody follows never touches the bus.
    std::unique_ptr<ColourSchemePortal> portal_;
};

}  // namespace korvane::platform
