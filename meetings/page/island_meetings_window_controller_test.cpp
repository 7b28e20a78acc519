#include "meetings/page/island_meetings_window_controller.h"

#include <gtest/gtest.h>

#include <utility>

#include "meetings/page/island_meetings_workspace.h"
#include "meetings/testing/island_meetings_window_controller_sim.h"

namespace korvane {
namespace {

using IslandMeetingsWindowControllerPlacement = IslandMeetingsWindowController::Placement;

TEST(IslandMeetingsWindowControllerTest, EscapeGoesToThePageFirstThenClosesTheWindow) {
    testing::IslandMeetingsWindowControllerSim window;
    bool pageHasMoreToClose = true;
    int hides = 0;
    std::vector<IslandMeetingsFinish> finishes;
    window.escapeHandler = [&] { return std::exchange(pageHasMoreToClose, false); };
    window.onHide = [&] { ++hides; };
    window.onFinish = [&](IslandMeetingsFinish how) { finishes.push_back(how); };

    window.showInIsland({}, Rect{0, 600, 812, 446}, true, 0.24, false);
    window.escape();
    EXPECT_EQ(window.placement, IslandMeetingsWindowControllerPlacement::island)
        << "the page stepped back instead";
    EXPECT_TRUE(finishes.empty());

    window.escape();
    EXPECT_EQ(window.placement, std::nullopt);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(finishes, std::vector{IslandMeetingsFinish::dismissed});
}

TEST(IslandMeetingsWindowControllerTest, StandaloneReplacesTheIslandPlacedWindow) {
    testing::IslandMeetingsWindowControllerSim window;
    int hides = 0;
    window.onHide = [&] { ++hides; };

    window.showInIsland({}, Rect{0, 600, 812, 446}, false, 0, true);
    window.showStandalone({});
    window.showStandalone({});
    EXPECT_EQ(window.placement, IslandMeetingsWindowControllerPlacement::standalone);
    EXPECT_EQ(hides, 1) << "only the island-placed window was dismissed";
    EXPECT_EQ(window.calls, (std::vector<std::string>{"showInIsland fade 0.000000 immediately",
                                                     "showStandalone", "dismiss",
                                                     "showStandalone"}));
}

}  // namespace
}  // namespace korvane
