#pragma once

// IslandWallpaperPicture (QML): one wallpaper's small picture, drawn after a placement inside a
// rounded rectangle: "fill" covers the item (cropped), "fit" fits inside it, "stretch" takes its
// shape, "center" fits at half size in the middle. It shows the picture it loaded, else the one
// the service already made at `pixels`; when `url` changes it asks for the new one (the made one
// at once, else a load) and keeps the old picture until the new one comes; an empty `url` clears
// it. Draws nothing without a picture, so the view's base colour shows. Takes no mouse events.
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>

#include "island/views/wallpaper/island_wallpaper_pictures.h"

namespace korvane {

class IslandWallpaperPictureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandWallpaperPicture)
    Q_PROPERTY(korvane::IslandWallpaperPictures* pictures READ pictures WRITE setPictures NOTIFY
                   picturesChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    // A ready-made small picture's URL; empty: none.
    Q_PROPERTY(QString thumbnail READ thumbnail WRITE setThumbnail NOTIFY thumbnailChanged)
    Q_PROPERTY(int pixels READ pixels WRITE setPixels NOTIFY pixelsChanged)
    Q_PROPERTY(QString placement READ placement WRITE setPlacement NOTIFY placementChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY
                   cornerRadiusChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY hasPictureChanged)

public:
    explicit IslandWallpaperPictureItem(QQuickItem* parent = nullptr);

    IslandWallpaperPictures* pictures() const { return pictures_; }
    void setPictures(IslandWallpaperPictures* pictures);
    QString url() const { return url_; }
    void setUrl(const QString& url);
    QString thumbnail() const { return thumbnail_; }
    void setThumbnail(const QString& thumbnail);
    int pixels() const { return pixels_; }
    void setPixels(int pixels);
    QString placement() const { return placement_; }
    void setPlacement(const QString& placement);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    bool hasPicture() const { return !shown().isNull(); }

    // Where a picture of `picture` size is drawn in `frame` for a placement.
    static QRectF pictureRect(const QSizeF& picture, const QRectF& frame,
                              const QString& placement);

    void paint(QPainter* painter) override;

signals:
    void picturesChanged();
    void urlChanged();
    void thumbnailChanged();
    void pixelsChanged();
    void placementChanged();
    void cornerRadiusChanged();
    void hasPictureChanged();

private:
    QImage shown() const;
    void reload();
    void arrived(const QImage& image);

    QPointer<IslandWallpaperPictures> pictures_;
    QString url_;
    QString thumbnail_;
    int pixels_ = 160;
    QString placement_ = QStringLiteral("fill");
    double cornerRadius_ = 0;
    QImage image_;
    // Counts the loads asked for, so that only the last one's picture is kept.
    int asked_ = 0;
};

}  // namespace korvane
