#pragma once

// The island's meeting views in the view registry: the meeting prompt's peek and row in each
// countdown state, and the meeting-soon strip and peek.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandMeetingPromptPeek-<state>" and "IslandMeetingPromptRow-<state>" for each of the
// eight states (counting, recording, stopping, skipped, unanswered, kept, stopped, idle), and
// the meeting-soon strip (minutes left, and the dot of a started meeting) and peek.
void registerIslandMeetingPromptViews(ViewRegistry& registry);

}  // namespace korvane::app
