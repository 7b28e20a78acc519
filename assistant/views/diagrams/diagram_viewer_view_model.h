#pragma once

// DiagramViewerViewModel: what the diagram viewer's window shows and does: the framed canvas and
// the picture's place on it (in points), the zoom, the fill of the diagram's appearance, the
// copied check mark, and the toolbar's copy, open and close. Copy and open take the form the
// diagram has at that moment (its PDF once it has arrived). Without the viewer's actions the
// window offers neither. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <memory>

#include "core/observable.h"

namespace korvane {

class DiagramViewerActions;
class DiagramViewerImage;
class DiagramViewerModel;
class ImageZoomModel;
struct DiagramViewerCanvas;
struct DiagramViewerVectors;

class DiagramViewerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the diagram viewer.")
    Q_MOC_INCLUDE("assistant/views/pictures/image_zoom_model.h")
    Q_PROPERTY(korvane::ImageZoomModel* zoom READ zoom CONSTANT)
    Q_PROPERTY(QSizeF canvas READ canvas CONSTANT)
    Q_PROPERTY(QRectF picture READ picture CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(bool dark READ dark CONSTANT)
    Q_PROPERTY(bool hasActions READ hasActions CONSTANT)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)

public:
    struct Sources {
        std::shared_ptr<DiagramViewerModel> model;
        std::shared_ptr<ImageZoomModel> zoom;
        // Either may be null.
        DiagramViewerActions* actions = nullptr;
        const DiagramViewerVectors* vectors = nullptr;
        std::function<void()> close;
    };
    DiagramViewerViewModel(Sources sources, const DiagramViewerCanvas& framed, QColor background,
                           bool dark);
    ~DiagramViewerViewModel() override;

    ImageZoomModel* zoom() const { return sources_.zoom.get(); }
    QSizeF canvas() const { return canvas_; }
    QRectF picture() const { return picture_; }
    QColor background() const { return background_; }
    bool dark() const { return dark_; }
    bool hasActions() const { return sources_.actions != nullptr; }
    bool copied() const;
    // The picture shown: the PNG at first, the PDF once it has arrived.
    std::shared_ptr<const DiagramViewerImage> image() const;

    Q_INVOKABLE void copy();
    Q_INVOKABLE void open();
    Q_INVOKABLE void close();

signals:
    void copiedChanged();
    void imageChanged();

private:
    Sources sources_;
    QSizeF canvas_;
    QRectF picture_;
    QColor background_;
    bool dark_;
    Subscription copiedShown_;
    Subscription imageShown_;
};

}  // namespace korvane
