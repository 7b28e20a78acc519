#include "assistant/views/image_zoom_model.h"

#include "capture/screenshots/image_zoom_controller.h"

namespace korvane {

ImageZoomModel::ImageZoomModel(std::shared_ptr<ImageZoomController> zoom, QObject* parent)
    : QObject(parent), zoom_(std::move(zoom)) {
    magnificationShown_ = zoom_->magnification.subscribe([this](double) { emit changed(); });
    fitShown_ = zoom_->fitMagnification.subscribe([this](double) { emit changed(); });
}

ImageZoomModel::~ImageZoomModel() = default;

double ImageZoomModel::magnification() const {
    return zoom_->magnification.get();
}

bool ImageZoomModel::canZoomIn() const {
    return zoom_->canZoomIn();
}

bool ImageZoomModel::canZoomOut() const {
    return zoom_->canZoomOut();
}

bool ImageZoomModel::isFitted() const {
    return zoom_->isFitted();
}

void ImageZoomModel::zoomIn() {
    zoom_->zoomIn();
    emit changed();
}

void ImageZoomModel::zoomOut() {
    zoom_->zoomOut();
    emit changed();
}

void ImageZoomModel::toggleFit() {
    if (zoom_->isFitted())
        zoom_->actualSize();
    else
        zoom_->fit();
    emit changed();
}

void ImageZoomModel::setSizes(double pictureWidth, double pictureHeight, double viewportWidth,
                              double viewportHeight) {
    zoom_->setSizes({pictureWidth, pictureHeight}, {viewportWidth, viewportHeight});
}

}  // namespace korvane
