#pragma once

// The privacy report of the running program: its inputs gathered from the shared settings, the
// program's own environment, the user's home folder (for the `claude` tool's settings files), the
// weather store, the updater and the island's reminders; and the report's engines as the support
// details list them. Main thread; the island must be installed.

#include <vector>

#include "app/about/support_details.h"

namespace korvane {
struct PrivacyInputs;
struct PrivacyReport;
}  // namespace korvane

namespace korvane::platform {
struct PlatformPorts;
}

namespace korvane::app {

PrivacyInputs currentPrivacyInputs(const platform::PlatformPorts& ports);

// One line per slot, in slot order: the slot's English name, its engine's name and the short
// name of where its text goes. Pure.
std::vector<SupportEngineUse> supportEngineUses(const PrivacyReport& report);

}  // namespace korvane::app
