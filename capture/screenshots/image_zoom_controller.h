#pragma once

// ImageZoomController: the zoom of a picture viewer. It starts fitted: the picture as large as
// fits its viewport, at most `fitLimit` times its size, and follows the viewport while fitted.
// Zooming in or out steps by a quarter and leaves the fit; actual size shows one point a point;
// fit returns to the fit. Magnifications stay between a tenth and eight times, widened to take in
// the fit. Plain C++, main thread.

#include "core/geometry.h"
#include "core/observable.h"

namespace korvane {

class ImageZoomController {
public:
    static constexpr double kStep = 1.25;
    static constexpr double kMinimum = 0.1;
    static constexpr double kMaximum = 8;

    explicit ImageZoomController(double fitLimit);

    Observable<double> magnification{1};
    Observable<double> fitMagnification{1};
    double fitLimit() const { return fitLimit_; }
    bool isFitted() const { return fitted_; }

    // The picture's size and its viewport's, in points; an empty one fits at 1.
    void setSizes(Size picture, Size viewport);

    void zoomIn();
    void zoomOut();
    void fit();
    void actualSize();
    bool canZoomIn() const { return magnification.get() < maximum(); }
    bool canZoomOut() const { return magnification.get() > minimum(); }

private:
    double minimum() const;
    double maximum() const;
    void zoomTo(double value);

    double fitLimit_;
    bool fitted_ = true;
};

}  // namespace korvane
