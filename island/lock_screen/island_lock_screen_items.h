#pragma once

// The widgets that may show over the lock screen: of the widgets Home shows for this build, in
// Home's order and at their own sizes, those anyone at the computer may see and that work without
// the desktop (music, the next meeting, the timer and stopwatch, keep-awake, Focus, the system
// monitor, the battery, and the weather while its switch is on). Private content (clipboard,
// notifications, downloads, chat) and desktop-only tools never do. Pure; main thread (settings).

#include <vector>

#include "island/island_features.h"
#include "settings/island/island_home_widgets.h"

namespace korvane {

class AppSettings;

bool islandWidgetAllowedOnLockScreen(IslandWidget widget, const AppSettings& settings);

std::vector<IslandHomeWidgets::Item> islandLockScreenItems(const AppSettings& settings,
                                                           const IslandFeatures& features);

}  // namespace korvane
