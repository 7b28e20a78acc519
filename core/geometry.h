#pragma once

// Point, Size and Rect: plain geometry values in points, in a coordinate space whose y grows
// upward (a rectangle's origin is its bottom-left corner, its top edge is maxY). Exact
// comparison; any thread.

namespace korvane {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double minX() const { return x; }
    constexpr double maxX() const { return x + width; }
    constexpr double midX() const { return x + width / 2; }
    constexpr double minY() const { return y; }
    constexpr double maxY() const { return y + height; }
    constexpr double midY() const { return y + height / 2; }
    constexpr Size size() const { return {width, height}; }

    // Half-open on the right and top edges, so two rectangles sharing an edge never both hold a
    // point on it.
    constexpr bool contains(Point p) const {
        return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace korvane
