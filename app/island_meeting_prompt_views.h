#pragma once

// The island's meeting prompt in the view registry: its peek and its row in each countdown state.

#include "app/view_registry.h"

namespace korvane::app {

// Adds "IslandMeetingPromptPeek-<state>" and "IslandMeetingPromptRow-<state>" for each of the
// eight states (counting, recording, stopping, skipped, unanswered, kept, stopped, idle).
void registerIslandMeetingPromptViews(ViewRegistry& registry);

}  // namespace korvane::app
