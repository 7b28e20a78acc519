#include "tools/camera_mirror/camera_mirror_placement.h"

#include <algorithm>
#include <cmath>

#include "tools/camera_mirror/camera_mirror_geometry.h"

namespace korvane {
namespace {

constexpr double kShareOfArea = 0.8;
constexpr double kAnchorGap = 12;
constexpr double kEdgeInset = 12;
constexpr double kEdgeTolerance = 1;

}  // namespace

CameraMirrorAspects cameraMirrorAspects(CameraMirrorShape shape, double cameraAspect) {
    if (shape != CameraMirrorShape::rectangle)
        return {1, 1};
    // A camera that reports nothing usable is taken as 16:9.
    const double aspect =
        std::isfinite(cameraAspect) && cameraAspect > 0 ? cameraAspect : 16.0 / 9.0;
    return {aspect, aspect <= 0.1 ? 0.1 : aspect};
}

double cameraMirrorMaxHeight(const Rect& area, double limitAspect) {
    return std::floor(
        std::min(area.width * kShareOfArea / limitAspect, area.height * kShareOfArea));
}

double cameraMirrorHeightFor(double wish, const Rect& area, double limitAspect) {
    const double maxHeight = cameraMirrorMaxHeight(area, limitAspect);
    if (maxHeight < kCameraMirrorMinHeight)
        return kCameraMirrorMinHeight;
    return std::round(std::min(maxHeight, std::max(wish, kCameraMirrorMinHeight)));
}

CameraMirrorSizeLimits cameraMirrorSizeLimits(const CameraMirrorAspects& aspects,
                                              const Rect& area) {
    const double largest =
        std::max(cameraMirrorMaxHeight(area, aspects.limit), kCameraMirrorMinHeight);
    return {std::round(aspects.panel * 1000) / 1000,
            {std::round(aspects.panel * kCameraMirrorMinHeight), kCameraMirrorMinHeight},
            {std::round(aspects.panel * largest), largest}};
}

Rect cameraMirrorInitialFrame(double storedHeight, const CameraMirrorAspects& aspects,
                              const std::optional<CameraMirrorPlace>& place, Point anchor,
                              const Rect& area) {
    const double height = cameraMirrorHeightFor(storedHeight, area, aspects.limit);
    const double width = std::round(aspects.panel * height);
    Rect frame{anchor.x - width / 2, std::min(area.maxY(), anchor.y) - kAnchorGap - height, width,
               height};
    if (place) {
        frame.x = area.minX() + place->x * area.width - width / 2;
        frame.y = area.minY() + place->y * area.height - height / 2;
    }
    return clampFrame(frame, area);
}

Rect cameraMirrorScaledFrame(const Rect& frame, double factor, const CameraMirrorAspects& aspects,
                             const Rect& area) {
    const double largest =
        std::max(cameraMirrorMaxHeight(area, aspects.limit), kCameraMirrorMinHeight);
    const double wish = factor * frame.height;
    const double height = std::round(wish <= kCameraMirrorMinHeight ? kCameraMirrorMinHeight
                                                                    : std::min(largest, wish));
    const double width = std::round(aspects.panel * height);
    const Rect inner{area.x + kEdgeInset, area.y + kEdgeInset, area.width - 2 * kEdgeInset,
                     area.height - 2 * kEdgeInset};
    double x = frame.midX() - width / 2;
    if (std::abs(frame.minX() - inner.minX()) <= kEdgeTolerance)
        x = frame.minX();
    else if (std::abs(frame.maxX() - inner.maxX()) <= kEdgeTolerance)
        x = frame.maxX() - width;
    double y = frame.midY() - height / 2;
    if (std::abs(frame.maxY() - inner.maxY()) <= kEdgeTolerance)
        y = frame.maxY() - height;
    else if (std::abs(frame.minY() - inner.minY()) <= kEdgeTolerance)
        y = frame.minY();
    return clampFrame({x, y, width, height}, area);
}

CameraMirrorPlace cameraMirrorPlaceOf(const Rect& frame, const Rect& area) {
    const auto thousandths = [](double value) { return std::round(value * 1000) / 1000; };
    return {thousandths((frame.midX() - area.minX()) / std::max(area.width, 1.0)),
            thousandths((frame.midY() - area.minY()) / std::max(area.height, 1.0))};
}

}  // namespace korvane
