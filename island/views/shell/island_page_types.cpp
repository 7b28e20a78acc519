#include "island/views/shell/island_page_types.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace korvane {

IslandPageTypes::IslandPageTypes(QQmlEngine& engine, QObject* parent)
    : QObject(parent), engine_(&engine) {}

void IslandPageTypes::prepare(const QUrl& view) {
    if (!engine_ || view.isEmpty() || components_.count(view.toString()))
        return;
    components_[view.toString()] =
        new QQmlComponent(engine_, view, QQmlComponent::Asynchronous, this);
}

QQmlComponent* IslandPageTypes::prepared(const QUrl& view) const {
    const auto found = components_.find(view.toString());
    return found == components_.end() ? nullptr : found->second;
}

}  // namespace korvane
