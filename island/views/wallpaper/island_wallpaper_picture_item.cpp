#include "island/views/wallpaper/island_wallpaper_picture_item.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace korvane {

IslandWallpaperPictureItem::IslandWallpaperPictureItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
    setAntialiasing(true);
}

void IslandWallpaperPictureItem::setPictures(IslandWallpaperPictures* pictures) {
    if (pictures_ == pictures)
        return;
    pictures_ = pictures;
    emit picturesChanged();
    reload();
}

void IslandWallpaperPictureItem::setUrl(const QString& url) {
    if (url_ == url)
        return;
    url_ = url;
    emit urlChanged();
    reload();
}

void IslandWallpaperPictureItem::setThumbnail(const QString& thumbnail) {
    if (thumbnail_ == thumbnail)
        return;
    thumbnail_ = thumbnail;
    emit thumbnailChanged();
}

void IslandWallpaperPictureItem::setPixels(int pixels) {
    if (pixels_ == pixels)
        return;
    pixels_ = pixels;
    emit pixelsChanged();
    reload();
}

void IslandWallpaperPictureItem::setPlacement(const QString& placement) {
    if (placement_ == placement)
        return;
    placement_ = placement;
    emit placementChanged();
    update();
}

void IslandWallpaperPictureItem::setCornerRadius(double radius) {
    if (cornerRadius_ == radius)
        return;
    cornerRadius_ = radius;
    emit cornerRadiusChanged();
    update();
}

QImage IslandWallpaperPictureItem::shown() const {
    if (!image_.isNull() || !pictures_)
        return image_;
    return pictures_->cached(url_, pixels_);
}

void IslandWallpaperPictureItem::reload() {
    const int ask = ++asked_;
    if (url_.isEmpty() || !pictures_) {
        arrived({});
        return;
    }
    if (const QImage made = pictures_->cached(url_, pixels_); !made.isNull()) {
        arrived(made);
        return;
    }
    std::optional<QString> small;
    if (!thumbnail_.isEmpty())
        small = thumbnail_;
    pictures_->load(url_, small, pixels_, [self = QPointer(this), ask](const QImage& image) {
        if (self && self->asked_ == ask)
            self->arrived(image);
    });
}

void IslandWallpaperPictureItem::arrived(const QImage& image) {
    const bool had = hasPicture();
    image_ = image;
    if (had != hasPicture())
        emit hasPictureChanged();
    update();
}

QRectF IslandWallpaperPictureItem::pictureRect(const QSizeF& picture, const QRectF& frame,
                                               const QString& placement) {
    if (picture.isEmpty() || frame.isEmpty() || placement == QLatin1String("stretch"))
        return frame;
    const double fitScale =
        std::min(frame.width() / picture.width(), frame.height() / picture.height());
    const double fillScale =
        std::max(frame.width() / picture.width(), frame.height() / picture.height());
    double scale = placement == QLatin1String("fill") ? fillScale : fitScale;
    if (placement == QLatin1String("center"))
        scale *= 0.5;
    const QSizeF size = picture * scale;
    return {frame.center().x() - size.width() / 2, frame.center().y() - size.height() / 2,
            size.width(), size.height()};
}

void IslandWallpaperPictureItem::paint(QPainter* painter) {
    const QImage picture = shown();
    if (picture.isNull())
        return;
    const QRectF frame(0, 0, width(), height());
    QPainterPath clip;
    clip.addRoundedRect(frame, cornerRadius_, cornerRadius_);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipPath(clip);
    painter->drawImage(pictureRect(picture.size(), frame, placement_), picture);
}

}  // namespace korvane
