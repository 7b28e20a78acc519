#include "island/views/island_pop_out_place.h"

#include "island/layout/buttons/island_pop_out.h"

namespace korvane {

IslandPopOutPlace IslandPopOutPlace::of(const std::optional<QRectF>& anchor, QPointF origin,
                                        Size area, Size popOut, IslandEdge edge,
                                        std::optional<Rect> clearOf) {
    if (!anchor)
        return {};
    const Rect button{anchor->x() - origin.x(), anchor->y() - origin.y(), anchor->width(),
                      anchor->height()};
    const IslandPopOutPlacement placed = placeIslandPopOut(button, area, popOut, edge, clearOf);
    return {.x = placed.x,
            .y = placed.y,
            .pointsUp = placed.pointsUp,
            .pointerX = placed.pointerX,
            .showsPointer = placed.showsPointer};
}

}  // namespace korvane

#include "moc_island_pop_out_place.cpp"
