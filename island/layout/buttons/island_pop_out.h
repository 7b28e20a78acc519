#pragma once

// Where a card that pops out of an island button stands in the island's area: under the button
// at the top edge, reaching at most 14 points beyond the area's bottom, and over it at the
// bottom edge, rising at most 14 points above the area's top; kept inside the area sideways.
// Its pointer shows only where the card stands at its natural place, 8 points from the button.
// Serves the assistant menu, the record menu, the recording card and the reminders alert card.
// Plain functions, any thread.

#include <optional>

#include "core/geometry.h"
#include "island/presentation/island_edge.h"

namespace korvane {

struct IslandPopOutPlacement {
    // The card's top-left corner in the area.
    double x = 0;
    double y = 0;
    bool pointsUp = true;
    // From the card's leading edge to the pointer, under the button's centre.
    double pointerX = 0;
    bool showsPointer = true;

    bool operator==(const IslandPopOutPlacement&) const = default;
};

// A card `popOut` large beside the button whose bounds are `anchor`, in an area `area` large
// (same coordinates, y downwards). With `clearOf`, a band of the area the card must leave whole
// (the tools row beside the band a button stands in), a card that would cover part of it stands 8
// points beyond it instead, away from the edge, where its pointer no longer reaches the button.
IslandPopOutPlacement placeIslandPopOut(Rect anchor, Size area, Size popOut, IslandEdge edge,
                                        std::optional<Rect> clearOf = std::nullopt);

}  // namespace korvane
