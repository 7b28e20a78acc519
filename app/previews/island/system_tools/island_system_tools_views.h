#pragma once

// The island's keep-awake, keyboard-lock and Focus tools in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandSystemTools-off" and "IslandSystemTools-on" (the open island's tools at rest, and
// with the computer kept awake for 42 more minutes while shown as active, the keyboard locked for
// 12 more seconds and Work on), "IslandKeepAwakeMenu", "IslandKeyboardLockMenu" and
// "IslandFocusMenu" (each tool's menu open over the island), and "IslandKeyboardLockStrip-<look>"
// (the compact strip of a locked keyboard: timed, until unlocked, with Escape held).
void registerIslandSystemToolsViews(ViewRegistry& registry);

}  // namespace korvane::app
