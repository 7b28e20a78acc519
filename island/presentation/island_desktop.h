#pragma once

// IslandDesktop: the desktop as the island reads it: the displays of the current screens (for the
// island's position and shape settings), the screen the user works on, the display under the
// pointer, and the pointer itself, all in the island's coordinates (points from the primary
// screen's bottom-left corner, y up). It holds no state of its own; every answer is read afresh.
// Main thread only; the screens, monitors and settings outlive it.

#include <optional>
#include <vector>

#include "core/geometry.h"
#include "island/presentation/island_display.h"

namespace korvane {

class AppSettings;

namespace platform {
class EventMonitors;
class Screens;
}  // namespace platform

class IslandDesktop {
public:
    IslandDesktop(platform::Screens& screens, platform::EventMonitors& eventMonitors,
                  const AppSettings& settings);

    // The first display of the screens (the primary one) at the top in the ridud shape, else a
    // 1440 x 900 display with a 24-point menu bar: where the island rests before it knows more.
    static IslandDisplay firstDisplay(platform::Screens& screens);

    // The displays of the current screens, for the position and shape settings.
    std::vector<IslandDisplay> displays() const;
    // The frame of the active screen (focused window, else pointer, else primary); none without
    // screens.
    std::optional<Rect> activeScreenFrame() const;
    // The display of the active screen among the current displays; none without a display.
    std::optional<IslandDisplay> activeScreenDisplay() const;
    // The display whose frame holds the pointer, else the active screen's.
    std::optional<IslandDisplay> displayUnderPointer() const;
    // Where the pointer is; an unknown pointer is far from every island.
    Point pointerLocation() const;
    // The left mouse button is held down.
    bool leftButtonHeld() const;

private:
    std::optional<IslandDisplay> activeScreenDisplay(
        const std::vector<IslandDisplay>& displays) const;

    platform::Screens& screens_;
    platform::EventMonitors& eventMonitors_;
    const AppSettings& settings_;
};

}  // namespace korvane
