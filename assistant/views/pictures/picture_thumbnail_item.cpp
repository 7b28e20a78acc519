#include "assistant/views/pictures/picture_thumbnail_item.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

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

const QImage& PictureThumbnailItem::reduced(const QRect& source, QSize pixels) {
    const QImage& image = image_.image();
    if (reducedFrom_ != image.cacheKey() || reducedPart_ != source || reduced_.size() != pixels) {
        reduced_ =
            image.copy(source).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        reducedFrom_ = image.cacheKey();
        reducedPart_ = source;
    }
    return reduced_;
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
    // Drawn straight, a smooth transform reads only a few of the pixels of a picture shown at a
    // third of its size, and a line two pixels thick falls between them and is gone.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const QSize pixels(static_cast<int>(std::ceil(width() * ratio)),
                       static_cast<int>(std::ceil(height() * ratio)));
    if (source.width() > pixels.width() || source.height() > pixels.height())
        painter->drawImage(boundingRect(), reduced(source.toAlignedRect(), pixels));
    else
        painter->drawImage(boundingRect(), image, source);
}

}  // namespace korvane

#include "moc_picture_thumbnail_item.cpp"
