#pragma once

// The Home page's height in the open island, from the widgets it shows. Pure; any thread.

#include "island/island_features.h"
#include "settings/island/island_home_widgets.h"

namespace korvane {

// What decides which Home widgets show beyond their own visibility.
struct IslandHomeContext {
    IslandFeatures features;
    bool weatherEnabled = false;
    bool appNotificationsEnabled = false;
    bool appNotificationsKeepList = false;
    bool isEditing = false;
    double openWidth = 0;
};

// 376 while editing; else 128 for at most one row of the widgets that show (weather needs the
// feature and its setting, song recognition its feature, notifications the kept list), and 264
// (two rows and the gap between them) for more. The grid has max(4, (openWidth - 28) / 126)
// columns.
double islandHomeHeight(const IslandHomeWidgets& widgets, const IslandHomeContext& context);

}  // namespace korvane
