#pragma once

// IslandTimerAlertCardPlace: where the timer alert card (372 × 108) stands beside the band's
// timer button in the open island's space: 8 points from the button, below it when the island
// hangs from the top and above it when it stands on the bottom, centred on the button and pushed
// inwards at either side, and kept inside the space except that it may pass its far end by up to
// 14 points. Its pointer shows only where the card was not pushed up or down. Plain values, any
// thread.

#include "core/geometry.h"

namespace korvane {

struct IslandTimerAlertCardPlace {
    static constexpr double kWidth = 372;
    static constexpr double kHeight = 108;

    double x = 0;
    double y = 0;
    // The button's centre from the card's leading side.
    double pointerX = 0;
    bool showsPointer = false;
    // The pointer points up (the island hangs from the top).
    bool pointsUp = true;

    bool operator==(const IslandTimerAlertCardPlace&) const = default;

    // The card for the timer button at `button` in a space `width` × `height`.
    static IslandTimerAlertCardPlace make(Rect button, double width, double height, bool atTop);
};

}  // namespace korvane
