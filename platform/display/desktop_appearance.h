#pragma once

// DesktopAppearance: what the desktop tells about the look of its panels, so that the program's
// tray icon can be drawn to stand out on them, and the user's settings for motion and contrast,
// which the island's buttons follow, and the colour scheme the user prefers, which the first-run
// window follows as it changes. Each panel hint is absent when the desktop does not give it;
// none of them is guessed here (app/tray/tray_glyph.h decides from them). Main thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"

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

// The user's accessibility settings for how things move and stand out.
struct DisplayAccessibility {
    // Animations are turned off: motion that only decorates is left out.
    bool reduceMotion = false;
    // The desktop is asked for more contrast.
    bool increasedContrast = false;

    bool operator==(const DisplayAccessibility&) const = default;
};

// The colours the user asks programs to draw with.
enum class ColourScheme { light, dark };

class DesktopAppearance {
public:
    virtual ~DesktopAppearance() = default;
    // The hints as the desktop gives them now; all absent where there is no desktop to ask.
    virtual PanelHints panelHints() const = 0;
    // The settings as the desktop has them now; both off where it keeps none.
    virtual DisplayAccessibility displayAccessibility() const = 0;
    // Calls `changed` at once with the scheme as known now (light until the desktop has answered,
    // and where it states none) and again at every change, until the token goes. Never waits for
    // the desktop.
    [[nodiscard]] virtual Subscription followColourScheme(
        std::function<void(ColourScheme)> changed) = 0;
};

}  // namespace korvane::platform
