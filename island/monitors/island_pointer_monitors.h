#pragma once

// IslandPointerMonitors: the pointer monitors the island runs on: pointer moves anywhere on the
// desktop and over the program's own windows, and mouse-downs elsewhere (which close the open
// island) or in the program's own windows (which the presentation engine tells apart from the
// island's own clicks). The island counts as started exactly while they are installed. Main
// thread only; the monitors, the engine and the panel outlive them.

#include <vector>

#include "core/observable.h"

namespace korvane {

class IslandPanel;
class IslandPresentationEngine;

namespace platform {
class EventMonitors;
}

class IslandPointerMonitors {
public:
    IslandPointerMonitors(platform::EventMonitors& eventMonitors, IslandPresentationEngine& engine,
                          const IslandPanel& panel);

    // Installs them once; answers whether at least one is installed.
    bool install();
    bool installed() const { return !monitors_.empty(); }
    void remove() { monitors_.clear(); }

private:
    platform::EventMonitors& eventMonitors_;
    IslandPresentationEngine& engine_;
    const IslandPanel& panel_;
    std::vector<Subscription> monitors_;
};

}  // namespace korvane
