#include "island/views/record/island_recording_picture_item.h"

#include <QPainter>
#include <QPainterPath>

#include "island/layout/cards/island_recording_card.h"
#include "island/views/record/island_recording_card_view_model.h"

namespace korvane {
namespace {

constexpr double kPictureRadius = 10;

}  // namespace

IslandRecordingPictureItem::IslandRecordingPictureItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
    setAntialiasing(true);
    // A new size fits the picture anew: drawn again, not stretched from the old drawing.
    const auto resized = [this] {
        emit shownSizeChanged();
        update();
    };
    connect(this, &QQuickItem::widthChanged, this, resized);
    connect(this, &QQuickItem::heightChanged, this, resized);
}

IslandRecordingCardViewModel* IslandRecordingPictureItem::card() const {
    return card_;
}

void IslandRecordingPictureItem::setCard(IslandRecordingCardViewModel* card) {
    if (card_ == card)
        return;
    disconnect(follows_);
    card_ = card;
    if (card)
        follows_ = connect(card, &IslandRecordingCardViewModel::lookChanged, this,
                           [this] { setImage(card_ ? card_->poster() : QImage()); });
    setImage(card ? card->poster() : QImage());
    emit cardChanged();
}

void IslandRecordingPictureItem::setImage(const QImage& image) {
    if (image_ == image)
        return;
    image_ = image;
    emit shownSizeChanged();
    update();
}

void IslandRecordingPictureItem::setHovered(bool hovered) {
    if (hovered_ == hovered)
        return;
    hovered_ = hovered;
    emit hoveredChanged();
    update();
}

QSizeF IslandRecordingPictureItem::shownSize() const {
    if (image_.isNull())
        return {};
    const Size shown = islandRecordingPosterFit(
        {static_cast<double>(image_.width()), static_cast<double>(image_.height())},
        {width(), height()});
    return {shown.width, shown.height};
}

void IslandRecordingPictureItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF shown = shownSize();
    if (image_.isNull()) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(0, 0, width(), height()), kPictureRadius, kPictureRadius);
        painter->fillPath(shape, QColor::fromRgbF(1, 1, 1, 0.06f));
        return;
    }
    if (shown.isEmpty())
        return;
    const QRectF frame((width() - shown.width()) / 2, (height() - shown.height()) / 2,
                       shown.width(), shown.height());
    QPainterPath shape;
    shape.addRoundedRect(frame, kPictureRadius, kPictureRadius);
    painter->save();
    painter->setClipPath(shape);
    painter->drawImage(frame, image_);
    painter->restore();
    // The outline lies inside the shape: half the pen inwards.
    const double line = hovered_ ? 1.5 : 1.0;
    QPen pen(QColor::fromRgbF(1, 1, 1, hovered_ ? 0.5f : 0.14f), line);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const QRectF inner = frame.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    painter->drawRoundedRect(inner, kPictureRadius - line / 2, kPictureRadius - line / 2);
}

}  // namespace korvane

#include "moc_island_recording_picture_item.cpp"
