#include "island/views/floating/island_floating_collector.h"

#include <QQuickWindow>
#include <algorithm>
#include <utility>
#include <vector>

#include "island/views/floating/island_floating_markers.h"

namespace korvane {
namespace {

// The path from `top` down to `item`: the index of each item among its parent's children, from
// below `top` to `item`; empty when `item` does not lie under `top`.
std::vector<qsizetype> pathUnder(const QQuickItem* top, const QQuickItem* item) {
    std::vector<qsizetype> path;
    for (const QQuickItem* at = item; at != top; at = at->parentItem()) {
        const QQuickItem* parent = at->parentItem();
        if (!parent)
            return {};
        path.push_back(parent->childItems().indexOf(at));
    }
    std::reverse(path.begin(), path.end());
    return path;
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
    const QQuickItem* top = parentItem();
    if (!top)
        return {};
    // The visible markers under the parent (a marker inside a hidden item is not visible), in
    // view order: an item before its children, children in their order.
    std::vector<std::pair<std::vector<qsizetype>, QQuickItem*>> found;
    for (QQuickItem* marker : islandFloatingMarkers()) {
        if (!marker->isVisible())
            continue;
        auto path = pathUnder(top, marker);
        if (!path.empty())
            found.emplace_back(std::move(path), marker);
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<IslandFloating> values;
    values.reserve(found.size());
    for (const auto& [path, marker] : found) {
        if (auto* outline = qobject_cast<IslandFloatingOutlineMarker*>(marker))
            values.push_back(IslandFloating::outline(outline, outline->shape()));
        else
            values.push_back(IslandFloating::page(marker));
    }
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
