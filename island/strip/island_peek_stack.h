#pragma once

// IslandPeekStack: where a peek's compact strip and the card hanging from it stand. The strip
// touches the screen edge the island sits on; the card keeps its own size and follows at `gap`
// points, pushed towards that edge, with any room left over on the side away from it. Both are
// centred across. Pure; any thread.

#include "core/geometry.h"
#include "island/presentation/island_edge.h"

namespace korvane {

struct IslandPeekStackLayout {
    Rect strip;
    Rect content;

    bool operator==(const IslandPeekStackLayout&) const = default;
};

// The size the stack takes by itself: the wider of the two across, both and the gap along.
Size islandPeekStackSize(double gap, Size strip, Size content);

// The frames in a container of `size`, for a strip and a card of their own sizes.
IslandPeekStackLayout islandPeekStackLayout(IslandEdge edge, double gap, Size container, Size strip,
                                            Size content);

}  // namespace korvane
