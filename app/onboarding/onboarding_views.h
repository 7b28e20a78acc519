#pragma once

// The first-run window's views in the views registry: every step, and the set-up step with its
// rows needed, granted, downloading, failed and with the optional section open.

namespace korvane::app {

class ViewRegistry;

void registerOnboardingViews(ViewRegistry& registry);

}  // namespace korvane::app
