#pragma once

// IslandDisplay: one screen as the island uses it (its frame, camera housing, menu-bar and dock
// heights, the drawn housing the island grows around where the screen has none, and the edge the
// island hangs from), and the pure rules that build, pick and probe these records. Coordinates
// are global points, origin at the bottom left of the primary display, y up. Value computations
// without side effects; main thread.

#include <optional>
#include <span>
#include <vector>

#include "core/geometry.h"
#include "island/presentation/island_edge.h"
#include "settings/island/island_position.h"
#include "settings/island/island_shape_style.h"

namespace korvane {

namespace platform {
class Screens;
struct Screen;
struct ScreenRect;
}  // namespace platform

struct IslandDisplay {
    Rect frame;
    // The camera housing: the strip of the top edge between the two auxiliary top areas.
    std::optional<Rect> ridud;
    double menuBarHeight = 0;
    // Height the dock takes at the bottom of this display; 0 when it is elsewhere or hidden.
    double dockHeight = 0;
    // The drawn housing used where the display has none; set by islandDisplays() only.
    std::optional<Rect> standInRidud;
    IslandEdge edge = IslandEdge::top;
    bool isFree = false;

    // Describes one screen, given in the desktop's coordinates (top-left origin, y down) and
    // turned into the island's against the primary display's frame. `statusBarThickness` stands
    // in for the menu-bar height when the screen reports none.
    static IslandDisplay fromScreen(const platform::Screen& screen,
                                    const platform::ScreenRect& primaryFrame,
                                    double statusBarThickness);

    // The first display whose frame equals `screenFrame` exactly; when none does (or no frame is
    // given) the first display with a camera housing, else the first display; none for an empty
    // list.
    static std::optional<IslandDisplay> matching(std::optional<Rect> screenFrame,
                                                 std::span<const IslandDisplay> displays);

    // Where hover and clicks reach the hidden island; none at the free position.
    std::optional<Rect> hoverZone() const;

    bool operator==(const IslandDisplay&) const = default;
};

// A point of the desktop's coordinates (top-left origin, y down; fractions allowed) in the
// island's, against the primary display's frame.
Point islandPoint(Point desktopPoint, const platform::ScreenRect& primaryFrame);

// The frame of the display the user works on (platform::activeScreen: the focused window's, else
// the pointer's, else the primary one) in the island's coordinates; none without a display.
std::optional<Rect> activeScreenFrame(platform::Screens& screens);

// Size of the drawn housing when no display has a camera housing to copy.
inline constexpr Size kDefaultStandInRidudSize{165, 28.5};

// One display per screen in the screens' order (the primary one first, which sets the origin),
// laid out for the position and shape settings. A screen with an empty frame is skipped.
std::vector<IslandDisplay> islandDisplays(std::span<const platform::Screen> screens,
                                          double statusBarThickness, IslandPosition position,
                                          IslandShapeStyle shape);

}  // namespace korvane
