#pragma once

// IslandPageRoute: which page view the open island's page slot shows for each tab, whether the
// slot asks it to scroll, and which part of the island's actions it hands it (the whole record,
// one nested record, one callback, or nothing). Pure values, any thread.

#include <string_view>

#include "island/island_tab.h"

namespace korvane {

enum class IslandPageActions {
    none,
    whole,
    displays,
    wallpaper,
    colorPicker,
    clipboard,
    downloads,
    // The Apps page's drag flag (appsDragging).
    appsDragging,
    // The Weather page's settings link (openSettings).
    openSettings,
};

struct IslandPageRoute {
    // The page's view (its QML type name).
    std::string_view view;
    // The page has a scrolls field, which the slot always sets.
    bool scrolls = false;
    IslandPageActions actions = IslandPageActions::none;

    bool operator==(const IslandPageRoute&) const = default;
};

IslandPageRoute islandPageRoute(IslandTab tab);

}  // namespace korvane
