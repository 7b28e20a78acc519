#pragma once

// The island's Emoji page in the view registry, over the program's own catalogue: the categories
// before a click, typing with frequently used emoji and a selection, a search, a search that finds
// nothing, the skin-tone menu open, and typing refused.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandEmojiPage-categories", "-typing", "-search", "-empty", "-tones" and "-refused".
void registerIslandEmojiViews(ViewRegistry& registry);

}  // namespace korvane::app
