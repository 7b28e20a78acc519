#pragma once

// IslandStripStage: what the compact strip's click and hover and the move flag ask of the island
// beyond its capture and action stages (island_capture_stage.h, island_action_stage.h): the strip
// content chosen now, the strip's frame as drawn, arming the dwell over that frame, and marking
// the island as being moved by the user. The island stage (island_stage.h) implements it over its
// presentation engine; tests implement it in memory. Main thread only.

#include <optional>

#include "core/geometry.h"
#include "island/presentation/island_display.h"
#include "island/strip/island_strip_content.h"

namespace korvane {

class IslandStripStage {
public:
    virtual ~IslandStripStage() = default;

    // What the compact strip shows now; none before the island starts and at the free position.
    virtual std::optional<IslandStripContent> stripContent() const = 0;
    // The compact strip as drawn now (the wide size for a dictation that needs room).
    virtual Rect stripFrame() const = 0;
    // Unless a dwell already runs, arms the dwell of `display`; when it ends with the island still
    // compact and the pointer inside `frame`, the island opens from the strip on `display`.
    virtual void armStripDwell(const IslandDisplay& display, Rect frame) = 0;
    // The user is moving the island (the open island then does not fold on leaving).
    virtual void setMovingIsland(bool moving) = 0;
};

}  // namespace korvane
