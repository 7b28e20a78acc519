#pragma once

// The attendee chips field in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "AttendeeChipsField" (names wrapping over rows), "AttendeeChipsField-scrolling" (more
// names than its height holds) and "AttendeeChipsField-empty" (the prompt).
void registerAttendeeChipsViews(ViewRegistry& registry);

}  // namespace korvane::app
