#include "app/assistant_panel_window.h"

#include <QQuickWindow>

// Qt's `forever` keyword macro would rewrite the retention settings' `forever` case.
#undef forever

#include "app/program_screenshot_viewer.h"
#include "assistant/assistant_panel_window_controller.h"
#include "assistant/assistant_session_store.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/speech/shared_speech_assets.h"
#include "assistant/speech/speech_assets.h"
#include "assistant/views/assistant_panel_view_loader.h"
#include "assistant/views/screenshot_viewer_controller.h"
#include "core/notification_center.h"
#include "platform/linux/assistant_panel_window_qt.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"

namespace korvane::app {

std::unique_ptr<AssistantPanelWindowController> makeProgramAssistantPanel(
    const platform::PlatformPorts& ports, QQmlEngine& engine, AppSettings& settings) {
    // The panel whose layout its views reset; set once it is made, before any view loads.
    auto made = std::make_shared<AssistantPanelWindowController*>(nullptr);
    auto* controller = new AssistantPanelWindowController({
        .mainQueue = ports.mainQueue,
        .settings = settings,
        .screens = ports.screens,
        .notifications = NotificationCenter::defaultCenter(),
        .makeWindow =
            [&ports, &engine, &settings, made](
                Size size, std::function<void()> onClose,
                std::function<std::optional<std::uint32_t>()> displayID) {
                return std::make_unique<platform::AssistantPanelWindowQt>(
                    size, [&ports, &engine, &settings, made, onClose = std::move(onClose),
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
                                 [&ports, &engine](const AssistantScreenshot& picture) {
                                     programScreenshotViewer(ports, engine).show(picture);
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
                             .openSavedSession = {},
                             .haptics = &ports.haptics},
                            AssistantSessionStore::shared(),
                            [](const std::string& code, auto done) {
                                // Listed once per run by the speech assets, then kept.
                                done(sharedSpeechAssets().supportedSpeechLanguages(code));
                            },
                            {.pasteboard = &ports.pasteboard,
                             .mainQueue = &ports.mainQueue,
                             .resetLayout = [made] { (*made)->resetLayout(); }});
                    });
            },
        .closeScreenshotViewer = [&ports,
                                  &engine] { programScreenshotViewer(ports, engine).close(); },
    });
    *made = controller;
    return std::unique_ptr<AssistantPanelWindowController>(controller);
}

}  // namespace korvane::app
