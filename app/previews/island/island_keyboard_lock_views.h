#pragma once

// The island's keyboard-lock menu in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandKeyboardLockMenu-<state>": the menu open under the keyboard-lock button with no
// lock, with a timed lock 45 seconds from its end, and during screen cleaning.
void registerIslandKeyboardLockViews(ViewRegistry& registry);

}  // namespace korvane::app
