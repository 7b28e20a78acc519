#pragma once

// The Home widgets over the tools' services in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandHomeToolWidgets-<state>": the System Monitor, Clipboard, Calculator, Emoji,
// Screenshot and Screen Recording widgets at work (small, and the two that grow at medium), at
// rest (no reading, history paused, nothing typed, no shots kept, idle), and busy (not allowed,
// counting down, paused, saving).
void registerIslandHomeToolWidgetsViews(ViewRegistry& registry);

}  // namespace korvane::app
