#pragma once

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// The meeting session panel's parts: the header renaming, with labels beyond two and with the
// recordings stepper; the Setup tab with a setup of its own, closed and with its model list open.
void registerIslandMeetingSessionViews(ViewRegistry& registry);

}  // namespace korvane::app
