#pragma once

// The outlines of elements that float over the open island's page, and the cut-out region made
// from them: the holes that surfaces laid over the page leave open so the floating elements show
// through. Rectangles are in a view's own space as Qt Quick lays it out (origin at the top-left
// corner, y down): a rectangle's (x, y) is its top-left corner. Plain values; any thread.

#include <vector>

#include "core/geometry.h"

namespace korvane {

// The shape of a floating element's outline, drawn in the element's bounds.
class IslandFloatingShape {
public:
    enum class Kind { roundedRectangle, capsule };

    static IslandFloatingShape roundedRectangle(double cornerRadius) {
        return IslandFloatingShape(Kind::roundedRectangle, cornerRadius);
    }
    static IslandFloatingShape capsule() { return IslandFloatingShape(Kind::capsule, 0); }

    Kind kind() const { return kind_; }
    // The radius a rounded rectangle was given; 0 for a capsule.
    double cornerRadius() const { return cornerRadius_; }
    // The radius drawn in `bounds`: a capsule's is half the shorter side; a rounded rectangle's is
    // its own, held to half the shorter side (a negative radius draws square corners).
    double radiusIn(const Rect& bounds) const;

    // Capsules are all alike; rounded rectangles are equal with equal radii.
    bool operator==(const IslandFloatingShape& other) const {
        return kind_ == other.kind_ &&
               (kind_ == Kind::capsule || cornerRadius_ == other.cornerRadius_);
    }

private:
    IslandFloatingShape(Kind kind, double cornerRadius) : kind_(kind), cornerRadius_(cornerRadius) {}

    Kind kind_;
    double cornerRadius_;
};

// One floating element's path: its shape drawn in its bounds.
struct IslandFloatingOutline {
    Rect bounds;
    IslandFloatingShape shape = IslandFloatingShape::capsule();

    // Whether `point` lies inside the drawn shape (its rounded corners cut away).
    bool contains(Point point) const;

    bool operator==(const IslandFloatingOutline&) const = default;
};

// The cut-out region in the page's own coordinates: the union of `outlines` (non-zero rule, so
// overlapping outlines make one hole) within `clip`, the page's rectangle at the origin. Empty
// when nothing floats over the page.
struct IslandCutoutPath {
    Rect clip;
    std::vector<IslandFloatingOutline> outlines;

    bool empty() const { return outlines.empty(); }
    // Whether `point` (page coordinates) falls in a hole.
    bool contains(Point point) const;

    bool operator==(const IslandCutoutPath&) const = default;
};

}  // namespace korvane
