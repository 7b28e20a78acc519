#include "assistant/views/meetings/chip_flow_layout.h"

#include <algorithm>
#include <vector>

namespace korvane {

ChipFlowLayout::ChipFlowLayout(QQuickItem* parent) : FlowLayoutItem(parent) {}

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

void ChipFlowLayout::updatePolish() {
    const Children children = placedChildren();
    const std::vector<IslandFlowSize>& sizes = children.sizes;
    // Without stretching the last child counts at its own width.
    const double lastMinWidth =
        stretchesLastChild_ || sizes.empty() ? lastChildMinWidth_ : sizes.back().width;
    setImplicitWidth(chipFlowOneRowWidth(sizes, spacing_, lastMinWidth));
    // Setting the implicit width may have given a layout without a width of its own a new one.
    ChipFlowArrangement arranged = chipFlowArrangement(sizes, spacing_, lastMinWidth, width());
    if (!stretchesLastChild_ && !arranged.placements.empty())
        arranged.placements.back().width = std::min(sizes.back().width, width());
    place(children.items, arranged.placements);
    setImplicitHeight(arranged.height);
}

}  // namespace korvane

#include "moc_chip_flow_layout.cpp"
