#pragma once

// IslandCompanionStage: what the companion windows of the Chat, Meetings and Reminders pages ask
// of the island around them: besides the common steps of IslandFoldStage (started, the
// presentation on show, fold), whether the island panel they attach to exists, and opening a
// page. The island stage (island_stage.h) implements it over its presentation engine; tests
// implement it in memory. Main thread only.

#include <optional>

#include "core/geometry.h"
#include "island/island_tab.h"
#include "island/presentation/island_fold_stage.h"

namespace korvane {

class IslandCompanionStage : public IslandFoldStage {
public:
    // The panel's frame, none while there is no panel.
    virtual std::optional<Rect> panelFrame() const = 0;
    // Opens the island on that page (only the page changes on an open island); with
    // `preferActiveDisplay` the display the island shows on is kept, else it opens on the
    // display of the active screen.
    virtual void openTab(IslandTab tab, bool preferActiveDisplay) = 0;
};

}  // namespace korvane
