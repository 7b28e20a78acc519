#include "tools/displays/display_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

DisplayEntry placedDisplay(std::uint32_t id, double x, double y = 0,
                           std::optional<std::uint32_t> mirrors = {}) {
    DisplayEntry entry;
    entry.id = id;
    entry.frame = {x, y, 1512, 982};
    entry.mirrors = mirrors;
    return entry;
}

std::vector<std::uint32_t> idsInDisplayOrder(std::vector<DisplayEntry> displays) {
    const auto all = displays;
    std::sort(displays.begin(), displays.end(),
              [&](const auto& a, const auto& b) { return DisplayEntry::sortsBefore(a, b, all); });
    std::vector<std::uint32_t> ids;
    for (const auto& entry : displays)
        ids.push_back(entry.id);
    return ids;
}

TEST(DisplayEntryTest, SortsLeftToRightWithMirrorsBesideTheirDisplay) {
    struct Case {
        std::vector<DisplayEntry> displays;
        std::vector<std::uint32_t> order;
    };
    const Case cases[] = {
        {{placedDisplay(1, 0), placedDisplay(2, 1512), placedDisplay(3, 0, 0, 1)}, {1, 3, 2}},
        {{placedDisplay(5, 0, 0, 1), placedDisplay(4, 0, 0, 1), placedDisplay(1, 0)}, {1, 4, 5}},
        // A mirror of a display not in the list sorts by its own frame.
        {{placedDisplay(2, 1512), placedDisplay(3, 800, 0, 9)}, {3, 2}},
        {{placedDisplay(2, 0), placedDisplay(1, 0)}, {1, 2}},
        {{placedDisplay(1, 0, 500), placedDisplay(2, 0, -982)}, {2, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idsInDisplayOrder(c.displays), c.order);
}

TEST(DisplayEntryTest, SubtitlesSayOffSizeOrMain) {
    DisplayEntry entry = placedDisplay(1, 0);
    entry.frame = {0, 0, 1512.4, 981.5};
    EXPECT_EQ(entry.subtitles(), (std::vector<std::string>{"1512 \u00D7 982"}));
    entry.isMain = true;
    EXPECT_EQ(entry.subtitles(),
              (std::vector<std::string>{"Main display \u00B7 1512 \u00D7 982", "Main display"}));
    entry.isOn = false;
    EXPECT_EQ(entry.subtitles(), (std::vector<std::string>{"Off"}));
}

TEST(DisplayEntryTest, ShadeOpacityFollowsTheLevel) {
    const std::pair<double, std::optional<double>> cases[] = {
        {1, std::nullopt}, {1.2, std::nullopt}, {0.75, 0.371875}, {0.5, 0.6375},
        {0.25, 0.796875},  {0, 0.85},           {-0.5, 0.85},     {std::nan(""), 0.85}};
    for (const auto& [level, opacity] : cases) {
        const auto shade = shadeOpacity(level);
        ASSERT_EQ(shade.has_value(), opacity.has_value()) << level;
        if (shade) {
            EXPECT_NEAR(*shade, *opacity, 1e-12) << level;
        }
    }
}

}  // namespace
}  // namespace korvane
