#pragma once

// The camera mirror's view in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandCameraMirrorButton-off" and "-on", and "CameraMirrorView-<look>": live in a rectangle, a circle with guides, a square with its
// bar, and the states without a picture (starting, asking, paused, no camera, refused, failed in
// a roomy and in small mirrors).
void registerCameraMirrorViews(ViewRegistry& registry);

}  // namespace korvane::app
