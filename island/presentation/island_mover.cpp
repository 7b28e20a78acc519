#include "island/presentation/island_mover.h"

#include <algorithm>
#include <cmath>

#include "island/island_model.h"
#include "island/notices/island_notice_stage.h"
#include "island/presentation/island_display.h"
#include "island/presentation/island_move_stage.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

double distanceToFrame(const Rect& frame, Point point) {
    const double dx = std::max({frame.minX() - point.x, 0.0, point.x - frame.maxX()});
    const double dy = std::max({frame.minY() - point.y, 0.0, point.y - frame.maxY()});
    return std::hypot(dx, dy);
}

}  // namespace

std::optional<std::size_t> islandDisplayIndexNear(const std::vector<IslandDisplay>& displays,
                                                  Point point) {
    for (std::size_t i = 0; i < displays.size(); ++i)
        if (displays[i].frame.contains(point))
            return i;
    std::optional<std::size_t> nearest;
    double nearestDistance = 0;
    for (std::size_t i = 0; i < displays.size(); ++i) {
        const double distance = distanceToFrame(displays[i].frame, point);
        // Strictly nearer only: the earlier display wins a tie.
        if (!nearest || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void IslandMover::settleFreePosition() {
    if (settings_.islandPosition.get() != IslandPosition::free)
        return;
    if (stage_.presentation() == IslandPresentation::hidden)
        return;
    const std::optional<Rect> panel = moveStage_.panelFrame();
    if (!panel)
        return;

    Point probe{panel->midX(), panel->maxY()};
    const std::vector<IslandDisplay> displays = moveStage_.displays();
    const std::optional<std::size_t> index = islandDisplayIndexNear(displays, probe);
    if (!index)
        return;
    const IslandDisplay& display = displays[*index];
    // Held inside the frame: its right and top edges belong to the next display, and an anchor
    // on them would count as off the display, sending the island back to its default place.
    const Rect& frame = display.frame;
    probe.x = std::clamp(probe.x, frame.minX(), std::nextafter(frame.maxX(), frame.minX()));
    probe.y = std::clamp(probe.y, frame.minY(), std::nextafter(frame.maxY(), frame.minY()));
    storeAnchor(probe);

    moveStage_.placeFreeIsland(display);
    // What is stored is always the position in effect, after the display's limits.
    const IslandMetrics& metrics = model_.metrics.get();
    storeAnchor({metrics.centerX, metrics.edgeY});

    moveStage_.resetHover();
    moveStage_.updateAttachedWindows();
}

void IslandMover::storeAnchor(Point anchor) {
    settings_.setIslandFreeAnchor({anchor.x, anchor.y});
}

}  // namespace korvane
