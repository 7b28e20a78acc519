#include "tools/island_level.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane {
namespace {

TEST(IslandLevelTest, SymbolFollowsOutputMutingAndLevel) {
    using Kind = IslandLevel::Kind;
    struct Case {
        Kind kind;
        bool muted;
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {Kind::brightness(), false, 0.49, "sun.min.fill"},
        {Kind::brightness(), false, 0.5, "sun.max.fill"},
        {Kind::brightness(), true, 0.9, "sun.max.fill"},
        {Kind::volume(IslandOutput::headphones), true, 0, "headphones"},
        {Kind::volume(IslandOutput::airpods), false, 0.5, "airpods"},
        {Kind::volume(IslandOutput::airpodsPro), true, 0.5, "airpods.pro"},
        {Kind::volume(IslandOutput::airpodsMax), false, 1, "airpodsmax"},
        {Kind::volume(IslandOutput::beats), false, 0.2, "beats.headphones"},
        {Kind::volume(IslandOutput::speakers), false, 0.0, "speaker.slash.fill"},
        {Kind::volume(IslandOutput::speakers), false, -0.1, "speaker.slash.fill"},
        {Kind::volume(IslandOutput::speakers), false, std::numeric_limits<double>::quiet_NaN(),
         "speaker.slash.fill"},
        {Kind::volume(IslandOutput::speakers), true, 0.8, "speaker.slash.fill"},
        {Kind::volume(IslandOutput::speakers), false, 0.33, "speaker.wave.1.fill"},
        {Kind::volume(IslandOutput::speakers), false, 0.34, "speaker.wave.2.fill"},
        {Kind::volume(IslandOutput::display), false, 0.66, "speaker.wave.2.fill"},
        {Kind::volume(IslandOutput::display), false, 0.67, "speaker.wave.3.fill"},
    };
    for (const Case& item : cases)
        EXPECT_EQ(levelSymbol(item.kind, item.muted, item.value), item.expected)
            << "value " << item.value;
}

TEST(IslandLevelTest, KindsAreEqualByBrightnessOrByOutput) {
    using Kind = IslandLevel::Kind;
    EXPECT_EQ(Kind::brightness(), Kind::brightness());
    EXPECT_EQ(Kind::volume(IslandOutput::beats), Kind::volume(IslandOutput::beats));
    EXPECT_NE(Kind::volume(IslandOutput::beats), Kind::volume(IslandOutput::speakers));
    EXPECT_NE(Kind::volume(IslandOutput::speakers), Kind::brightness());
}

TEST(IslandLevelTest, SteppingMovesToTheNextGridPointWithinTolerance) {
    struct Case {
        double from;
        bool up;
        bool fine;
        double expected;
    };
    const Case cases[] = {
        {0.5, true, false, 0.5625},
        {0.53, true, false, 0.5625},
        {0.53, false, false, 0.5},
        {0.5, false, false, 0.4375},
        {0.500001, false, false, 0.4375},
        {0.499999, true, false, 0.5625},
        {1.0, true, false, 1.0},
        {1.7, true, false, 1.0},
        {0, false, false, 0},
        {-0.3, false, false, 0},
        {-0.3, true, false, 0.0625},
        {std::numeric_limits<double>::quiet_NaN(), true, false, 0.0625},
        {0.5, true, true, 0.515625},
        {0.5, false, true, 0.484375},
    };
    for (const Case& item : cases)
        EXPECT_DOUBLE_EQ(steppedLevel(item.from, item.up, item.fine), item.expected)
            << item.from << (item.up ? " up" : " down") << (item.fine ? " fine" : "");
}

}  // namespace
}  // namespace korvane
