#pragma once

// ImageZoomController: the zoom of a picture viewer, shared by its picture view and its controls.
// The view reports the picture's size and its visible area's (setSizes); the fit is the largest
// magnification at which the whole picture shows, at most `fitLimit` (1: a fitted picture is never
// enlarged). A new view opens at fit and follows the fit as its area changes for as long as the
// magnification stays within 0.005 of it. Zooming in and out multiplies or divides by 1.25,
// actual size shows one point a point, zoom to fit returns to the fit, and the toggle goes from
// fit to the larger of twice the fit and 1, and from anywhere else back to the fit. Every target
// is kept between 0.05 and 8. Each change says where it is centred: the middle of the visible area
// for the buttons and keys, the clicked point for a double-click; the view keeps that point where
// it is. Plain C++, main thread.

#include <optional>

#include "core/geometry.h"
#include "core/observable.h"

namespace korvane {

class ImageZoomController {
public:
    static constexpr double kStep = 1.25;
    static constexpr double kMinimum = 0.05;
    static constexpr double kMaximum = 8;
    // How near the fit the magnification counts as at fit.
    static constexpr double kAtFitTolerance = 0.005;
    // The zoom buttons turn off this near the limits.
    static constexpr double kZoomOutDisabledAtOrBelow = kMinimum + 0.001;
    static constexpr double kZoomInDisabledAtOrAbove = kMaximum - 0.001;

    explicit ImageZoomController(double fitLimit);

    // One change of the magnification and the point it is centred on, in the picture's points:
    // none for the middle of the visible area. An animated change moves there in 0.15 s; the
    // magnification holds the target at once.
    struct Change {
        double magnification = 1;
        std::optional<Point> centre;
        bool animated = false;

        bool operator==(const Change&) const = default;
    };

    Observable<double> magnification{1};
    Observable<double> fitMagnification{1};
    // The last change asked for, which the view carries out.
    Observable<Change> change{Change{1, std::nullopt, false}};

    double fitLimit() const { return fitLimit_; }
    // Whether the view follows the fit when its visible area changes.
    bool followsFit() const { return followsFit_; }
    bool isAtFit() const;
    bool canZoomIn() const { return magnification.get() < kZoomInDisabledAtOrAbove; }
    bool canZoomOut() const { return magnification.get() > kZoomOutDisabledAtOrBelow; }
    // What the fit-or-actual-size toggle goes to.
    double toggleTarget() const;

    // The picture's size and its visible area's, in points, whenever either changes. With a side
    // of either not above 0 nothing changes; else the fit is computed anew and, while the view
    // follows the fit, the magnification moves to it at once.
    void setSizes(Size picture, Size visible);

    void zoomIn();
    void zoomOut();
    void zoomToFit();
    void actualSize();
    void toggleFit();
    // The toggle of a double-click at `point` of the picture, in its points.
    void toggleFitAt(Point point);
    // The one primitive under the operations: `target` kept within the limits. The operations
    // above are animated; following the fit is not.
    void setMagnification(double target, std::optional<Point> centre = std::nullopt,
                          bool animated = true);

private:
    double fitLimit_;
    bool followsFit_ = true;
};

}  // namespace korvane
