// The tooltips of the open island's band and tools row as a user meets them: each stands under
// both rows, over the page, covering none of the buttons the pointer moves among; the tooltip of
// the gear at the island's right end shows whole on a desktop without a compositor, where the
// program's translucent windows are clipped to what they draw; and a tab's tooltip shows whole
// over the windows of the Meetings and Reminders pages, which lie over the island's just under its
// tools row, where the tip stands.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
using IslandTooltipJourney = Journey;

const std::string kGear = "Home Settings\u2026";
// The fill of a tooltip's card, and the radius of its corners.
constexpr std::uint32_t kToolTipFill = 0x2c2c2e;
constexpr int kCorner = 5;

// The tooltip that shows with the words `name`.
std::optional<ScreenRect> tooltipNamed(const std::string& name) {
    for (const ShownObject& tip : accessibleToolTips("Korvane"))
        if (tip.name == name)
            return tip.frame;
    return std::nullopt;
}

// The one tooltip shown, whatever its words; none while none is.
std::optional<ScreenRect> shownTooltip() {
    const auto tips = accessibleToolTips("Korvane");
    if (tips.empty())
        return std::nullopt;
    return tips.front().frame;
}

bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool holds(const ScreenRect& outer, const ScreenRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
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
    const auto dictate = accessibleFrame("Korvane", "Dictate");
    ASSERT_TRUE(gear && dictate);
    input().glideTo(gear->x + gear->width / 2, gear->y + gear->height / 2);
    std::optional<ScreenRect> tip;
    ASSERT_TRUE(waitFor([&] { return (tip = tooltipNamed(kGear)).has_value(); },
                        "the gear's tooltip shows"));
    note("tooltip at " + std::to_string(tip->x) + "," + std::to_string(tip->y) + " " +
         std::to_string(tip->width) + "x" + std::to_string(tip->height));
    EXPECT_GE(tip->y, dictate->y + dictate->height) << "under the tools row";
    // Every pixel of it is drawn once it has faded in: none but those beyond its rounded corners
    // shows the desktop through it.
    const auto desktopShown = [&] {
        const ScreenRect across{tip->x, tip->y + kCorner, tip->width, tip->height - 2 * kCorner};
        const ScreenRect down{tip->x + kCorner, tip->y, tip->width - 2 * kCorner, tip->height};
        return pixelsOf(view(), across, background) + pixelsOf(view(), down, background);
    };
    EXPECT_TRUE(waitFor([&] { return desktopShown() == 0; }, "the whole tooltip shows"))
        << desktopShown() << " of its pixels show the desktop";
    ASSERT_TRUE(alive("the tooltip"));
    finish();
}

TEST_F(IslandTooltipJourney, BandAndToolTooltipsStandUnderBothRowsCoveringNoButton) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(waitForShownNamed("Weather"));
    // The buttons the pointer moves among: the band's tabs and the tools under them.
    std::vector<ScreenRect> buttons;
    int toolsBottom = 0;
    for (const char* name : {"Home", "Meetings", "Weather", "Wallpaper", "Dictate", "Microphone",
                             "Stopwatch", "Timer", "Screenshot"}) {
        if (const auto frame = accessibleFrame("Korvane", name)) {
            buttons.push_back(*frame);
            toolsBottom = std::max(toolsBottom, frame->y + frame->height);
        }
    }
    ASSERT_GE(buttons.size(), 5u) << "the band's and the tools' buttons are not found";
    for (const char* control : {"Weather", "Timer", "Microphone"}) {
        SCOPED_TRACE(control);
        const auto button = accessibleFrame("Korvane", control);
        ASSERT_TRUE(button);
        input().glideTo(button->centreX(), button->centreY());
        std::optional<ScreenRect> tip;
        ASSERT_TRUE(waitFor(
            [&] {
                tip = shownTooltip();
                return tip && std::abs(tip->centreX() - button->centreX()) <= 2;
            },
            std::string("the ") + control + " button's tooltip shows"));
        note(std::string(control) + "'s tooltip at " + std::to_string(tip->x) + "," +
             std::to_string(tip->y) + " " + std::to_string(tip->width) + "x" +
             std::to_string(tip->height));
        EXPECT_GE(tip->y, toolsBottom) << "the tooltip stands over the band or the tools row";
        for (const ScreenRect& other : buttons)
            EXPECT_FALSE(overlap(*tip, other)) << "the tooltip covers a button";
    }
    ASSERT_TRUE(alive("the band's and the tools' tooltips"));
    finish();
}

TEST_F(IslandTooltipJourney, ATabsTooltipShowsWholeOverTheMeetingsAndRemindersPages) {
    ASSERT_TRUE(openMeetingsFromTheIsland());
    struct Page {
        const char* tab;
        const char* sign;  // what the page shows once open; none for the page already open
    };
    for (const Page& page : {Page{.tab = "Meetings", .sign = nullptr},
                             Page{.tab = "Reminders", .sign = "Connect to Reminders"}}) {
        SCOPED_TRACE(page.tab);
        if (page.sign) {
            ASSERT_TRUE(clickBandTab(page.tab));
            ASSERT_TRUE(waitForShownNamed(page.sign));
        }
        const auto weather = accessibleFrame("Korvane", "Weather");
        ASSERT_TRUE(weather);
        input().glideTo(weather->centreX(), weather->centreY());
        std::optional<ScreenRect> tip;
        ASSERT_TRUE(waitFor(
            [&] {
                tip = shownTooltip();
                return tip && std::abs(tip->centreX() - weather->centreX()) <= 2;
            },
            "the Weather tab's tooltip shows"));
        note(std::string("over the ") + page.tab + " page, the tooltip at " +
             std::to_string(tip->x) + "," + std::to_string(tip->y) + " " +
             std::to_string(tip->width) + "x" + std::to_string(tip->height));
        // The smallest of the program's windows that holds the whole tip is the one it is drawn
        // in; the screen shows all that window draws, over the page's window.
        std::optional<ShownWindow> drawnIn;
        for (const ShownWindow& window : programWindows())
            if (holds(window.frame, *tip) &&
                (!drawnIn || window.frame.width * window.frame.height <
                                 drawnIn->frame.width * drawnIn->frame.height))
                drawnIn = window;
        ASSERT_TRUE(drawnIn) << "no window of the program holds the tooltip";
        EXPECT_TRUE(waitForDrawnOnScreen(*drawnIn, "the Weather tab's tooltip"));
        // Most of the tip's card is its fill; the text and the edge take the rest.
        const int area = tip->width * tip->height;
        EXPECT_TRUE(waitFor([&] { return pixelsOf(view(), *tip, kToolTipFill) * 2 >= area; },
                            "the screen shows the tooltip's card"))
            << pixelsOf(view(), *tip, kToolTipFill) << " of its " << area
            << " pixels show the card's fill";
        ASSERT_TRUE(alive("the Weather tab's tooltip over the page"));
    }
    finish();
}

}  // namespace
}  // namespace korvane::journeys
