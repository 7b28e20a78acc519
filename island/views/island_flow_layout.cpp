#include "island/views/island_flow_layout.h"

#include <algorithm>
#include <vector>

#include "ui/island_flow_rows.h"

namespace korvane {
namespace {

// Repeaters are items of the child list that only make the children; they take no place.
bool takesPlaceInIslandFlow(const QQuickItem* child) {
    return child->isVisible() && !child->inherits("QQuickRepeater");
}

}  // namespace

IslandFlowLayout::IslandFlowLayout(QQuickItem* parent) : QQuickItem(parent) {}

void IslandFlowLayout::setSpacing(qreal spacing) {
    if (spacing == spacing_)
        return;
    spacing_ = spacing;
    emit spacingChanged();
    polish();
}

void IslandFlowLayout::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemChildAddedChange) {
        watch(data.item);
        polish();
    } else if (change == ItemChildRemovedChange) {
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void IslandFlowLayout::watch(QQuickItem* child) {
    connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void IslandFlowLayout::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

void IslandFlowLayout::componentComplete() {
    QQuickItem::componentComplete();
    polish();
}

void IslandFlowLayout::updatePolish() {
    std::vector<QQuickItem*> placed;
    std::vector<IslandFlowSize> sizes;
    for (QQuickItem* child : childItems()) {
        if (!takesPlaceInIslandFlow(child))
            continue;
        placed.push_back(child);
        sizes.push_back({child->implicitWidth(), child->implicitHeight()});
    }
    setImplicitWidth(islandFlowSizeThatFits(sizes, spacing_, std::nullopt).width);
    // Setting the implicit width may have given an item without a width of its own a new one.
    const auto placements = islandFlowPlacements(sizes, spacing_, width());
    double bottom = 0;
    for (std::size_t index = 0; index < placed.size(); ++index) {
        const IslandFlowPlacement& place = placements[index];
        placed[index]->setPosition({place.x, place.y});
        placed[index]->setSize({place.width, place.height});
        bottom = std::max(bottom, place.y + place.height);
    }
    setImplicitHeight(bottom);
}

}  // namespace korvane
