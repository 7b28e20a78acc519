#include "island/views/shell/pages/island_page_types.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include "island/views/meetings/island_meetings_workspace_view_loader.h"

namespace korvane {

IslandPageTypes::IslandPageTypes(QQmlEngine& engine, QObject* parent)
    : QObject(parent), engine_(&engine) {}

void IslandPageTypes::prepare(const QUrl& view) {
    if (!engine_ || view.isEmpty() || components_.count(view.toString()))
        return;
    components_[view.toString()] =
        new QQmlComponent(engine_, view, QQmlComponent::Asynchronous, this);
}

void IslandPageTypes::prepareOpen(const QUrl& page) {
    prepare(page);
    prepare(islandMeetingsWorkspaceViewSource());
}

QQmlComponent* IslandPageTypes::prepared(const QUrl& view) const {
    const auto found = components_.find(view.toString());
    return found == components_.end() ? nullptr : found->second;
}

}  // namespace korvane
