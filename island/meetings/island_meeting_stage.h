#pragma once

// IslandMeetingStage: what the island's meeting parts (prompt, alerts, openings) ask of the island
// beyond its notice stage (island_notice_stage.h, which they take too): the peek that carries the
// meeting prompt, a fold without animation, the screen-sharing update, opening a page and marking
// the next opening as one made for a meeting. The island
// stage (island_stage.h) implements it over its presentation engine; tests implement it in memory.
// Main thread only.

#include "island/island_tab.h"
#include "island/presentation/island_display.h"

namespace korvane {

class IslandMeetingStage {
public:
    virtual ~IslandMeetingStage() = default;

    // Applies the `peek` presentation on `display`, animated (with the model's meeting-prompt flag
    // set, the peek shows the prompt).
    virtual void showPromptPeek(const IslandDisplay& display) = 0;
    // Folds the island to rest without animation.
    virtual void foldWithoutAnimation() = 0;
    // Hides the island from screen sharing, or shows it again, as its content now asks.
    virtual void updateSharing() = 0;
    // Opens the island on `tab`, on the active display when `preferActiveDisplay`, else where it
    // is.
    virtual void open(IslandTab tab, bool preferActiveDisplay) = 0;
    // Whether the next switch to `expanded` is made for a meeting: the presentation engine then
    // leaves the Meetings page where it was pointed, where a late opening would otherwise send it
    // back to today; the switch clears it.
    virtual void setOpensOnMeeting(bool opensOnMeeting) = 0;
};

}  // namespace korvane
