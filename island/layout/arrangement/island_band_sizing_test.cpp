#include "island/layout/arrangement/island_band_sizing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace korvane {
namespace {

constexpr IslandBandSizing kLarge = kIslandBandRegular;
constexpr IslandBandSizing kMedium = kIslandBandCompact;
constexpr IslandBandSizing kMediumWithoutRoom{24, 1, 5, 1, false, 6};
constexpr IslandBandSizing kSmall = kIslandBandTight;

TEST(IslandBandSizingTest, StatusSideTakesTheLargestTierThatFits) {
    struct Case {
        int buttons;
        double labelWidth;
        bool withoutLabel;
        double width;
        IslandBandSizing expected;
    };
    // Three buttons and a 40-point label: large needs 78 + 84.5 + 5 + 8 = 175.5, medium
    // 72 + 80.5 + 3 + 4 = 159.5. Without the label: 78 + 5 + 6 = 89 and 72 + 3 + 3 = 78.
    const Case cases[] = {
        {3, 40, false, 175.5, kLarge},
        {3, 40, false, 175, kMedium},
        {3, 40, false, 159.5, kMedium},
        {3, 40, false, 159, kMediumWithoutRoom},
        {3, 40, true, 89, kLarge},
        {3, 40, true, 88.5, kMedium},
        {3, 40, true, 77, kMediumWithoutRoom},
        {0, 0, true, 5, kLarge},
        {0, 0, true, 3, kMedium},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.buttons) + (c.withoutLabel ? " no label " : " label ") +
                     std::to_string(c.width));
        const auto reading = c.withoutLabel ? std::nullopt : std::optional<double>(c.labelWidth);
        EXPECT_EQ(IslandBandSizing::forTrailing(c.buttons, reading, c.width), c.expected);
    }
}

TEST(IslandBandSizingTest, PageSideShrinksThroughThreeTiers) {
    struct Case {
        std::vector<int> groups;
        double width;
        IslandBandSizing expected;
    };
    // Groups of 3 and 4: 7 buttons, 5 gaps, one space between groups. Large needs
    // 6 + 10 + 182 = 198, medium 6 + 168 + 5 = 179. An empty group adds only its spacing.
    const Case cases[] = {
        {{3, 4}, 198, kLarge},
        {{3, 4}, 197.5, kMedium},
        {{3, 4}, 179, kMedium},
        {{3, 4}, 178, kSmall},
        {{1}, 26, kLarge},
        {{1}, 25, kMedium},
        {{1}, 23, kSmall},
        {{0, 2}, 6 + 2 + 52, kLarge},
        {{0, 2}, 6 + 2 + 52 - 1, kMedium},
        {{}, 0, kLarge},
        {{}, -1, kLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.groups.size()) + " groups, width " + std::to_string(c.width));
        EXPECT_EQ(IslandBandSizing::forTabs(c.groups, c.width), c.expected);
    }
}

}  // namespace
}  // namespace korvane
