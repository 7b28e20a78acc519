#pragma once

// IslandOpener: how the island opens from outside and from its components: expanded on the
// display under the pointer, or on a page (on an open island only the page changes, in spring C),
// and on the Quick Controls page with its notification. Main thread only; everything it is made
// over outlives it.

#include "island/island_tab.h"

namespace korvane {

class IslandDesktop;
class IslandModel;
class IslandPointerMonitors;
class IslandPresentationEngine;
class NotificationCenter;

class IslandOpener {
public:
    // Posted (no object, no user information) once the Quick Controls page has been opened from
    // outside the island; nothing in the program observes it.
    static constexpr const char* kQuickControlsDidShow = "korvane.quickControlsDidShow";

    IslandOpener(IslandModel& model, IslandPresentationEngine& engine, const IslandDesktop& desktop,
                 const IslandPointerMonitors& monitors, NotificationCenter& notifications);

    // Expands the island on the display under the pointer (else the active screen's).
    void openIsland();
    // Opens the island on `tab`; on an open island only the page changes, in spring C. With
    // `preferActiveDisplay`, the display the island shows on is kept (and the pointer counts as
    // already on the island), else it opens on the active screen's display.
    void open(IslandTab tab, bool preferActiveDisplay = false);
    // Opens the Quick Controls page and tells "korvane.quickControlsDidShow"; only while the
    // island runs.
    void openQuickControls();

private:
    IslandModel& model_;
    IslandPresentationEngine& engine_;
    const IslandDesktop& desktop_;
    const IslandPointerMonitors& monitors_;
    NotificationCenter& notifications_;
};

}  // namespace korvane
