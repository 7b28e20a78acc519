#include "island/views/controls/choices/island_flow_layout.h"

#include <algorithm>
#include <vector>

namespace korvane {

IslandFlowLayout::IslandFlowLayout(QQuickItem* parent) : FlowLayoutItem(parent) {}

void IslandFlowLayout::setSpacing(qreal spacing) {
    if (spacing == spacing_)
        return;
    spacing_ = spacing;
    emit spacingChanged();
    polish();
}

void IslandFlowLayout::updatePolish() {
    const Children children = placedChildren();
    setImplicitWidth(islandFlowOneRowWidth(children.sizes, spacing_));
    // Setting the implicit width may have given an item without a width of its own a new one.
    const auto placements = islandFlowPlacements(children.sizes, spacing_, width());
    place(children.items, placements);
    double bottom = 0;
    for (const IslandFlowPlacement& placement : placements)
        bottom = std::max(bottom, placement.y + placement.height);
    setImplicitHeight(bottom);
}

}  // namespace korvane

#include "moc_island_flow_layout.cpp"
