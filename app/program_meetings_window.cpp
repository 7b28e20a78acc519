#include "app/program_meetings_window.h"

#include <QQuickWindow>
#include <QWindow>
#include <memory>
#include <utility>

#include "island/views/island_meetings_workspace_view_loader.h"
#include "meetings/island_meetings_workspace.h"
#include "platform/linux/meetings_panel_qt.h"
#include "platform/platform_ports.h"

namespace korvane::app {

IslandMeetingsWindowEnvironment programMeetingsWindowEnvironment(
    const platform::PlatformPorts& ports, QQmlEngine& engine,
    std::function<QWindow*()> islandWindow) {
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
            [islandWindow, &engine, &mainQueue = ports.mainQueue](
                Placement placement, const Rect& frame,
                const IslandMeetingsWindowController::WorkspaceMaker& content,
                IslandFloatingLayer* floating) -> std::unique_ptr<platform::MeetingsPanel> {
            if (!content)
                return nullptr;
            const auto load = [&engine, &mainQueue, placement, content,
                               floating](QQuickWindow& window) {
                loadIslandMeetingsWorkspaceView(engine, window, content(placement), floating,
                                                mainQueue);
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

}  // namespace korvane::app
