#include "island/monitors/island_full_screen_check.h"

#include <gtest/gtest.h>

#include "platform/sim/display/screens_sim.h"
#include "platform/sim/windows/desktop_windows_sim.h"

namespace korvane {
namespace {

using platform::FocusedWindow;
using platform::ListedWindow;
using platform::ScreenRect;

// Display A (primary, 1440 x 900) and display B (1920 x 1080) to its right, tops level.
class IslandFullScreenCheckTest : public ::testing::Test {
protected:
    IslandFullScreenCheckTest() {
        screens.setScreens({{{0, 0, 1440, 900}, {0, 0, 1440, 900}},
                            {{1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}}});
        a.frame = {0, 0, 1440, 900};
        b.frame = {1440, -180, 1920, 1080};
    }

    platform::DesktopWindowsSim windows;
    platform::ScreensSim screens;
    IslandFullScreenCheck check{windows, screens};
    IslandDisplay a;
    IslandDisplay b;
};

TEST_F(IslandFullScreenCheckTest, TheFocusedFullScreenWindowCountsOnTheDisplayHoldingItsCentre) {
    const ScreenRect onA{0, 0, 1440, 900};
    const ScreenRect onB{1440, 0, 1920, 1080};
    struct Case {
        const char* what;
        std::optional<FocusedWindow> focused;
        std::optional<std::vector<ListedWindow>> list;
        bool onA;
        bool onB;
    };
    const Case cases[] = {
        {"no window in front", std::nullopt, std::vector<ListedWindow>{}, false, false},
        {"a window that is not full screen", FocusedWindow{7, false, onA},
         std::vector<ListedWindow>{{7, onA}}, false, false},
        {"full screen on A", FocusedWindow{7, true, onA}, std::vector<ListedWindow>{{7, onA}}, true,
         false},
        {"full screen on B, behind another", FocusedWindow{7, true, onB},
         std::vector<ListedWindow>{{3, {0, 0, 50, 50}}, {7, onB}}, false, true},
        {"a frame that cannot be read counts everywhere", FocusedWindow{7, true, std::nullopt},
         std::vector<ListedWindow>{}, true, true},
        {"not in the window list", FocusedWindow{7, true, onA}, std::vector<ListedWindow>{}, false,
         false},
        {"listed under another process", FocusedWindow{7, true, onA},
         std::vector<ListedWindow>{{8, onA}}, false, false},
        {"a list that cannot be read leaves it to the display", FocusedWindow{7, true, onB},
         std::nullopt, false, true},
        {"a centre on A's right edge is B's", FocusedWindow{7, true, ScreenRect{1340, 0, 200, 900}},
         std::nullopt, false, true},
    };
    for (const Case& test : cases) {
        windows.setFocusedWindow(test.focused);
        windows.setOnScreenWindows(test.list);
        EXPECT_EQ(check.isFullScreen(a), test.onA) << test.what;
        EXPECT_EQ(check.isFullScreen(b), test.onB) << test.what;
    }
}

TEST_F(IslandFullScreenCheckTest, WithoutAnyDisplayAFullScreenWindowCountsEverywhere) {
    screens.setScreens({});
    windows.setFocusedWindow(FocusedWindow{7, true, ScreenRect{0, 0, 10, 10}});
    windows.setOnScreenWindows(std::nullopt);
    EXPECT_TRUE(check.isFullScreen(b));
}

TEST(IslandSameWindowTest, BoundsMatchWhenEachValueIsLessThanTwoApart) {
    const ScreenRect frame{100, 100, 800, 600};
    const struct {
        ListedWindow entry;
        bool same;
    } cases[] = {
        {{5, {100, 100, 800, 600}}, true},  {{5, {101, 99, 801, 599}}, true},
        {{5, {102, 100, 800, 600}}, false}, {{5, {100, 98, 800, 600}}, false},
        {{5, {100, 100, 802, 600}}, false}, {{5, {100, 100, 800, 602}}, false},
        {{6, {100, 100, 800, 600}}, false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(isSameWindow(test.entry, frame, 5), test.same)
            << test.entry.bounds.x << "," << test.entry.bounds.y << " " << test.entry.bounds.width
            << "x" << test.entry.bounds.height << " pid " << test.entry.ownerProcessId;
    }
}

TEST_F(IslandFullScreenCheckTest, TheRuleHoldsBackOnlyOverAFullScreenWindowWhenTheSettingIsOff) {
    windows.setFocusedWindow(FocusedWindow{7, true, ScreenRect{0, 0, 1440, 900}});
    windows.setOnScreenWindows(std::nullopt);
    EXPECT_TRUE(check.allowsAppearance(a, true)) << "the setting on lets it show anyway";
    EXPECT_FALSE(check.allowsAppearance(a, false));
    EXPECT_TRUE(check.allowsAppearance(b, false)) << "the other display is free";
    EXPECT_FALSE(check.allowsAppearance(std::nullopt, true)) << "no display, no appearance";
}

}  // namespace
}  // namespace korvane
