#include "island/views/floating/island_floating_collector.h"

#include <QQuickWindow>

#include "island/views/floating/island_floating_markers.h"

namespace korvane {
namespace {

void collectUnder(const QQuickItem* item, std::vector<IslandFloating>& values) {
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (auto* outline = qobject_cast<IslandFloatingOutlineMarker*>(child))
            values.push_back(IslandFloating::outline(outline, outline->shape()));
        else if (qobject_cast<IslandFloatingPageMarker*>(child))
            values.push_back(IslandFloating::page(child));
        collectUnder(child, values);
    }
}

}  // namespace

IslandFloatingCollector::IslandFloatingCollector(QQuickItem* parent) : QQuickItem(parent) {}

void IslandFloatingCollector::setFloatingLayer(IslandFloatingLayerObject* layer) {
    if (layer_ == layer)
        return;
    layer_ = layer;
    // A new layer has seen no measure yet.
    last_.reset();
    polish();
    emit floatingLayerChanged();
}

std::vector<IslandFloating> IslandFloatingCollector::collect() const {
    std::vector<IslandFloating> values;
    if (parentItem())
        collectUnder(parentItem(), values);
    return values;
}

void IslandFloatingCollector::measure() {
    if (!layer_)
        return;
    auto measured = IslandFloatingMeasure::make(collect(), [this](IslandFloatingAnchor anchor) {
        const auto* item = static_cast<const QQuickItem*>(anchor);
        const QRectF rect = item->mapRectToItem(this, item->boundingRect());
        return Rect{rect.x(), rect.y(), rect.width(), rect.height()};
    });
    if (last_ == measured)
        return;
    layer_->update(measured);
    last_ = std::move(measured);
}

void IslandFloatingCollector::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) {
        disconnect(frames_);
        if (value.window != nullptr) {
            frames_ = connect(value.window, &QQuickWindow::afterAnimating, this,
                              &IslandFloatingCollector::measure);
            // The first measure, also for a window that is grabbed without running frames.
            polish();
        }
    }
    QQuickItem::itemChange(change, value);
}

void IslandFloatingCollector::updatePolish() {
    measure();
}

}  // namespace korvane

#include "moc_island_floating_collector.cpp"
