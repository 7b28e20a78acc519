#include "assistant/views/picture_thumbnail_item.h"

#include <QPainter>
#include <QPainterPath>

namespace korvane {

PictureThumbnailItem::PictureThumbnailItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void PictureThumbnailItem::setImage(const QImage& image) {
    image_ = image;
    emit imageChanged();
    update();
}

void PictureThumbnailItem::setCornerRadius(qreal radius) {
    if (radius == cornerRadius_) return;
    cornerRadius_ = radius;
    emit cornerRadiusChanged();
    update();
}

void PictureThumbnailItem::paint(QPainter* painter) {
    if (image_.isNull() || width() <= 0 || height() <= 0) return;
    // The middle of the picture with the item's proportions.
    const QSizeF shown = QSizeF(width(), height()).scaled(image_.size(), Qt::KeepAspectRatio);
    const QRectF source((image_.width() - shown.width()) / 2, (image_.height() - shown.height()) / 2,
                        shown.width(), shown.height());
    QPainterPath clip;
    clip.addRoundedRect(boundingRect(), cornerRadius_, cornerRadius_);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(clip);
    painter->drawImage(boundingRect(), image_, source);
}

}  // namespace korvane
