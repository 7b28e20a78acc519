#include "island/views/reminders/island_reminders_workspace_view_loader.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <memory>

#include "island/views/reminders/island_reminders_workspace_model.h"
#include "ui/windows/view_in_window.h"

namespace korvane {

bool loadIslandRemindersWorkspaceView(QQmlEngine& engine, QQuickWindow& window,
                                      const IslandRemindersWorkspace& workspace,
                                      IslandFloatingLayer* floating, Scheduler& mainQueue) {
    QQuickItem* view = ui::putViewInWindow(
        engine, window,
        QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandRemindersWorkspace.qml")),
        std::make_unique<IslandRemindersWorkspaceModel>(workspace, mainQueue, floating));
    if (!view)
        return false;
    ui::sizeViewToWindow(*view, window);
    return true;
}

}  // namespace korvane
