#pragma once

// The island's Wallpaper page and the wallpaper home widget in the view registry: the page with
// no, one, two and four displays; each state of its picture area (pictures, a folder that is
// gone, unreadable or empty, no pictures, the system's pictures still loading) with the warned
// folder in the picker; the placement menu open; Undo offered and a picture under the pointer;
// and the widget.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandWallpaperPage-<state>" and "IslandWallpaperWidget".
void registerIslandWallpaperViews(ViewRegistry& registry);

}  // namespace korvane::app
