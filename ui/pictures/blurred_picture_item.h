#pragma once

// BlurredPicture (QML): a picture filling the whole item, cut from its middle to the item's
// proportions, blurred by `radius` points (a Gaussian of standard deviation radius / 2, as the
// soft shadows' blur) as an opaque blur: beyond its edges the picture reads as its own edge, so it
// stays opaque right to them. The Music page stands on its artwork blurred so. The blur is made
// once for each picture, size and radius, at a fraction of the item's size where it is wide (it
// leaves no finer detail), and drawn stretched over the item. Draws nothing for a null picture.
// Main thread; blurredPicture any thread.

#include <QtQml/qqmlregistration.h>

#include <QImage>
#include <QQuickPaintedItem>
#include <QSizeF>

#include "ui/pictures/picture.h"

namespace korvane {

// `picture` cut to the proportions of `size` and blurred by `radius` points, in a picture of
// those proportions: `size` in pixels, or fewer where the blur is wider than four pixels' worth.
// Null for a null picture or an empty size.
QImage blurredPicture(const QImage& picture, QSizeF size, double radius);

class BlurredPictureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BlurredPicture)
    Q_PROPERTY(korvane::Picture image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit BlurredPictureItem(QQuickItem* parent = nullptr);

    Picture image() const { return image_; }
    void setImage(const Picture& image);
    double radius() const { return radius_; }
    void setRadius(double radius);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void imageChanged();
    void radiusChanged();

private:
    Picture image_;
    double radius_ = 0;
    // The last blur made, and what it was made for.
    QImage blurred_;
    qint64 blurredKey_ = 0;
    QSizeF blurredSize_;
    double blurredRadius_ = -1;
};

}  // namespace korvane
