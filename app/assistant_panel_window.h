#pragma once

// The program's assistant panel: one controller for the process, over the panel coordinator, the
// shared settings and session store, the desktop's screens and a Qt Quick window per show.
// Main thread.

namespace korvane {
class AssistantPanelController;
}  // namespace korvane

namespace korvane::platform {
struct PlatformPorts;
}  // namespace korvane::platform

namespace korvane::app {

// Made on first use over `ports`, which outlive it; kept for the life of the process.
AssistantPanelController& sharedAssistantPanelController(const platform::PlatformPorts& ports);

}  // namespace korvane::app
