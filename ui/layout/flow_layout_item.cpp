#include "ui/layout/flow_layout_item.h"

namespace korvane {

FlowLayoutItem::Children FlowLayoutItem::placedChildren() const {
    Children children;
    for (QQuickItem* child : childItems()) {
        if (!child->isVisible() || child->inherits("QQuickRepeater"))
            continue;
        children.items.push_back(child);
        children.sizes.push_back({child->implicitWidth(), child->implicitHeight()});
    }
    return children;
}

void FlowLayoutItem::place(const std::vector<QQuickItem*>& children,
                           const std::vector<IslandFlowPlacement>& placements) {
    for (std::size_t index = 0; index < children.size() && index < placements.size(); ++index) {
        const IslandFlowPlacement& placement = placements[index];
        children[index]->setPosition({placement.x, placement.y});
        children[index]->setSize({placement.width, placement.height});
    }
}

void FlowLayoutItem::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemChildAddedChange) {
        watch(data.item);
        polish();
    } else if (change == ItemChildRemovedChange) {
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void FlowLayoutItem::watch(QQuickItem* child) {
    connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void FlowLayoutItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

void FlowLayoutItem::componentComplete() {
    QQuickItem::componentComplete();
    polish();
}

}  // namespace korvane
