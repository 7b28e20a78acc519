#pragma once

// IslandStripStageFake: the strip side of the island in memory: it answers the strip content and
// frame it is given and records the dwells armed and the move flag. Test code only.

#include <vector>

#include "island/strip/island_strip_stage.h"

namespace korvane::testing {

class IslandStripStageFake final : public IslandStripStage {
public:
    struct Dwell {
        IslandDisplay display;
        Rect frame;
        bool operator==(const Dwell&) const = default;
    };

    std::optional<IslandStripContent> stripContent() const override { return content; }
    Rect stripFrame() const override { return frame; }
    void armStripDwell(const IslandDisplay& display, Rect dwellFrame) override {
        dwells.push_back({display, dwellFrame});
    }
    void setMovingIsland(bool moving) override { isMovingIsland = moving; }

    std::optional<IslandStripContent> content;
    Rect frame{676, 950, 160, 32};
    std::vector<Dwell> dwells;
    bool isMovingIsland = false;
};

}  // namespace korvane::testing
