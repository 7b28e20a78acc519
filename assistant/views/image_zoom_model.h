#pragma once

// ImageZoomModel: a picture viewer's zoom as its views see it: the magnification and whether
// zooming in or out can go further, the fit, and the zoom commands of the toolbar and keys. It
// wraps the viewer's ImageZoomController, which the window's keys share. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <memory>

#include "core/observable.h"

namespace korvane {

class ImageZoomController;

class ImageZoomModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the picture viewers.")
    Q_PROPERTY(double magnification READ magnification NOTIFY changed)
    Q_PROPERTY(bool canZoomIn READ canZoomIn NOTIFY changed)
    Q_PROPERTY(bool canZoomOut READ canZoomOut NOTIFY changed)
    Q_PROPERTY(bool isFitted READ isFitted NOTIFY changed)

public:
    explicit ImageZoomModel(std::shared_ptr<ImageZoomController> zoom, QObject* parent = nullptr);
    ~ImageZoomModel() override;

    double magnification() const;
    bool canZoomIn() const;
    bool canZoomOut() const;
    bool isFitted() const;

    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void zoomOut();
    // At fit shows the actual size, otherwise fits again.
    Q_INVOKABLE void toggleFit();
    // The picture's size and the visible area's, in points, as the view is laid out.
    Q_INVOKABLE void setSizes(double pictureWidth, double pictureHeight, double viewportWidth,
                              double viewportHeight);

signals:
    void changed();

private:
    std::shared_ptr<ImageZoomController> zoom_;
    Subscription magnificationShown_;
    Subscription fitShown_;
};

}  // namespace korvane
