#include "assistant/views/meetings/chip_flow_layout.h"

#include <QPropertyAnimation>
#include <QVariantAnimation>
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
    const bool moves = animatesNextLayout_ && moveDuration_ > 0;
    animatesNextLayout_ = false;
    for (std::size_t index = 0;
         index < children.items.size() && index < arranged.placements.size(); ++index) {
        const IslandFlowPlacement& placement = arranged.placements[index];
        moveTo(children.items[index],
               QRectF(placement.x, placement.y, placement.width, placement.height), moves);
    }
    setImplicitHeight(arranged.height);
}

void ChipFlowLayout::animateNextLayout() {
    animatesNextLayout_ = true;
    polish();
}

void ChipFlowLayout::moveTo(QQuickItem* child, const QRectF& to, bool moves) {
    const bool first = placed_.insert(child).second;
    QPointer<QVariantAnimation>& motion = moving_[child];
    const QRectF from(child->position(), child->size());
    if (motion && motion->state() == QAbstractAnimation::Running && !moves) {
        motion->setEndValue(to);
        return;
    }
    if (motion)
        motion->stop();
    if (!moves || from == to || first) {
        child->setPosition(to.topLeft());
        child->setSize(to.size());
    }
    if (!moves)
        return;
    if (first) {
        // A new chip fades in where it stands.
        auto* fade = new QPropertyAnimation(child, "opacity", child);
        fade->setDuration(moveDuration_);
        fade->setEasingCurve(moveEasing_);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        fade->start(QAbstractAnimation::DeleteWhenStopped);
        return;
    }
    if (from == to)
        return;
    motion = new QVariantAnimation(this);
    motion->setDuration(moveDuration_);
    motion->setEasingCurve(moveEasing_);
    motion->setStartValue(from);
    motion->setEndValue(to);
    const QPointer<QQuickItem> moved(child);
    connect(motion, &QVariantAnimation::valueChanged, this, [moved](const QVariant& frame) {
        if (!moved)
            return;
        const QRectF now = frame.toRectF();
        moved->setPosition(now.topLeft());
        moved->setSize(now.size());
    });
    motion->start(QAbstractAnimation::DeleteWhenStopped);
}

void ChipFlowLayout::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemChildRemovedChange) {
        placed_.erase(data.item);
        if (const auto found = moving_.find(data.item); found != moving_.end()) {
            if (found->second)
                found->second->stop();
            moving_.erase(found);
        }
    }
    FlowLayoutItem::itemChange(change, data);
}

}  // namespace korvane

#include "moc_chip_flow_layout.cpp"
