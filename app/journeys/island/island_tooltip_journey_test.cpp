// The band's tooltips as a user meets them: each stands level with its button, clear of the tool
// row under the band (the Weather tab's hid the first tools); and the tooltip of the gear at the
// island's right end, which has no room beyond it and stands at its left, shows whole on a desktop
// without a compositor, where the island's window is clipped to what it draws.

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

// The tooltip that shows with the words `name`.
std::optional<ScreenRect> tooltipNamed(const std::string& name) {
    for (const ShownObject& tip : accessibleToolTips("Korvane"))
        if (tip.name == name)
            return tip.frame;
    return std::nullopt;
}

bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The pixels of `area` of the colour `rgb`.
int pixelsOf(DesktopView& view, const ScreenRect& area, std::uint32_t rgb) {
    const ScreenImage image = view.capture(area);
    int count = 0;
    for (const std::uint32_t pixel : image.pixels)
        count += (pixel & 0xFFFFFF) == rgb;
    return count;
}

TEST_F(IslandTooltipJourney, TheGearsTooltipAtTheIslandsEndShowsWhole) {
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
    ASSERT_TRUE(waitFor([&] { return (tip = tooltipNamed(kGear)).has_value(); },
                        "the gear's tooltip shows"));
    note("tooltip at " + std::to_string(tip->x) + "," + std::to_string(tip->y) + " " +
         std::to_string(tip->width) + "x" + std::to_string(tip->height));
    EXPECT_LT(tip->y, gear->y + gear->height) << "level with the band";
    // Every pixel of it is drawn once it has faded in: none shows the desktop through it.
    EXPECT_TRUE(
        waitFor([&] { return pixelsOf(view(), *tip, background) == 0; }, "the whole tooltip shows"))
        << pixelsOf(view(), *tip, background) << " of its pixels show the desktop";
    ASSERT_TRUE(alive("the tooltip"));
    finish();
}

TEST_F(IslandTooltipJourney, TheWeatherTabsTooltipStandsLevelWithTheBandClearOfTheTools) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(waitForShownNamed("Weather"));
    const auto tab = accessibleFrame("Korvane", "Weather");
    ASSERT_TRUE(tab);
    // The tool row under the band: its first tools stand below the Weather tab.
    const auto dictate = accessibleFrame("Korvane", "Dictate");
    const auto microphone = accessibleFrame("Korvane", "Microphone");
    ASSERT_TRUE(dictate && microphone);
    input().glideTo(tab->centreX(), tab->centreY());
    std::optional<ScreenRect> tip;
    ASSERT_TRUE(waitFor([&] { return (tip = tooltipNamed("Weather")).has_value(); },
                        "the Weather tab's tooltip shows"));
    note("tooltip at " + std::to_string(tip->x) + "," + std::to_string(tip->y) + " " +
         std::to_string(tip->width) + "x" + std::to_string(tip->height));
    EXPECT_FALSE(overlap(*tip, *dictate)) << "the tooltip hides the Dictate tool";
    EXPECT_FALSE(overlap(*tip, *microphone)) << "the tooltip hides the Microphone tool";
    EXPECT_LT(tip->y, tab->y + tab->height) << "level with the band";
    ASSERT_TRUE(alive("the Weather tab's tooltip"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
