#pragma once

// Where the camera mirror opens when the island's Camera Mirror tool is pressed: on the display
// of the open island, else the one under the pointer, else the one the user works on; hanging
// from just below that display's menu bar (or below the open island when it is pinned open at the
// top), centred under the display's camera housing, its drawn housing or its middle. Coordinates
// are global points, origin at the bottom left of the primary display, y up. Pure rule; main
// thread.

#include <optional>
#include <span>

#include "core/geometry.h"
#include "island/presentation/island_display.h"
#include "island/presentation/island_metrics.h"
#include "island/presentation/island_presentation.h"
#include "island/island_tab.h"
#include "settings/island/island_position.h"

namespace korvane {

// What the rule reads of the island.
struct IslandCameraMirrorSituation {
    IslandPresentation presentation = IslandPresentation::compact;
    bool isPinned = false;
    std::optional<IslandDisplay> activeDisplay;
    // The island's displays, in its order.
    std::span<const IslandDisplay> displays;
    Point pointer;
    // The island display of the screen the user works on.
    std::optional<IslandDisplay> activeScreenDisplay;
    IslandPosition position = IslandPosition::top;
    IslandMetrics metrics;
    IslandTab tab = IslandTab::home;
};

struct IslandCameraMirrorPlacement {
    IslandDisplay display;
    // x of the mirror's centre, y of its top edge.
    Point anchor;
    // The open island stays open (it is pinned); otherwise an open island folds.
    bool islandStaysOpen = false;

    bool operator==(const IslandCameraMirrorPlacement&) const = default;
};

// None when there is no display to open on.
std::optional<IslandCameraMirrorPlacement> cameraMirrorPlacement(
    const IslandCameraMirrorSituation& situation);

}  // namespace korvane
