// A tooltip of the open island that reaches past the island's drawn edge shows whole on a desktop
// without a compositor, where the island's window is clipped to what it draws: the gear beside
// the band sits at the island's right end, and its tooltip stands out past it.

#include <chrono>
#include <optional>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
using IslandTooltipJourney = Journey;

const std::string kGear = "Home Settings\u2026";

// The gear's tooltip: the object of the same name that is not the gear, below it.
std::optional<ScreenRect> tooltipBelow(const ScreenRect& gear) {
    for (const ShownObject& object : accessibleObjectsNamed("Korvane", {kGear}))
        if (object.name == kGear && object.frame.y >= gear.y + gear.height)
            return object.frame;
    return std::nullopt;
}

// The pixels of `area` of the colour `rgb`.
int pixelsOf(DesktopView& view, const ScreenRect& area, std::uint32_t rgb) {
    const ScreenImage image = view.capture(area);
    int count = 0;
    for (const std::uint32_t pixel : image.pixels)
        count += (pixel & 0xFFFFFF) == rgb;
    return count;
}

TEST_F(IslandTooltipJourney, TheGearsTooltipPastTheIslandsEdgeShowsWhole) {
    // The desktop's own colour, at the left of the screen, where no window stands.
    const ScreenImage edge = view().capture(ScreenRect{.x = 0, .y = 300, .width = 1, .height = 1});
    ASSERT_FALSE(edge.empty());
    const std::uint32_t background = edge.pixels.front() & 0xFFFFFF;
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(waitForShownNamed(kGear));
    const auto gear = accessibleFrame("Korvane", kGear);
    ASSERT_TRUE(gear);
    input().glideTo(gear->x + gear->width / 2, gear->y + gear->height / 2);
    std::optional<ScreenRect> tip;
    ASSERT_TRUE(waitFor([&] { return (tip = tooltipBelow(*gear)).has_value(); },
                        "the gear's tooltip shows"));
    note("tooltip at " + std::to_string(tip->x) + "," + std::to_string(tip->y) + " " +
         std::to_string(tip->width) + "x" + std::to_string(tip->height));
    // Every pixel of it is drawn once it has faded in: none shows the desktop through it.
    EXPECT_TRUE(
        waitFor([&] { return pixelsOf(view(), *tip, background) == 0; }, "the whole tooltip shows"))
        << pixelsOf(view(), *tip, background) << " of its pixels show the desktop";
    ASSERT_TRUE(alive("the tooltip"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
