#include "island/views/meetings/island_meetings_workspace_view_loader.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <memory>

#include "island/views/meetings/island_meeting_detail_model.h"
#include "island/views/meetings/island_meetings_workspace_model.h"
#include "ui/windows/view_in_window.h"

namespace korvane {

QUrl islandMeetingsWorkspaceViewSource() {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandMeetingsWorkspaceView.qml"));
}

bool loadIslandMeetingsWorkspaceView(QQmlEngine& engine, QQuickWindow& window,
                                     const IslandMeetingsWorkspace& workspace,
                                     IslandFloatingLayer* floating, Scheduler& mainQueue,
                                     const IslandMeetingSessionPanelSource* sessionPanel) {
    QQuickItem* view = ui::putViewInWindow(
        engine, window, islandMeetingsWorkspaceViewSource(),
        std::make_unique<IslandMeetingsWorkspaceModel>(
            workspace, floating, mainQueue,
            sessionPanel ? std::optional(*sessionPanel) : std::nullopt));
    if (!view)
        return false;
    ui::sizeViewToWindow(*view, window);
    return true;
}

}  // namespace korvane
