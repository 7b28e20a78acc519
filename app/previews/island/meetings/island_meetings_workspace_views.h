#pragma once

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// The Meetings page as its window shows it, over the island and standing on its own, and the
// island's own page under the island-placed window; the details of a coming meeting, of a missed
// one with recordings to attach, and of no row chosen.
void registerIslandMeetingsWorkspaceViews(ViewRegistry& registry);

}  // namespace korvane::app
