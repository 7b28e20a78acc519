#pragma once

// The program's assistant panel: one controller for the process, over the panel coordinator, the
// settings, the saved sessions, the desktop's screens and a Qt Quick window per show. Main thread.

#include <functional>
#include <memory>

class QQmlEngine;

namespace korvane {
class AppSettings;
class AssistantPanelWindowController;
struct AssistantSessionRecord;
class AssistantSessionStore;
class NotificationCenter;
class ScreenshotViewerController;
class SpeechAssets;
}  // namespace korvane

namespace korvane::platform {
struct PlatformPorts;
}  // namespace korvane::platform

namespace korvane::app {

// What the panel works with besides the ports: the settings, the program's notifications, the saved
// sessions its sidebar lists, the speech assets that list the languages of speech, the one viewer
// its pictures open in, and where a saved session of another mode opens (meeting notes on the
// island's Meetings page, a chat on its Chat page).
struct ProgramAssistantPanelParts {
    AppSettings& settings;
    NotificationCenter& notifications;
    AssistantSessionStore& sessions;
    SpeechAssets& speechAssets;
    ScreenshotViewerController& screenshotViewer;
    std::function<void(const AssistantSessionRecord&)> openSavedSession;
};

// The panel over `ports` and `parts`, whose windows load their views in `engine`; all of them
// outlive it. The program's composition root makes the one panel.
std::unique_ptr<AssistantPanelWindowController> makeProgramAssistantPanel(
    const platform::PlatformPorts& ports, QQmlEngine& engine, ProgramAssistantPanelParts parts);

}  // namespace korvane::app
