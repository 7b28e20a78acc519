#pragma once

// IslandMoveStage: what settling a moved island and the capture preview's linger ask of the island
// beyond its notice stage (island_notice_stage.h): the presentation generation and hover record,
// whether an item is dragged out, the panel's frame, the displays, and the steps that place the
// island at a free position. The island stage (island_stage.h) implements it
// over its presentation engine and panel; tests implement it in memory. Main thread only.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/geometry.h"
#include "island/presentation/island_display.h"
#include "island/presentation/island_pointer_history.h"

namespace korvane {

class IslandMoveStage {
public:
    virtual ~IslandMoveStage() = default;

    // Increased by every presentation change.
    virtual std::uint64_t generation() const = 0;
    // The pointer's history over the open island.
    virtual const IslandPointerHistory& hover() const = 0;
    // Forgets it: no dwell start, no leave start, not entered.
    virtual void resetHover() = 0;
    // An item is being dragged out of the island (the open island then does not fold by itself).
    virtual bool isDraggingOut() const = 0;
    // The island panel's frame; none while there is no panel.
    virtual std::optional<Rect> panelFrame() const = 0;
    // The island's displays, in their order.
    virtual std::vector<IslandDisplay> displays() const = 0;
    // Makes `display` the active display and puts the island on it at the free position: the
    // metrics for the stored free anchor go to the model, the Home height is recomputed and the
    // whole island is kept on screen (the panel follows the metrics when visible).
    virtual void placeFreeIsland(const IslandDisplay& display) = 0;
    // The windows attached to the open island (the Chat page's ask bar, then the Meetings page's
    // panel) follow its frame without animation, or close when their page is not showing.
    virtual void updateAttachedWindows() = 0;
};

}  // namespace korvane
