#pragma once

// MarkupItem: one shape drawn over a screenshot (an arrow, line, box, oval, freehand stroke,
// highlight, text, numbered step or pixelated area) with its id and style, and the geometry the
// canvas needs of it: moving, dragging a handle, its handles, its bounds and whether a freshly
// drawn shape is worth keeping. Geometry is in the screenshot's pixels, origin at the top left, y
// downwards; rectangles are kept with non-negative sides. Plain values; any thread.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "capture/markup/markup_style.h"
#include "core/geometry.h"
#include "core/uuid.h"

namespace korvane {

class MarkupTextMeasurer;

struct MarkupArrow {
    Point from{};
    Point to{};  // the head
    bool operator==(const MarkupArrow&) const = default;
};
struct MarkupLine {
    Point from{};
    Point to{};
    bool operator==(const MarkupLine&) const = default;
};
struct MarkupRectangle {
    Rect rect{};
    bool operator==(const MarkupRectangle&) const = default;
};
struct MarkupEllipse {
    Rect rect{};  // the oval is inscribed in it
    bool operator==(const MarkupEllipse&) const = default;
};
struct MarkupPen {
    std::vector<Point> points{};  // in drawing order
    bool operator==(const MarkupPen&) const = default;
};
struct MarkupHighlight {
    Rect rect{};
    bool operator==(const MarkupHighlight&) const = default;
};
struct MarkupText {
    Point origin{};  // the text's top-left corner
    std::string string{};
    bool operator==(const MarkupText&) const = default;
};
struct MarkupStep {
    Point center{};
    std::int64_t number = 1;
    bool operator==(const MarkupStep&) const = default;
};
struct MarkupRedact {
    Rect rect{};  // the area to pixelate
    bool operator==(const MarkupRedact&) const = default;
};

using MarkupKind = std::variant<MarkupArrow, MarkupLine, MarkupRectangle, MarkupEllipse, MarkupPen,
                                MarkupHighlight, MarkupText, MarkupStep, MarkupRedact>;

struct MarkupItem {
    Uuid id{};
    MarkupKind kind{};
    MarkupStyle style{};

    // A copy with every point shifted by (dx, dy); id, style, text and number kept.
    MarkupItem moved(double dx, double dy) const;
    // A copy with handle `handle` dragged to `point`: an end of an arrow or line (0 the start,
    // any other the end), or a corner of a box, the opposite corner staying put (so dragging
    // across it flips the box and keeps it standardized). Pens, texts and steps come back as they
    // are.
    MarkupItem resized(int handle, Point point) const;
    // The handle points in index order: from and to; or the corners top-left, top-right,
    // bottom-right, bottom-left; none for pens, texts and steps.
    std::vector<Point> handles() const;
    // The bounding rectangle; a text's size is measured as it is drawn.
    Rect bounds(double scale, const MarkupTextMeasurer& measurer) const;
    // Whether a shape just drawn is kept: lines at least `minimum` long, boxes at least
    // `minimum` on both sides, pens of more than one point, texts not blank, steps always.
    bool isMeaningful(double minimum) const;

    bool operator==(const MarkupItem&) const = default;
};

// The rectangle spanned by two points, smaller coordinates as its origin.
Rect rectSpanning(Point a, Point b);

}  // namespace korvane
