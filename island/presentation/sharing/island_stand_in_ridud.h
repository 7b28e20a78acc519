#pragma once

// Drawn-ridud windows: the small click-through windows that show the resting island at the top of
// a display without a camera housing (with the ridud shape) and at the bottom edge, whenever the
// island itself is not shown there. These are the pure rules of which displays get one and where
// it stands; coordinates are global points, origin at the bottom left of the primary display,
// y up. Value computations; any thread.

#include <optional>
#include <span>
#include <vector>

#include "core/geometry.h"
#include "island/presentation/island_display.h"
#include "island/presentation/island_metrics.h"
#include "island/presentation/outline/island_shape_outline.h"
#include "island/strip/island_strip_content.h"

namespace korvane {

// The shape a drawn ridud takes: the pill at the free position, else the shape setting.
IslandShapeStyle standInShapeStyle(IslandPosition position, IslandShapeStyle shape);

// The displays that get a drawn-ridud window once the island has started, in their order: those
// not at the free position that are on the bottom edge or have a drawn-ridud rectangle (display
// detection gives one to a notchless top-edge display while the shape is the ridud).
std::vector<IslandDisplay> standInRidudDisplays(std::span<const IslandDisplay> displays);

// The frame of a drawn-ridud window of `size` on a display with `metrics`: centred on the
// island's centre line, its bottom on the attached edge at the bottom of the display and its top
// on it at the top.
Rect standInRidudFrame(const IslandMetrics& metrics, Size size);

// The size of a drawn-ridud window with `metrics`: the smallest that holds the drawn ridud at
// rest, with a compact strip and with the wide dictation strip, ears included.
Size standInRidudWindowSize(const IslandMetrics& metrics);

struct IslandActivity;

// How a drawn ridud looks at a moment: the compact strip it carries (the island's own strip rule;
// none at the free position), and the body's size and outline for it. With no strip the body is
// the resting island's shape, at either edge: the drawn ridud stands in for the hidden island.
struct IslandStandInLook {
    std::optional<IslandStripContent> strip;
    bool wide = false;
    Size body;
    IslandShapeOutline outline;

    bool operator==(const IslandStandInLook&) const = default;

    static IslandStandInLook make(const IslandMetrics& metrics, const IslandActivity& activity,
                                  bool freePosition);
};

}  // namespace korvane
