#pragma once

// IslandActionStage: what the island's page and shortcut actions ask of the island around them:
// besides the common steps of IslandFoldStage (started, the presentation on show, fold), opening
// a page, the Quick Controls and the Chat page, and the drag-out flag that keeps the island in
// place while something is dragged out of it. The island stage (island_stage.h) implements it over
// its presentation engine; tests implement it in memory. Main thread only.

#include "island/island_tab.h"
#include "island/presentation/island_fold_stage.h"

namespace korvane {

class IslandActionStage : public IslandFoldStage {
public:
    // Opens the island on that page (only the page changes on an open island); with
    // `preferActiveDisplay` the display the island shows on is kept, else it opens on the
    // display of the active screen.
    virtual void openTab(IslandTab tab, bool preferActiveDisplay) = 0;
    // Opens the Quick Controls page and tells "korvane.quickControlsDidShow".
    virtual void openQuickControls() = 0;
    // Opens the Chat page with its ask bar.
    virtual void openChat(bool animated) = 0;
    // Something is being dragged out of the island.
    virtual void setDraggingOut(bool dragging) = 0;
};

}  // namespace korvane
