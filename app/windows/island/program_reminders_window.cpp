#include "app/windows/island/program_reminders_window.h"

#include <QQuickWindow>
#include <QWindow>
#include <memory>
#include <utility>

#include "island/views/reminders/island_reminders_workspace_view_loader.h"
#include "platform/linux/windows/meetings_panel_qt.h"
#include "platform/platform_ports.h"

namespace korvane::app {

IslandRemindersWindowEnvironment programRemindersWindowEnvironment(
    const platform::PlatformPorts& ports, QQmlEngine& engine,
    std::function<QWindow*()> islandWindow) {
    return {
        .mainQueue = ports.mainQueue,
        .islandPanel = [islandWindow]() -> std::optional<std::uint64_t> {
            QWindow* window = islandWindow();
            if (!window)
                return std::nullopt;
            return static_cast<std::uint64_t>(window->winId());
        },
        .makePanel =
            [islandWindow, &engine, &ports](const Rect& frame,
                                            const IslandRemindersWorkspace& workspace,
                                            IslandFloatingLayer* floating)
            -> std::unique_ptr<platform::MeetingsPanel> {
            QWindow* parent = islandWindow();
            if (!parent)
                return nullptr;
            return std::make_unique<platform::MeetingsPanelQt>(
                *parent, frame, [&engine, &ports, workspace, floating](QQuickWindow& window) {
                    loadIslandRemindersWorkspaceView(engine, window, workspace, floating,
                                                     ports.mainQueue);
                });
        },
    };
}

}  // namespace korvane::app
