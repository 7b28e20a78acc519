#pragma once

// The island's notices in the view registry: "IslandToast" and "IslandInlineNotice-<kind>" (each
// notice kind inline, with a muted and a brightness level).

#include "app/view_registry/view_registry.h"

namespace korvane::app {

void registerIslandNoticesViews(ViewRegistry& registry);

}  // namespace korvane::app
