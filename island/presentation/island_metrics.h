#pragma once

// IslandMetrics: the island's fixed sizes and frames on one display, from which every
// presentation, page and companion window is laid out, and the pure rules that derive page
// heights and frames from them. Coordinates are global points, origin at the bottom left of the
// primary display, y up. Value computations without side effects or allocation; main thread.

#include "core/geometry.h"
#include "island/presentation/island_edge.h"
#include "island/island_tab.h"
#include "settings/island/island_shape_style.h"

namespace korvane {

struct IslandDisplay;
struct IslandNoticeSize;

struct IslandMetrics {
    IslandShapeStyle style = IslandShapeStyle::ridud;
    IslandEdge edge = IslandEdge::top;
    // x of the island's vertical centre line.
    double centerX = 0;
    // y of the island's attached edge: its top at the top edge, its bottom at the bottom edge.
    double edgeY = 0;
    double openWidth = 0;
    // Height kept free at the attached edge before the content starts.
    double edgeInset = 0;
    // Inset of the band of buttons from the attached edge (pill style and bottom edge).
    double bandInset = 0;
    // Width of the camera or drawn housing the island grows around; 0 when there is none.
    double housingWidth = 0;
    Size closedSize;
    Size compactSize;
    Size peekSize;
    // Large enough for every presentation, so that a change of presentation never moves it.
    Rect windowFrame;
    // Distance between the window's attached edge and edgeY.
    double windowEdgeInset = 0;
    // Height of the Home page, kept up to date by the controller.
    double homeHeight = 264;
    // The island can be dragged (the free position).
    bool movable = false;

    // The metrics on `display` for `style`. The anchor (the island's top centre) places the
    // island only when it is not `fixed` to its edge and may move: top edge, pill style.
    static IslandMetrics make(const IslandDisplay& display, IslandShapeStyle style, double anchorX,
                              double anchorY, bool fixed);

    // Height of the page area of the expanded island.
    double pageHeight(IslandTab tab) const;
    // The expanded island showing `tab`.
    Rect expandedFrame(IslandTab tab) const;
    // The content area of `tab` inside the expanded island; places the pages' companion windows.
    Rect pageFrame(IslandTab tab) const;

    bool isRidudAtTop() const {
        return style == IslandShapeStyle::ridud && edge == IslandEdge::top;
    }
    double contentTopInset() const { return isRidudAtTop() ? edgeInset : bandInset; }
    // The compact strip for a dictation that needs room.
    Size wideStripSize() const;
    // The island while it shows a notice of `layout`.
    Size noticeSize(const IslandNoticeSize& layout) const;

    bool operator==(const IslandMetrics&) const = default;
};

// The Home page grows to at most this height.
inline constexpr double kIslandHomeHeightCap = 376;

}  // namespace korvane
