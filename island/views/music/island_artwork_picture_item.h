#pragma once

// IslandArtworkPicture (QML): a song's artwork drawn to fill the item (centre-cropped to its
// proportions), clipped to a rounded rectangle of `radius` (half the side: a disc). Draws nothing
// for a null picture. Takes no mouse events. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QQuickPaintedItem>

#include "ui/picture.h"

namespace korvane {

class IslandArtworkPictureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandArtworkPicture)
    Q_PROPERTY(korvane::Picture image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit IslandArtworkPictureItem(QQuickItem* parent = nullptr);

    Picture image() const { return image_; }
    void setImage(const Picture& image);
    double radius() const { return radius_; }
    void setRadius(double radius);

    void paint(QPainter* painter) override;

signals:
    void imageChanged();
    void radiusChanged();

private:
    Picture image_;
    double radius_ = 0;
};

}  // namespace korvane
