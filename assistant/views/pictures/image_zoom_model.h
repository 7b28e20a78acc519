#pragma once

// ImageZoomModel: a picture viewer's zoom as its views see it: the magnification, whether zooming
// in or out can go further, whether the view is at fit, and the zoom commands of the controls,
// the keys, a double-click and a pinch. It wraps the viewer's ImageZoomController, which the
// window's keys share, and tells the picture view each change with the point it is centred on. Main
// thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <memory>

#include "core/observable.h"

namespace korvane {

class ImageZoomController;

class ImageZoomModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the picture viewers.")
    Q_PROPERTY(double magnification READ magnification NOTIFY changed)
    Q_PROPERTY(QString magnificationText READ magnificationText NOTIFY changed)
    Q_PROPERTY(bool canZoomIn READ canZoomIn NOTIFY changed)
    Q_PROPERTY(bool canZoomOut READ canZoomOut NOTIFY changed)
    Q_PROPERTY(bool atFit READ atFit NOTIFY changed)
    // How far a press on the picture moves, in a straight line in the window's points, before it
    // is a drag and no click.
    Q_PROPERTY(double dragThreshold READ dragThreshold CONSTANT)

public:
    static constexpr double kDragThreshold = 3;

    explicit ImageZoomModel(std::shared_ptr<ImageZoomController> zoom, QObject* parent = nullptr);
    ~ImageZoomModel() override;

    double magnification() const;
    // The magnification as a whole percentage, the number alone in the program's format locale
    // ("125" at 1.25); the view sets it in its "%1%" text.
    QString magnificationText() const;
    bool canZoomIn() const;
    bool canZoomOut() const;
    bool atFit() const;
    double dragThreshold() const { return kDragThreshold; }

    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void zoomOut();
    // At fit goes to the larger of twice the fit and actual size, otherwise fits again.
    Q_INVOKABLE void toggleFit();
    // The same for a double-click at (x, y) of the picture, in its points.
    Q_INVOKABLE void toggleFitAt(double x, double y);
    // A pinch's magnification `target` about (x, y) of the picture, in its points.
    Q_INVOKABLE void setMagnificationAt(double target, double x, double y);
    // The picture's size and the visible area's, in points, as the view is laid out.
    Q_INVOKABLE void setSizes(double pictureWidth, double pictureHeight, double visibleWidth,
                              double visibleHeight);

signals:
    void changed();
    // The magnification moved to `magnification`; the view keeps the picture's point (x, y)
    // where it is when `centred`, else the middle of its visible area.
    void zoomed(double magnification, bool centred, double x, double y, bool animated);

private:
    std::shared_ptr<ImageZoomController> zoom_;
    Subscription magnificationShown_;
    Subscription fitShown_;
    Subscription changeShown_;
};

}  // namespace korvane
