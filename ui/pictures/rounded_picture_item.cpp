#include "ui/pictures/rounded_picture_item.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/pictures/picture_crop.h"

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
    const QRectF source = cropsToFit_ ? croppedToFit(picture.size(), frame.size())
                                      : QRectF(0, 0, picture.width(), picture.height());
    QPainterPath clip;
    const double r = std::min(radius_, std::min(frame.width(), frame.height()) / 2);
    clip.addRoundedRect(frame, r, r);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(clip);
    painter->drawImage(frame, picture, source);
}

}  // namespace korvane
