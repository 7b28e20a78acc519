#pragma once

// The island's Clipboard page in the view registry: the introduction, the permission card, the
// empty history, a history of every kind of clip in regular and compact cards, with a clip's
// menu open, asking to clear, and paused with the filter's empty state.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandClipboardPage-intro", "-permission", "-empty", "-regular", "-compact", "-menu",
// "-clearing" and "-paused-filtered".
void registerIslandClipboardViews(ViewRegistry& registry);

}  // namespace korvane::app
