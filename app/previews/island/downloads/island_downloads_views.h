#pragma once

// The island's Downloads page in the view registry, in each of its states, over two watched
// folders.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandDownloadsPage-" with "intro", "looking", "not-allowed", "missing", "empty", and
// "growing", "stalled", "finished" and "menu", each with "-list" and "-icons".
void registerIslandDownloadsViews(ViewRegistry& registry);

// Adds "IslandHomeDownloadsWidgets-" with "off", "empty", "running-" and "finished-" each at
// "small" and "icons" (medium), and "running-rows": the Downloads widget on Home.
void registerIslandDownloadsWidgetViews(ViewRegistry& registry);

}  // namespace korvane::app
