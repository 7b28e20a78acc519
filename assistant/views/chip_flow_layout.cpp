#include "assistant/views/chip_flow_layout.h"

#include <algorithm>
#include <vector>

#include "ui/island_flow_rows.h"

namespace korvane {
namespace {

// Repeaters are items of the child list that only make the children; they take no place.
bool takesPlaceInChipFlow(const QQuickItem* child) {
    return child->isVisible() && !child->inherits("QQuickRepeater");
}

}  // namespace

ChipFlowLayout::ChipFlowLayout(QQuickItem* parent) : QQuickItem(parent) {}

void ChipFlowLayout::changed() {
    emit layoutChanged();
    polish();
}

void ChipFlowLayout::setSpacing(qreal spacing) {
    if (spacing == spacing_)
        return;
    spacing_ = spacing;
    changed();
}

void ChipFlowLayout::setStretchesLastChild(bool stretches) {
    if (stretches == stretchesLastChild_)
        return;
    stretchesLastChild_ = stretches;
    changed();
}

void ChipFlowLayout::setLastChildMinWidth(qreal width) {
    if (width == lastChildMinWidth_)
        return;
    lastChildMinWidth_ = width;
    changed();
}

void ChipFlowLayout::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemChildAddedChange) {
        watch(data.item);
        polish();
    } else if (change == ItemChildRemovedChange) {
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void ChipFlowLayout::watch(QQuickItem* child) {
    connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void ChipFlowLayout::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

void ChipFlowLayout::componentComplete() {
    QQuickItem::componentComplete();
    polish();
}

void ChipFlowLayout::updatePolish() {
    std::vector<QQuickItem*> placed;
    std::vector<IslandFlowSize> sizes;
    for (QQuickItem* child : childItems()) {
        if (!takesPlaceInChipFlow(child))
            continue;
        placed.push_back(child);
        sizes.push_back({child->implicitWidth(), child->implicitHeight()});
    }
    // Without stretching the last child counts at its own width.
    const double lastMinWidth =
        stretchesLastChild_ || sizes.empty() ? lastChildMinWidth_ : sizes.back().width;
    setImplicitWidth(chipFlowSizeThatFits(sizes, spacing_, lastMinWidth, std::nullopt).width);
    std::vector<IslandFlowPlacement> placements =
        chipFlowPlacements(sizes, spacing_, lastMinWidth, width());
    if (!stretchesLastChild_ && !placements.empty())
        placements.back().width = std::min(sizes.back().width, width());
    for (std::size_t index = 0; index < placed.size(); ++index) {
        const IslandFlowPlacement& place = placements[index];
        placed[index]->setPosition({place.x, place.y});
        placed[index]->setSize({place.width, place.height});
    }
    setImplicitHeight(chipFlowSizeThatFits(sizes, spacing_, lastMinWidth, width()).height);
}

}  // namespace korvane
