#include "assistant/diagrams/diagram_viewer_layout.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr double kCanvasMargin = 24;
constexpr double kToolbarBand = 64;
constexpr Size kNoScreen{1280, 800};
constexpr Size kMinimumContent{480, 320};
constexpr double kMaximumScale = 2;

}  // namespace

DiagramViewerCanvas diagramViewerCanvas(Size picture) {
    return {{picture.width + 2 * kCanvasMargin, picture.height + kCanvasMargin + kToolbarBand},
            {kCanvasMargin, kCanvasMargin, picture.width, picture.height}};
}

Size diagramViewerContentSize(Size canvas, std::optional<Size> visible) {
    const Size area = visible.value_or(kNoScreen);
    const double maxWidth = 0.86 * area.width;
    const double maxHeight = 0.82 * area.height;
    if (canvas.width <= 0 || canvas.height <= 0)
        return {maxWidth, maxHeight};
    const double scale =
        maxWidth <= 0 || maxHeight <= 0
            ? 1
            : std::min({maxWidth / canvas.width, maxHeight / canvas.height, kMaximumScale});
    return {std::min(maxWidth, std::max(scale * canvas.width, kMinimumContent.width)),
            std::min(maxHeight, std::max(scale * canvas.height, kMinimumContent.height))};
}

Rect diagramViewerFittedPicture(const DiagramViewerCanvas& framed, Size window, double fitLimit) {
    const Size canvas = framed.canvas;
    if (canvas.width <= 0 || canvas.height <= 0)
        return {};
    const double scale = std::max(
        0.0, std::min({window.width / canvas.width, window.height / canvas.height, fitLimit}));
    return diagramViewerPictureAt(framed, window, scale);
}

Rect diagramViewerPictureAt(const DiagramViewerCanvas& framed, Size window, double scale) {
    const Size canvas = framed.canvas;
    if (canvas.width <= 0 || canvas.height <= 0 || !(scale > 0))
        return {};
    const double x = (window.width - scale * canvas.width) / 2;
    const double y = (window.height - scale * canvas.height) / 2;
    return {x + scale * framed.picture.x, y + scale * framed.picture.y,
            scale * framed.picture.width, scale * framed.picture.height};
}

}  // namespace korvane
