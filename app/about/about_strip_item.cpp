#include "app/about/about_strip_item.h"

namespace korvane::app {

AboutStripItem::AboutStripItem(QQuickItem* parent) : QQuickItem(parent) {}

void AboutStripItem::setSpacing(qreal spacing) {
    if (layout_.spacing == spacing) return;
    layout_.spacing = spacing;
    polish();
    Q_EMIT spacingChanged();
}

void AboutStripItem::setLineSpacing(qreal lineSpacing) {
    if (layout_.lineSpacing == lineSpacing) return;
    layout_.lineSpacing = lineSpacing;
    polish();
    Q_EMIT lineSpacingChanged();
}

void AboutStripItem::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemChildAddedChange && data.item) {
        // A child that changes its size or shows or hides moves the others.
        connect(data.item, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange && data.item) {
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void AboutStripItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width()) polish();
}

QList<QQuickItem*> AboutStripItem::placedChildren() const {
    QList<QQuickItem*> placed;
    for (QQuickItem* child : childItems()) {
        if (!child->isVisible()) continue;
        if (child->implicitWidth() <= 0 && child->implicitHeight() <= 0) continue;
        placed.append(child);
    }
    return placed;
}

void AboutStripItem::updatePolish() {
    const QList<QQuickItem*> children = placedChildren();
    std::vector<StripSize> sizes;
    sizes.reserve(static_cast<std::size_t>(children.size()));
    for (QQuickItem* child : children) sizes.push_back({child->implicitWidth(), child->implicitHeight()});

    setImplicitWidth(layout_.sizeThatFits(sizes, std::nullopt).width);
    // Before the width is known the strip measures as one row.
    const std::optional<double> available =
        widthValid() || width() > 0 ? std::optional<double>(width()) : std::nullopt;
    setImplicitHeight(layout_.sizeThatFits(sizes, available).height);

    const auto positions = layout_.place(sizes, {0, 0}, available.value_or(implicitWidth()));
    for (qsizetype i = 0; i < children.size(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        children[i]->setPosition({positions[index].x, positions[index].y});
        children[i]->setSize({sizes[index].width, sizes[index].height});
    }
}

}  // namespace korvane::app

#include "moc_about_strip_item.cpp"
