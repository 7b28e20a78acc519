#pragma once

// The island's Battery page and Battery widget in the view registry: a laptop on battery with
// earbuds, a mouse and a keyboard near it; charging in Low Power Mode with a worn battery; fully
// charged on power; low on battery; a desktop with devices only; more devices than the card
// holds; and nothing at all. The widget shows each of its faces small and medium.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandBatteryPage-<state>" and "IslandBatteryWidget-<state>".
void registerIslandBatteryViews(ViewRegistry& registry);

}  // namespace korvane::app
