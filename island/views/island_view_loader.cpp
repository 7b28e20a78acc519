#include "island/views/island_view_loader.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "core/logger.h"
#include "island/views/island_view_model.h"

namespace korvane {

bool loadIslandView(QQmlEngine& engine, QQuickWindow& window, IslandModel& model) {
    auto viewModel = std::make_unique<IslandViewModel>(model);
    QQmlComponent component(&engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandView.qml")),
                            QQmlComponent::PreferSynchronous);
    QQuickItem* view = nullptr;
    if (component.isReady()) {
        view = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("viewModel"), QVariant::fromValue(viewModel.get())}}));
    }
    if (!view) {
        Logger("app.korvane", "Island")
            .error("The island's view could not be made: {}", component.errorString().toStdString());
        return false;
    }
    view->setParentItem(window.contentItem());
    view->setParent(&window);
    // Goes with the view, after the bindings that read it.
    viewModel.release()->setParent(view);
    return true;
}

}  // namespace korvane
