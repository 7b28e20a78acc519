#pragma once

// ScreenshotViewerViewModel: what the picture viewer's window shows and does: the picture and its
// size in points, the zoom, the capture's size in pixels ("1920 × 1080", shown only when its width
// is known) and the bar's Copy Image and Save Image. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QImage>
#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>

#include "ui/pictures/picture.h"

namespace korvane {

class ImageZoomModel;
class ScreenshotViewerActions;
struct AssistantScreenshot;

class ScreenshotViewerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the picture viewer.")
    Q_MOC_INCLUDE("assistant/views/pictures/image_zoom_model.h")
    Q_PROPERTY(korvane::ImageZoomModel* zoom READ zoom CONSTANT)
    Q_PROPERTY(korvane::Picture picture READ picture CONSTANT)
    Q_PROPERTY(QSizeF pictureSize READ pictureSize CONSTANT)
    Q_PROPERTY(QSize textureSize READ textureSize CONSTANT)
    Q_PROPERTY(bool showsPixelSize READ showsPixelSize CONSTANT)
    Q_PROPERTY(QString pixelSizeText READ pixelSizeText CONSTANT)

public:
    // `actions` outlives the view model.
    ScreenshotViewerViewModel(const AssistantScreenshot& screenshot, QImage picture,
                              QSizeF pictureSize, std::shared_ptr<ImageZoomModel> zoom,
                              ScreenshotViewerActions& actions);
    ~ScreenshotViewerViewModel() override;

    ImageZoomModel* zoom() const { return zoom_.get(); }
    Picture picture() const { return picture_; }
    QSizeF pictureSize() const { return pictureSize_; }
    // The picture is drawn once at its pixel size, at most 8192 pixels on its longer side.
    QSize textureSize() const;
    bool showsPixelSize() const { return showsPixelSize_; }
    QString pixelSizeText() const { return pixelSizeText_; }

    Q_INVOKABLE void copy();
    Q_INVOKABLE void save();

private:
    QImage picture_;
    QSizeF pictureSize_;
    std::shared_ptr<ImageZoomModel> zoom_;
    ScreenshotViewerActions& actions_;
    bool showsPixelSize_;
    QString pixelSizeText_;
};

}  // namespace korvane
