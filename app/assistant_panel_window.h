#pragma once

// The program's assistant panel: one controller for the process, over the panel coordinator, the
// shared settings and session store, the desktop's screens and a Qt Quick window per show.
// Main thread.

class QQmlEngine;

namespace korvane {
class AssistantPanelController;
}  // namespace korvane

namespace korvane::platform {
struct PlatformPorts;
}  // namespace korvane::platform

namespace korvane::app {

// Made on first use over `ports`, whose panel windows load their views in `engine`; both outlive
// it. Kept for the life of the process.
AssistantPanelController& sharedAssistantPanelController(const platform::PlatformPorts& ports,
                                                         QQmlEngine& engine);

}  // namespace korvane::app
