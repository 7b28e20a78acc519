#include "ui/pictures/rounded_picture_item.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace korvane {

RoundedPictureItem::RoundedPictureItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    Picture::registerConversion();
}

void RoundedPictureItem::setImage(const Picture& image) {
    image_ = image;
    Q_EMIT imageChanged();
    update();
}

void RoundedPictureItem::setRadius(double radius) {
    if (radius == radius_)
        return;
    radius_ = radius;
    Q_EMIT radiusChanged();
    update();
}

void RoundedPictureItem::setCropsToFit(bool crops) {
    if (crops == cropsToFit_)
        return;
    cropsToFit_ = crops;
    Q_EMIT cropsToFitChanged();
    update();
}

void RoundedPictureItem::paint(QPainter* painter) {
    const QImage& picture = image_.image();
    if (picture.isNull() || width() <= 0 || height() <= 0)
        return;
    const QRectF frame(0, 0, width(), height());
    QRectF source(0, 0, picture.width(), picture.height());
    if (cropsToFit_) {
        // The part of the picture with the item's proportions, from its middle.
        const double scale =
            std::max(frame.width() / picture.width(), frame.height() / picture.height());
        const QSizeF part(frame.width() / scale, frame.height() / scale);
        source = QRectF((picture.width() - part.width()) / 2,
                        (picture.height() - part.height()) / 2, part.width(), part.height());
    }
    QPainterPath clip;
    const double r = std::min(radius_, std::min(frame.width(), frame.height()) / 2);
    clip.addRoundedRect(frame, r, r);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(clip);
    painter->drawImage(frame, picture, source);
}

}  // namespace korvane
