#pragma once

// The program's Reminders window: IslandRemindersWindow over the Qt window of the Meetings page's
// kind, a child of the island's panel window, showing the Reminders page the island hands it.
// Main thread; the ports, the engine (with the Korvane.Island module) and what `islandWindow`
// hands out outlive the window.

#include <functional>

#include "island/pages/island_reminders_window.h"

class QQmlEngine;
class QWindow;

namespace korvane::platform {
struct PlatformPorts;
}

namespace korvane::app {

// `islandWindow`: the island panel's window now; none while the island has none.
IslandRemindersWindowEnvironment programRemindersWindowEnvironment(
    const platform::PlatformPorts& ports, QQmlEngine& engine,
    std::function<QWindow*()> islandWindow);

}  // namespace korvane::app
