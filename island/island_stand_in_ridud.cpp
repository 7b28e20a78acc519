#include "island/island_stand_in_ridud.h"

namespace korvane {

IslandShapeStyle standInShapeStyle(IslandPosition position, IslandShapeStyle shape) {
    return position == IslandPosition::free ? IslandShapeStyle::pill : shape;
}

std::vector<IslandDisplay> standInRidudDisplays(std::span<const IslandDisplay> displays) {
    std::vector<IslandDisplay> chosen;
    for (const IslandDisplay& display : displays) {
        if (!display.isFree && (display.edge == IslandEdge::bottom || display.standInRidud))
            chosen.push_back(display);
    }
    return chosen;
}

Rect standInRidudFrame(const IslandMetrics& metrics, Size size) {
    const double y =
        metrics.edge == IslandEdge::bottom ? metrics.edgeY : metrics.edgeY - size.height;
    return {metrics.centerX - size.width / 2, y, size.width, size.height};
}

}  // namespace korvane
