#pragma once

// RoundedPicture (QML): a picture drawn over the whole item with its corners rounded by `radius`
// (at most half the shorter side: a disc), stretched to the item, or with `cropsToFit` cut from
// its middle to the item's proportions. Draws nothing for a null picture. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QQuickPaintedItem>

#include "ui/pictures/picture.h"

namespace korvane {

class RoundedPictureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(RoundedPicture)
    Q_PROPERTY(korvane::Picture image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool cropsToFit READ cropsToFit WRITE setCropsToFit NOTIFY cropsToFitChanged)

public:
    explicit RoundedPictureItem(QQuickItem* parent = nullptr);

    Picture image() const { return image_; }
    void setImage(const Picture& image);
    double radius() const { return radius_; }
    void setRadius(double radius);
    bool cropsToFit() const { return cropsToFit_; }
    void setCropsToFit(bool crops);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void imageChanged();
    void radiusChanged();
    void cropsToFitChanged();

private:
    Picture image_;
    double radius_ = 0;
    bool cropsToFit_ = false;
};

}  // namespace korvane
