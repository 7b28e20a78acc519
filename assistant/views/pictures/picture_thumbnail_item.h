#pragma once

// PictureThumbnailItem: draws a picture's preview filling the item, cropped to keep its
// proportions, with rounded corners. A picture larger than the item's pixels is reduced by
// averaging its pixels, so that thin lines (a diagram's edges) keep showing at a fraction of its
// size. The preview comes as a Picture (a view model decodes the PNG it holds). Main thread; the
// painting runs where Qt Quick paints the item, the GUI thread held meanwhile.

#include <QtQml/qqmlregistration.h>

#include <QQuickPaintedItem>

#include "ui/pictures/picture.h"

namespace korvane {

class PictureThumbnailItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvane::Picture image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(
        qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)

public:
    explicit PictureThumbnailItem(QQuickItem* parent = nullptr);

    Picture image() const { return image_; }
    void setImage(const Picture& image);
    qreal cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(qreal radius);

    void paint(QPainter* painter) override;

signals:
    void imageChanged();
    void cornerRadiusChanged();

private:
    // The shown part of the picture at `pixels`, reduced once for each picture and size.
    const QImage& reduced(const QRect& source, QSize pixels);

    Picture image_;
    qreal cornerRadius_ = 0;
    QImage reduced_;
    qint64 reducedFrom_ = 0;
    QRect reducedPart_;
};

}  // namespace korvane
