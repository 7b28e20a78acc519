// The journeys' look at the screen itself: the windows the program lays over its island, and
// whether the screen shows what they draw.

#include <optional>
#include <string>

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

// A window that draws fewer opaque pixels than this has drawn nothing of its content yet.
constexpr int kDrawnAtLeast = 400;

}  // namespace

std::optional<ShownWindow> Journey::windowOverTheIsland(int height) {
    const std::optional<ShownWindow> island = openIslandWindow();
    if (!island)
        return std::nullopt;
    const ScreenRect& frame = island->frame;
    for (const ShownWindow& window : programWindows())
        if (window.id != island->id && window.overrideRedirect && window.frame.x >= frame.x &&
            window.frame.y > frame.y &&
            window.frame.x + window.frame.width <= frame.x + frame.width &&
            window.frame.height == height)
            return window;
    return std::nullopt;
}

bool Journey::waitForDrawnOnScreen(const ShownWindow& window, const std::string& what) {
    // The window's pixels and the screen's are read one after the other: a frame drawn between
    // the two reads differs for that look only.
    std::optional<WindowOnScreen> seen;
    const bool shown = waitFor(
        [&] {
            seen = view().windowOnScreen(window.id);
            return seen && seen->drawn >= kDrawnAtLeast && seen->shown == seen->drawn;
        },
        "the screen shows what " + what + " draws");
    if (!shown && seen)
        note("the screen showed " + std::to_string(seen->shown) + " of the " +
             std::to_string(seen->drawn) + " opaque pixels " + what + " draws");
    return shown;
}

}  // namespace korvane::journeys
