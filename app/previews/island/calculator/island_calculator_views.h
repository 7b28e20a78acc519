#pragma once

// The island's Calculator page in the view registry: an empty display, a line being typed with an
// open bracket and its live result, an answer over a tape of records, an error, the secondary
// functions in radians with the angle badge, typing refused, and asking to clear the history.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandCalculatorPage-empty", "-typing", "-answer", "-error", "-second", "-refused" and
// "-clearing".
void registerIslandCalculatorViews(ViewRegistry& registry);

}  // namespace korvane::app
