#include "island/views/screenshots/island_screenshot_picture_item.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include "island/layout/cards/island_screenshot_card.h"

namespace korvane {

IslandScreenshotPictureItem::IslandScreenshotPictureItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, &IslandScreenshotPictureItem::reload);
    connect(this, &QQuickItem::heightChanged, this, &IslandScreenshotPictureItem::reload);
}

void IslandScreenshotPictureItem::setCard(IslandScreenshotCardViewModel* card) {
    if (card_ == card)
        return;
    disconnect(arrivals_);
    disconnect(looks_);
    card_ = card;
    if (card_) {
        arrivals_ = connect(card_, &IslandScreenshotCardViewModel::picturesChanged, this,
                            &IslandScreenshotPictureItem::reload);
        // A markup edit raises the record's revision.
        looks_ = connect(card_, &IslandScreenshotCardViewModel::lookChanged, this,
                         &IslandScreenshotPictureItem::reload);
    }
    emit cardChanged();
    reload();
}

void IslandScreenshotPictureItem::setRecordId(const QString& id) {
    if (recordId_ == id)
        return;
    recordId_ = id;
    emit recordIdChanged();
    reload();
}

void IslandScreenshotPictureItem::setFills(bool fills) {
    if (fills_ == fills)
        return;
    fills_ = fills;
    emit fillsChanged();
    reload();
}

void IslandScreenshotPictureItem::setCornerRadius(double radius) {
    if (cornerRadius_ == radius)
        return;
    cornerRadius_ = radius;
    emit cornerRadiusChanged();
    update();
}

void IslandScreenshotPictureItem::setHover(double hover) {
    if (hover_ == hover)
        return;
    hover_ = hover;
    emit hoverChanged();
    update();
}

void IslandScreenshotPictureItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    // A hidden picture asks for nothing, so one made on a page that is not shown yet asks as the
    // page comes on screen.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged ||
        change == ItemVisibleHasChanged)
        reload();
}

QRectF IslandScreenshotPictureItem::pictureFrame() const {
    const std::optional<ScreenshotRecord> record =
        card_ ? card_->recordOf(recordId_) : std::nullopt;
    if (!record)
        return {};
    const Size drawn = islandScreenshotDrawnSize(*record, {width(), height()}, fills_);
    return {(width() - drawn.width) / 2, (height() - drawn.height) / 2, drawn.width, drawn.height};
}

void IslandScreenshotPictureItem::reload() {
    QImage image;
    const std::optional<ScreenshotRecord> record =
        card_ ? card_->recordOf(recordId_) : std::nullopt;
    if (record && isVisible()) {
        const double scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        image = card_->pictureFor(*record, {width(), height()}, scale, fills_);
    }
    image_ = image;
    const bool has = !image_.isNull();
    if (has != hasPicture_) {
        hasPicture_ = has;
        emit hasPictureChanged();
    }
    update();
}

void IslandScreenshotPictureItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (image_.isNull()) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(0, 0, width(), height()), cornerRadius_, cornerRadius_);
        painter->fillPath(shape, QColor::fromRgbF(1, 1, 1, 0.06f));
        return;
    }
    const QRectF frame = pictureFrame();
    if (frame.isEmpty())
        return;
    QPainterPath shape;
    shape.addRoundedRect(frame, cornerRadius_, cornerRadius_);
    painter->save();
    painter->setClipPath(shape);
    painter->drawImage(frame, image_);
    painter->restore();
    // The outline lies inside the shape: half the pen inwards.
    const double line = 1.0 + 0.5 * hover_;
    painter->setPen(
        QPen(QColor::fromRgbF(1, 1, 1, static_cast<float>(0.14 + 0.36 * hover_)), line));
    painter->setBrush(Qt::NoBrush);
    const QRectF inner = frame.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    const double radius = std::max(cornerRadius_ - line / 2, 0.0);
    painter->drawRoundedRect(inner, radius, radius);
}

}  // namespace korvane

#include "moc_island_screenshot_picture_item.cpp"
