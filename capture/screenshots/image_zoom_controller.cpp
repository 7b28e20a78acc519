#include "capture/screenshots/image_zoom_controller.h"

#include <algorithm>

namespace korvane {

ImageZoomController::ImageZoomController(double fitLimit)
    : fitLimit_(fitLimit > 0 ? fitLimit : 1) {}

double ImageZoomController::minimum() const {
    return std::min(kMinimum, fitMagnification.get());
}

double ImageZoomController::maximum() const {
    return std::max(kMaximum, fitMagnification.get());
}

void ImageZoomController::setSizes(Size picture, Size viewport) {
    double fitValue = 1;
    if (picture.width > 0 && picture.height > 0 && viewport.width > 0 && viewport.height > 0)
        fitValue =
            std::min({viewport.width / picture.width, viewport.height / picture.height, fitLimit_});
    fitMagnification.set(fitValue);
    if (fitted_)
        magnification.set(fitValue);
}

void ImageZoomController::zoomTo(double value) {
    fitted_ = false;
    magnification.set(std::clamp(value, minimum(), maximum()));
}

void ImageZoomController::zoomIn() {
    zoomTo(magnification.get() * kStep);
}

void ImageZoomController::zoomOut() {
    zoomTo(magnification.get() / kStep);
}

void ImageZoomController::fit() {
    fitted_ = true;
    magnification.set(fitMagnification.get());
}

void ImageZoomController::actualSize() {
    zoomTo(1);
}

}  // namespace korvane
