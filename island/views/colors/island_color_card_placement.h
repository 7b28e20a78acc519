#pragma once

// Where the colour card hangs from the colour picker's button in the open island: 376 x 148
// points, centred on the button and kept inside the island's content, 8 points below the button
// (above it for an island at the bottom edge), overhanging the content by at most 14 points on
// the side away from the button. Its pointer aims at the button's centre and shows only while
// the card sits where it naturally would. Pure; any thread.

#include "core/geometry.h"

namespace korvane {

struct IslandColorCardPlacement {
    static constexpr double kWidth = 376;
    static constexpr double kHeight = 148;
    static constexpr double kGap = 8;
    static constexpr double kOverhang = 14;

    double x = 0;
    double y = 0;
    bool pointsUp = true;
    double pointerX = 0;
    bool showsPointer = true;

    // `button` in the content's coordinates; the content is `width` x `height`.
    static IslandColorCardPlacement place(double width, double height, const Rect& button,
                                          bool islandAtTop);

    friend bool operator==(const IslandColorCardPlacement&,
                           const IslandColorCardPlacement&) = default;
};

}  // namespace korvane
