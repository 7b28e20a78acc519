#pragma once

// DesktopAppearance: what the desktop tells about the look of its panels, so that the program's
// tray icon can be drawn to stand out on them. Each hint is absent when the desktop does not give
// it; none of them is guessed here (app/tray_glyph.h decides from them). Main thread.

#include <optional>
#include <string>
#include <vector>

namespace korvane::platform {

// An sRGB colour, components 0...1.
struct RgbColor {
    double red = 0;
    double green = 0;
    double blue = 0;

    bool operator==(const RgbColor&) const = default;
};

struct PanelHints {
    // The names the session gives its desktop, in order ("GNOME", "XFCE", "KDE", ...).
    std::vector<std::string> desktops;
    // The name of the desktop's widget theme ("Adwaita-dark", "Breeze").
    std::optional<std::string> themeName;
    // The colour the system tray asks its icons to be drawn in: the panel's own foreground.
    std::optional<RgbColor> trayForeground;

    bool operator==(const PanelHints&) const = default;
};

class DesktopAppearance {
public:
    virtual ~DesktopAppearance() = default;
    // The hints as the desktop gives them now; all absent where there is no desktop to ask.
    virtual PanelHints panelHints() const = 0;
};

}  // namespace korvane::platform
