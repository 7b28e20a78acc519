#include "assistant/views/pictures/image_zoom_model.h"

#include <cmath>

#include "capture/screenshots/assistant/image_zoom_controller.h"
#include "core/format/format_locale.h"
#include "core/format/number_text.h"

namespace korvane {

ImageZoomModel::ImageZoomModel(std::shared_ptr<ImageZoomController> zoom, QObject* parent)
    : QObject(parent), zoom_(std::move(zoom)) {
    magnificationShown_ = zoom_->magnification.subscribe([this](double) { emit changed(); });
    fitShown_ = zoom_->fitMagnification.subscribe([this](double) { emit changed(); });
    changeShown_ = zoom_->change.subscribe([this](const ImageZoomController::Change& change) {
        emit changed();
        emit zoomed(change.magnification, change.centre.has_value(),
                    change.centre ? change.centre->x : 0, change.centre ? change.centre->y : 0,
                    change.animated);
    });
}

ImageZoomModel::~ImageZoomModel() = default;

double ImageZoomModel::magnification() const {
    return zoom_->magnification.get();
}

QString ImageZoomModel::magnificationText() const {
    return QString::fromStdString(
        formatInteger(std::lround(zoom_->magnification.get() * 100), userFormatLocale()));
}

bool ImageZoomModel::canZoomIn() const {
    return zoom_->canZoomIn();
}

bool ImageZoomModel::canZoomOut() const {
    return zoom_->canZoomOut();
}

bool ImageZoomModel::atFit() const {
    return zoom_->isAtFit();
}

void ImageZoomModel::zoomIn() {
    zoom_->zoomIn();
}

void ImageZoomModel::zoomOut() {
    zoom_->zoomOut();
}

void ImageZoomModel::toggleFit() {
    zoom_->toggleFit();
}

void ImageZoomModel::toggleFitAt(double x, double y) {
    zoom_->toggleFitAt({x, y});
}

void ImageZoomModel::setMagnificationAt(double target, double x, double y) {
    // A pinch follows the fingers as they move.
    zoom_->setMagnification(target, Point{x, y}, false);
}

void ImageZoomModel::setSizes(double pictureWidth, double pictureHeight, double visibleWidth,
                              double visibleHeight) {
    zoom_->setSizes({pictureWidth, pictureHeight}, {visibleWidth, visibleHeight});
}

}  // namespace korvane

#include "moc_image_zoom_model.cpp"
