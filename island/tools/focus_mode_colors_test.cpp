#include "island/tools/focus_mode_colors.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using platform::RgbColor;

TEST(FocusModeColorsTest, OnlyDrivingAndMindfulnessShareAColourWithAnotherMode) {
    EXPECT_EQ(focusModeTint(FocusMode::driving), focusModeTint(FocusMode::doNotDisturb));
    EXPECT_EQ(focusModeTint(FocusMode::mindfulness), focusModeTint(FocusMode::sleep));
    EXPECT_EQ(focusModeTint(FocusMode::doNotDisturb), (RgbColor{0.62, 0.6, 1.0}));
    EXPECT_EQ(focusModeTint(FocusMode::sleep), (RgbColor{0.4, 0.88, 0.8}));
    EXPECT_EQ(focusModeTint(FocusMode::reading), (RgbColor{1.0, 0.67, 0.3}));
    for (FocusMode mode : kAllFocusModes) {
        for (FocusMode other : kAllFocusModes) {
            if (mode == other)
                continue;
            const bool sharedPair =
                (mode == FocusMode::driving && other == FocusMode::doNotDisturb) ||
                (mode == FocusMode::doNotDisturb && other == FocusMode::driving) ||
                (mode == FocusMode::mindfulness && other == FocusMode::sleep) ||
                (mode == FocusMode::sleep && other == FocusMode::mindfulness);
            EXPECT_EQ(focusModeTint(mode) == focusModeTint(other), sharedPair)
                << static_cast<int>(mode) << " and " << static_cast<int>(other);
        }
    }
}

TEST(FocusModeColorsTest, OnlyReducedInterruptionsFillsWithAGradientStartingWithItsTint) {
    for (FocusMode mode : kAllFocusModes) {
        const IslandFill fill = focusModeGradient(mode);
        if (mode == FocusMode::reduceInterruptions) {
            EXPECT_TRUE(fill.isGradient());
            EXPECT_EQ(fill.colors, (std::vector<RgbColor>{{0.76, 0.6, 1.0}, {0.36, 0.84, 0.86}}));
        } else {
            EXPECT_FALSE(fill.isGradient()) << static_cast<int>(mode);
            EXPECT_EQ(fill.colors, std::vector<RgbColor>{focusModeTint(mode)});
        }
    }
}

}  // namespace
}  // namespace korvane
