#pragma once

// IslandDragOut: the island's part in dragging a clip, download, screenshot or recording out of
// it: while the drag runs the island stays in place, and a drop folds the open island unless it
// is pinned. Main thread only.

#include "island/actions/drag/island_drag_requests.h"

namespace korvane {

class IslandActionStage;
class IslandModel;

class IslandDragOut final : public IslandDragRequests {
public:
    IslandDragOut(IslandModel& model, IslandActionStage& stage) : model_(model), stage_(stage) {}

    void began() override;
    // `dropped`: the drag ended in a drop.
    void ended(bool dropped) override;

private:
    IslandModel& model_;
    IslandActionStage& stage_;
};

}  // namespace korvane
