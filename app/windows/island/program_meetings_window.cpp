#include "app/windows/island/program_meetings_window.h"

#include <QQuickWindow>
#include <QWindow>
#include <memory>
#include <utility>

#include "assistant/coordinator/assistant_coordinator.h"
#include "island/views/meetings/island_meeting_detail_model.h"
#include "island/views/meetings/island_meetings_workspace_view_loader.h"
#include "meetings/page/island_meetings_workspace.h"
#include "meetings/services/meeting_nudge_service.h"
#include "platform/linux/windows/meetings_panel_qt.h"
#include "platform/platform_ports.h"

namespace korvane::app {

IslandMeetingsWindowEnvironment programMeetingsWindowEnvironment(
    const platform::PlatformPorts& ports, QQmlEngine& engine,
    std::function<QWindow*()> islandWindow, MeetingsDesktop desktop) {
    using Placement = IslandMeetingsWindowController::Placement;
    return {
        .mainQueue = ports.mainQueue,
        .screens = ports.screens,
        .islandPanel = [islandWindow]() -> std::optional<std::uint64_t> {
            QWindow* window = islandWindow();
            if (!window)
                return std::nullopt;
            return static_cast<std::uint64_t>(window->winId());
        },
        .makePanel =
            [islandWindow, &engine, &ports, desktop](
                Placement placement, const Rect& frame,
                const IslandMeetingsWindowController::WorkspaceMaker& content,
                IslandFloatingLayer* floating) -> std::unique_ptr<platform::MeetingsPanel> {
            if (!content)
                return nullptr;
            const auto load = [&engine, &ports, placement, content, floating,
                               desktop](QQuickWindow& window) {
                IslandMeetingsWorkspace workspace = content(placement);
                const std::optional<IslandMeetingSessionPanelSource> sessionPanel =
                    desktop ? desktop(workspace) : std::nullopt;
                loadIslandMeetingsWorkspaceView(engine, window, workspace, floating,
                                                ports.mainQueue,
                                                sessionPanel ? &*sessionPanel : nullptr);
            };
            if (placement == Placement::standalone)
                return std::make_unique<platform::MeetingsPanelQt>(frame, load);
            QWindow* parent = islandWindow();
            if (!parent)
                return nullptr;
            return std::make_unique<platform::MeetingsPanelQt>(*parent, frame, load);
        },
    };
}

MeetingsDesktop programMeetingsDesktop(const platform::PlatformPorts& ports,
                                       LoadSpeechLanguages loadLanguages) {
    return [&ports, loadLanguages = std::move(loadLanguages)](IslandMeetingsWorkspace& workspace) {
        workspace.autoStartedEvent = [] {
            return MeetingNudgeService::shared().autoStartedEvent();
        };
        return IslandMeetingSessionPanelSource{
            .inputs = {.coordinator = AssistantCoordinator::meetings(),
                       .settings = workspace.settings,
                       .screens = &ports.screens,
                       .pasteboard = &ports.pasteboard,
                       .copiedTimers = &ports.continuousTimers},
            .fileChooser = ports.fileChooser,
            .loadLanguages = loadLanguages};
    };
}

}  // namespace korvane::app
