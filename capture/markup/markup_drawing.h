#pragma once

// How each markup item looks, drawn through the painter port: stroke widths, the soft shadow,
// arrow heads, corner radii, the highlight's opacity, outlined text, step circles and the
// pixelation's 12-point blocks. The same drawing serves the editor's canvas and the flattened
// picture (markup_flattening.h). Any thread the painter allows.

#include <optional>
#include <vector>

#include "capture/markup/markup_item.h"
#include "capture/markup/markup_painter.h"

namespace korvane {

// A stroke through the points, smoothed by quadratic curves through their midpoints; one point
// gives a zero-length segment (a dot under a round cap), none an empty path.
MarkupPath smoothedPenPath(const std::vector<Point>& points);

// The smallest whole-pixel rectangle holding the part of `rect` inside a picture of `size`;
// nullopt when that part is less than a pixel wide or high.
std::optional<platform::PictureCrop> wholePixelArea(const Rect& rect, platform::PictureSize size);

// Pixelates `rect` of `source` into the painter in blocks of 12 × scale pixels (fewer, smaller
// blocks never larger than that); nothing for an area under a pixel.
void pixelateRegion(const platform::PremultipliedPixels& source, MarkupPainter& painter,
                    const Rect& rect, double scale);

// Draws `item` at `scale` (pixels per point, at least 1); `source` is the screenshot, which only
// a pixelated area reads.
void drawItem(const MarkupItem& item, MarkupPainter& painter,
              const platform::PremultipliedPixels& source, double scale);

}  // namespace korvane
