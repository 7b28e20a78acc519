#pragma once

// IslandMover: where the island settles after the user dragged it to a free position. Once the
// drag ends (the presentation engine's poll tick sees the left button released and asks 0.05 s
// later), the island goes to the display under its top centre, else the nearest one; its
// position, held inside that display, is stored under "islandFreeAnchor" as [x, y] in global
// points, and stored again as the anchor in effect once the display's limits applied. Only at
// the free position.
//
// The island controller owns one and hands settleFreePosition() to the engine as its settle
// step. Main thread only.

#include <cstddef>
#include <optional>
#include <vector>

#include "core/geometry.h"

namespace korvane {

class AppSettings;
class IslandModel;
class IslandMoveStage;
class IslandNoticeStage;
struct IslandDisplay;

// The display whose frame holds `point`, else the one whose frame is nearest to it (the earlier
// one on a tie); none without displays.
std::optional<std::size_t> islandDisplayIndexNear(const std::vector<IslandDisplay>& displays,
                                                  Point point);

class IslandMover {
public:
    IslandMover(const IslandModel& model, const IslandNoticeStage& stage,
                IslandMoveStage& moveStage, AppSettings& settings)
        : model_(model), stage_(stage), moveStage_(moveStage), settings_(settings) {}
    IslandMover(const IslandMover&) = delete;
    IslandMover& operator=(const IslandMover&) = delete;

    // Finds the display under the moved island, stores the position and puts the island there.
    void settleFreePosition();

private:
    void storeAnchor(Point anchor);

    const IslandModel& model_;
    const IslandNoticeStage& stage_;
    IslandMoveStage& moveStage_;
    AppSettings& settings_;
};

}  // namespace korvane
