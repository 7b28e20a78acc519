#include "island/actions/drag/island_drag_out.h"

#include "island/actions/island_action_stage.h"
#include "island/island_model.h"

namespace korvane {

void IslandDragOut::began() {
    stage_.setDraggingOut(true);
}

void IslandDragOut::ended(bool dropped) {
    stage_.setDraggingOut(false);
    const IslandPresentation shown = stage_.presentation();
    if (dropped && (shown == IslandPresentation::peek || shown == IslandPresentation::expanded))
        foldUnlessPinned(model_, stage_);
}

}  // namespace korvane
