#include "app/windows/assistant/assistant_panel_window.h"

#include <QQuickWindow>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/panel/assistant_panel_window_controller.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/speech/speech_assets.h"
#include "assistant/views/panel/assistant_panel_view_loader.h"
#include "assistant/views/pictures/screenshot_viewer_controller.h"
#include "platform/linux/windows/assistant_panel_window_qt.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"

namespace korvane::app {

std::unique_ptr<AssistantPanelWindowController> makeProgramAssistantPanel(
    const platform::PlatformPorts& ports, QQmlEngine& engine, ProgramAssistantPanelParts parts) {
    // The panel whose layout its views reset; set once it is made, before any view loads.
    auto made = std::make_shared<AssistantPanelWindowController*>(nullptr);
    AppSettings& settings = parts.settings;
    AssistantSessionStore& sessions = parts.sessions;
    SpeechAssets& speechAssets = parts.speechAssets;
    ScreenshotViewerController& viewer = parts.screenshotViewer;
    auto openSavedSession = std::move(parts.openSavedSession);
    auto* controller = new AssistantPanelWindowController({
        .mainQueue = ports.mainQueue,
        .settings = settings,
        .screens = ports.screens,
        .notifications = parts.notifications,
        .makeWindow =
            [&ports, &engine, &settings, &sessions, &speechAssets, &viewer, made, openSavedSession](
                Size size, std::function<void()> onClose,
                std::function<std::optional<std::uint32_t>()> displayID) {
                return std::make_unique<platform::AssistantPanelWindowQt>(
                    size, [&ports, &engine, &settings, &sessions, &speechAssets, &viewer, made,
                           openSavedSession, onClose = std::move(onClose),
                           displayID = std::move(displayID)](QQuickWindow& window) {
                        AssistantCoordinator& coordinator = AssistantCoordinator::panel();
                        loadAssistantPanelView(
                            engine, window,
                            {.coordinator = coordinator,
                             .settings = settings,
                             .onClose = onClose,
                             .displayID = displayID,
                             .screens = &ports.screens,
                             .pasteboard = &ports.pasteboard,
                             .showScreenshot =
                                 [&viewer](const AssistantScreenshot& picture) {
                                     viewer.show(picture);
                                 },
                             .sessionDeleted =
                                 [](Uuid id) { AssistantCoordinator::sessionDeleted(id); },
                             .recordingSessionIDs =
                                 [] {
                                     std::set<Uuid> recording;
                                     for (AssistantCoordinator* surface :
                                          {&AssistantCoordinator::panel(),
                                           &AssistantCoordinator::chat(),
                                           &AssistantCoordinator::meetings()})
                                         recording.merge(
                                             std::set<Uuid>(surface->capturingSessionIDs.get()));
                                     return recording;
                                 },
                             .openSavedSession = openSavedSession,
                             .haptics = &ports.haptics},
                            sessions,
                            [&speechAssets](const std::string& code, auto done) {
                                // Listed once per run by the speech assets, then kept.
                                done(speechAssets.supportedSpeechLanguages(code));
                            },
                            {.pasteboard = &ports.pasteboard,
                             .mainQueue = &ports.mainQueue,
                             .resetLayout = [made] { (*made)->resetLayout(); },
                             .copiedTimers = &ports.continuousTimers});
                    });
            },
        .closeScreenshotViewer = [&viewer] { viewer.close(); },
    });
    *made = controller;
    return std::unique_ptr<AssistantPanelWindowController>(controller);
}

}  // namespace korvane::app
