#pragma once

// What the island's Screenshots page decides for itself: the two setting capsules of the capture
// column (the clipboard and the folder, their symbols, titles and help), the message card of an
// empty shelf (kept screenshots on or off), and, for the shelf of recent screenshots, the cards'
// help and click, the sideways strip's edges, page steps and wheel turns, and where the detail of
// one card pops out. Plain functions, any thread.

#include <optional>
#include <string>
#include <string_view>

#include "core/geometry.h"
#include "island/actions/island_page_actions.h"

namespace korvane {

inline constexpr Size kIslandShelfCardSize{126, 70};
inline constexpr Size kIslandShelfDetailSize{376, 148};
// Between a card and its detail.
inline constexpr double kIslandShelfDetailGap = 8;

// A setting capsule of the capture column. While on, the checkmark stands for its symbol.
struct IslandScreenshotsCapsule {
    std::string_view symbol;
    std::string title;
    std::string help;
    bool on = false;

    bool operator==(const IslandScreenshotsCapsule&) const = default;
};

IslandScreenshotsCapsule islandScreenshotsClipboardCapsule(bool on);
// `folder` is the path of the screenshot folder setting.
IslandScreenshotsCapsule islandScreenshotsFolderCapsule(bool on, std::string_view folder);

// The name the file manager shows for a folder: its last component, trailing separators
// ignored; the path itself when it has none ("/").
std::string islandScreenshotsFolderName(std::string_view folder);

// The card shown while the shelf is empty: "No Screenshots Yet" with its body while screenshots
// are kept, else "Recent Screenshots Are Off" with the "Keep Recent Screenshots" button.
struct IslandShelfMessage {
    std::string title;
    std::string body;
    bool offersKeeping = false;

    bool operator==(const IslandShelfMessage&) const = default;
};

IslandShelfMessage islandShelfMessage(bool keepsRecents);

// A shelf card's help, and what its click does with the screenshot.
std::string islandShelfCardHelp(bool clickPastes);
ScreenshotUse islandShelfClickUse(bool clickPastes);

// The scroll geometry of the shelf strip: the content's offset from the leading edge, how far it
// can scroll (never below 0) and the visible width, in points.
struct IslandShelfStripMetrics {
    double offset = 0;
    double overflow = 0;
    double width = 0;

    bool operator==(const IslandShelfStripMetrics&) const = default;
};

// The leading edge holds the newer screenshots, the trailing edge the older ones.
enum class IslandShelfEdge { leading, trailing };

// An edge fades (and offers its page button) while more than 4 points of cards lie beyond it.
bool islandShelfEdgeShown(const IslandShelfStripMetrics& metrics, IslandShelfEdge edge);
// One page towards `edge`: the visible width less one card and its gap (at least that much),
// snapped to the end it comes within half a card of.
double islandShelfPageTarget(const IslandShelfStripMetrics& metrics, IslandShelfEdge edge);
// The offset a wheel turn of `delta` points (towards the trailing edge when positive) scrolls to,
// kept within the strip.
double islandShelfWheelTarget(const IslandShelfStripMetrics& metrics, double delta);

// One wheel event over the strip, as the desktop reports it: the pixel deltas of a precise
// device (a touchpad; zero otherwise), the angle deltas (120 a notch) and whether the desktop
// inverts the direction.
struct IslandShelfWheel {
    Point pixels;
    Point angle;
    bool inverted = false;
};

// The sideways movement, in points towards the trailing edge, that a mostly vertical turn makes
// (a precise device's pixels as they are, a notch 24 points); none for a mostly sideways or
// empty event, which the strip scrolls by itself.
std::optional<double> islandShelfWheelDelta(const IslandShelfWheel& wheel);
// The sideways movement of a mostly sideways event (the pixels, or 24 points a notch, towards
// the trailing edge for a swipe to the left); none for a mostly vertical or empty one.
std::optional<double> islandShelfSwipeDelta(const IslandShelfWheel& wheel);

// The top-left corner of the detail of the card `card` in a page area `area` large: beside the
// card's trailing side, else beside its leading side (never left of the area), centred on the
// card's middle and kept inside the area's top and bottom.
Point islandShelfDetailOrigin(const Rect& card, Size area);

}  // namespace korvane
