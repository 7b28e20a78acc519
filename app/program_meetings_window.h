#pragma once

// The program's Meetings window: IslandMeetingsWindow over the Qt windows of the Meetings page,
// over the island's panel window or standing on its own, each showing the page the island makes
// for its placement. Main thread; the ports, the engine (with the Korvane.Island module) and
// what `islandWindow` hands out outlive the window.

#include <functional>

#include "meetings/island_meetings_window.h"

class QQmlEngine;
class QWindow;

namespace korvane::platform {
struct PlatformPorts;
}

namespace korvane::app {

// `islandWindow`: the island panel's window now; none while the island has none.
IslandMeetingsWindowEnvironment programMeetingsWindowEnvironment(
    const platform::PlatformPorts& ports, QQmlEngine& engine,
    std::function<QWindow*()> islandWindow);

}  // namespace korvane::app
