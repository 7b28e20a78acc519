#include "assistant/views/pictures/picture_thumbnail_item.h"

#include <QPainter>
#include <QPainterPath>

namespace korvane {

PictureThumbnailItem::PictureThumbnailItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    Picture::registerConversion();
}

void PictureThumbnailItem::setImage(const Picture& image) {
    image_ = image;
    emit imageChanged();
    update();
}

void PictureThumbnailItem::setCornerRadius(qreal radius) {
    if (radius == cornerRadius_)
        return;
    cornerRadius_ = radius;
    emit cornerRadiusChanged();
    update();
}

void PictureThumbnailItem::paint(QPainter* painter) {
    const QImage& image = image_.image();
    if (image.isNull() || width() <= 0 || height() <= 0)
        return;
    // The middle of the picture with the item's proportions.
    const QSizeF shown = QSizeF(width(), height()).scaled(image.size(), Qt::KeepAspectRatio);
    const QRectF source((image.width() - shown.width()) / 2, (image.height() - shown.height()) / 2,
                        shown.width(), shown.height());
    QPainterPath clip;
    clip.addRoundedRect(boundingRect(), cornerRadius_, cornerRadius_);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(clip);
    painter->drawImage(boundingRect(), image, source);
}

}  // namespace korvane

#include "moc_picture_thumbnail_item.cpp"
