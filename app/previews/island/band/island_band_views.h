#pragma once

// The island's band in the view registry: "IslandBand-<look>" (the open island's band, tool rows
// and page slot over pages, widths and offers) and "IslandChromeButtons" (the band's tab, pin,
// screen-sharing and settings buttons in each state, at rest and hovered).

#include "app/view_registry/view_registry.h"

namespace korvane::app {

void registerIslandBandViews(ViewRegistry& registry);

}  // namespace korvane::app
