#include "island/tools/island_camera_mirror_placement.h"

#include <algorithm>

namespace korvane {
namespace {

std::optional<IslandDisplay> chosenDisplay(const IslandCameraMirrorSituation& situation) {
    if (isOpen(situation.presentation) && situation.activeDisplay)
        return situation.activeDisplay;
    for (const IslandDisplay& display : situation.displays) {
        if (display.frame.contains(situation.pointer))
            return display;
    }
    return situation.activeScreenDisplay;
}

double centreX(const IslandDisplay& display, IslandPosition position) {
    if (display.ridud)
        return display.ridud->midX();
    if (position == IslandPosition::top && display.standInRidud)
        return display.standInRidud->midX();
    return display.frame.midX();
}

}  // namespace

std::optional<IslandCameraMirrorPlacement> cameraMirrorPlacement(
    const IslandCameraMirrorSituation& situation) {
    std::optional<IslandDisplay> display = chosenDisplay(situation);
    if (!display)
        return std::nullopt;

    double topEdge = display->frame.maxY() - display->menuBarHeight;
    const bool staysOpen = isOpen(situation.presentation) && situation.isPinned;
    if (staysOpen && situation.position == IslandPosition::top) {
        // Hang below the open island (edge inset, band of buttons and page) rather than over it.
        topEdge = std::min(topEdge, situation.metrics.expandedFrame(situation.tab).minY());
    }
    const Point anchor{centreX(*display, situation.position), topEdge};
    return IslandCameraMirrorPlacement{std::move(*display), anchor, staysOpen};
}

}  // namespace korvane
