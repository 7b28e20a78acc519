#pragma once

// The meeting countdown's own panel in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "MeetingCountdownView-<state>" for each of its eight states (counting, recording,
// stopping, skipped, unanswered, kept, stopped, idle).
void registerMeetingCountdownViews(ViewRegistry& registry);

}  // namespace korvane::app
