#pragma once

// The diagram viewer's geometry: the framed canvas a diagram is shown on (24 points around the
// picture, 64 below it, where the floating toolbar lies) and the window's content size for that
// canvas on a screen: the largest scale that fits 86% of the screen's free width and 82% of its
// free height, at most twice the canvas, in a window at least 480 x 320 unless the screen's
// limits are smaller. Without a screen the free area counts as 1280 x 800. Plain functions, any
// thread.

#include <optional>

#include "core/geometry.h"

namespace korvane {

struct DiagramViewerCanvas {
    Size canvas;
    // Where the picture is drawn, from the canvas's top-left corner.
    Rect picture;

    bool operator==(const DiagramViewerCanvas&) const = default;
};

DiagramViewerCanvas diagramViewerCanvas(Size picture);

// `visible` is the free area of the screen the viewer opens on; none without any screen.
Size diagramViewerContentSize(Size canvas, std::optional<Size> visible);

// The diagram viewer zooms a small diagram up to four times to fit its window.
inline constexpr double kDiagramViewerFitLimit = 4;

// Where the picture stands in a window `window` large when the canvas is fitted to it: the
// canvas as large as fits, at most `fitLimit` times its size, centred.
Rect diagramViewerFittedPicture(const DiagramViewerCanvas& framed, Size window,
                                double fitLimit = kDiagramViewerFitLimit);

// Where the picture stands in a window `window` large when the canvas is shown `scale` times its
// size, centred; a canvas larger than the window reaches past its edges alike.
Rect diagramViewerPictureAt(const DiagramViewerCanvas& framed, Size window, double scale);

}  // namespace korvane
