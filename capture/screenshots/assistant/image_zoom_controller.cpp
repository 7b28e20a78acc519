#include "capture/screenshots/assistant/image_zoom_controller.h"

#include <algorithm>
#include <cmath>

namespace korvane {

ImageZoomController::ImageZoomController(double fitLimit)
    : fitLimit_(fitLimit > 0 ? fitLimit : 1) {}

bool ImageZoomController::isAtFit() const {
    return std::abs(magnification.get() - fitMagnification.get()) < kAtFitTolerance;
}

double ImageZoomController::toggleTarget() const {
    const double fit = fitMagnification.get();
    return isAtFit() ? std::max(2 * fit, 1.0) : fit;
}

void ImageZoomController::setSizes(Size picture, Size visible) {
    if (!(picture.width > 0 && picture.height > 0 && visible.width > 0 && visible.height > 0))
        return;
    const double fit =
        std::min({fitLimit_, visible.width / picture.width, visible.height / picture.height});
    fitMagnification.set(fit);
    if (followsFit_)
        setMagnification(fit, std::nullopt, false);
}

void ImageZoomController::setMagnification(double target, std::optional<Point> centre,
                                           bool animated) {
    const double value = std::clamp(target, kMinimum, kMaximum);
    magnification.set(value);
    // As the view reads its magnification back after every change: it stays with the fit while
    // it is at the fit.
    followsFit_ = isAtFit();
    change.assign(Change{value, centre, animated});
}

void ImageZoomController::zoomIn() {
    setMagnification(magnification.get() * kStep);
}

void ImageZoomController::zoomOut() {
    setMagnification(magnification.get() / kStep);
}

void ImageZoomController::zoomToFit() {
    setMagnification(fitMagnification.get());
}

void ImageZoomController::actualSize() {
    setMagnification(1);
}

void ImageZoomController::toggleFit() {
    setMagnification(toggleTarget());
}

void ImageZoomController::toggleFitAt(Point point) {
    setMagnification(toggleTarget(), point);
}

}  // namespace korvane
