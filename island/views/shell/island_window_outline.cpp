#include "island/views/shell/island_window_outline.h"

#include <QQuickWindow>

#include "island/presentation/outline/island_outline_bands.h"
#include "platform/windows/window_drawn_shape.h"

namespace korvane {

IslandWindowOutline::IslandWindowOutline(QQuickItem* parent) : QQuickItem(parent) {}

void IslandWindowOutline::setFlipped(bool value) {
    if (flipped_ == value)
        return;
    flipped_ = value;
    emit outlineChanged();
    schedule();
}

void IslandWindowOutline::setPopupLayer(QQuickItem* layer) {
    if (popupLayer_ == layer)
        return;
    if (popupLayer_)
        disconnect(popupLayer_, nullptr, this, nullptr);
    popupLayer_ = layer;
    if (layer)
        connect(layer, &QQuickItem::childrenChanged, this, &IslandWindowOutline::watchPopups);
    watchPopups();
    emit popupLayerChanged();
}

void IslandWindowOutline::watchPopups() {
    for (const QPointer<QQuickItem>& popup : popups_)
        if (popup)
            disconnect(popup, nullptr, this, nullptr);
    popups_.clear();
    if (popupLayer_) {
        // The layer also holds the dimming behind a modal popup, which is not drawn on its own.
        for (QQuickItem* child : popupLayer_->childItems()) {
            if (!child->inherits("QQuickPopupItem"))
                continue;
            for (auto moved :
                 {&QQuickItem::visibleChanged, &QQuickItem::xChanged, &QQuickItem::yChanged,
                  &QQuickItem::widthChanged, &QQuickItem::heightChanged})
                connect(child, moved, this, &IslandWindowOutline::schedule);
            popups_.emplace_back(child);
        }
    }
    schedule();
}

void IslandWindowOutline::change(qreal& field, qreal value) {
    if (field == value)
        return;
    field = value;
    emit outlineChanged();
    schedule();
}

void IslandWindowOutline::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    schedule();
}

void IslandWindowOutline::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        schedule();
}

void IslandWindowOutline::schedule() {
    QQuickWindow* shown = window();
    // Out of a window there is nothing to publish to: the scene change schedules it again.
    if (!shown)
        return;
    // A window on screen draws a frame for the change; one that is not, draws none until it is
    // shown, and should be shown with its outline.
    if (shown->isExposed()) {
        polish();
        return;
    }
    if (scheduled_)
        return;
    scheduled_ = true;
    QMetaObject::invokeMethod(
        this, [this] { publish(false); }, Qt::QueuedConnection);
}

void IslandWindowOutline::updatePolish() {
    publish(true);
}

void IslandWindowOutline::publish(bool inFrame) {
    scheduled_ = false;
    QQuickWindow* shown = window();
    if (!shown)
        return;
    const QPointF origin = mapToScene(QPointF(0, 0));
    const IslandOutlineGeometry geometry{.x = origin.x(),
                                         .y = origin.y(),
                                         .ear = ear_,
                                         .topRadius = topRadius_,
                                         .bottomRadius = bottomRadius_,
                                         .bodyWidth = bodyWidth_,
                                         .bodyHeight = bodyHeight_,
                                         .flipped = flipped_,
                                         .scale = shown->effectiveDevicePixelRatio()};
    QRegion region;
    for (const IslandPixelBand& band : islandOutlineBands(geometry))
        region += QRect(band.x, band.y, band.width, band.height);
    for (const QPointer<QQuickItem>& popup : popups_) {
        if (!popup || !popup->isVisible())
            continue;
        const QRectF area = popup->mapRectToScene(QRectF(0, 0, popup->width(), popup->height()));
        region +=
            QRectF(area.topLeft() * geometry.scale, area.size() * geometry.scale).toAlignedRect();
    }
    if (region == published_ && shown->property(platform::kWindowDrawnShapeProperty).isValid())
        return;
    published_ = region;
    shown->setProperty(platform::kWindowDrawnShapeDrawnInFrameProperty, inFrame);
    shown->setProperty(platform::kWindowDrawnShapeProperty, QVariant::fromValue(region));
}

}  // namespace korvane

#include "moc_island_window_outline.cpp"
