#pragma once

// The program's assistant panel: one controller for the process, over the panel coordinator, the
// settings and the shared session store, the desktop's screens and a Qt Quick window per show.
// Main thread.

#include <memory>

class QQmlEngine;

namespace korvane {
class AppSettings;
class AssistantPanelWindowController;
}  // namespace korvane

namespace korvane::platform {
struct PlatformPorts;
}  // namespace korvane::platform

namespace korvane::app {

// The panel over `ports` and `settings`, whose windows load their views in `engine`; all three
// outlive it. The program's composition root makes the one panel.
std::unique_ptr<AssistantPanelWindowController> makeProgramAssistantPanel(
    const platform::PlatformPorts& ports, QQmlEngine& engine, AppSettings& settings);

}  // namespace korvane::app
