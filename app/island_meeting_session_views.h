#pragma once

#include "app/view_registry.h"

namespace korvane::app {

// The meeting session panel's parts: the header renaming, with labels beyond two and with the
// recordings stepper.
void registerIslandMeetingSessionViews(ViewRegistry& registry);

}  // namespace korvane::app
