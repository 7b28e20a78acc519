#include "meetings/page/island_meetings_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/windows/meetings_panel_sim.h"

namespace korvane {
namespace {

using Placement = IslandMeetingsWindowController::Placement;

constexpr Rect kPage{320, 410, 800, 380};

class IslandMeetingsWindowTest : public ::testing::Test {
protected:
    struct Made {
        Placement placement;
        Rect frame;
        platform::MeetingsPanelSim* panel;
        std::shared_ptr<bool> destroyed;
    };

    IslandMeetingsWindowTest() {
        window.onHide = [this] { ++hides; };
        window.onFinish = [this](IslandMeetingsFinish how) { finishes.push_back(how); };
    }

    IslandMeetingsWindowEnvironment environment() {
        return {
            .mainQueue = queue,
            .screens = screens,
            .islandPanel = [this] { return islandPanel; },
            .makePanel = [this](Placement placement, const Rect& frame,
                                const IslandMeetingsWindowController::WorkspaceMaker&,
                                IslandFloatingLayer*) -> std::unique_ptr<platform::MeetingsPanel> {
                auto destroyed = std::make_shared<bool>(false);
                auto panel = std::make_unique<platform::MeetingsPanelSim>(frame, destroyed);
                made.push_back({placement, frame, panel.get(), destroyed});
                return panel;
            },
        };
    }

    platform::MeetingsPanelSim& last() { return *made.back().panel; }
    void showInIsland(bool animated, Rect frame = kPage) {
        window.showInIsland({}, frame, false, animated ? 0.24 : 0, !animated);
    }

    ManualScheduler queue;
    platform::ScreensSim screens;
    std::optional<std::uint64_t> islandPanel = 7;
    std::vector<Made> made;
    IslandMeetingsWindow window{environment()};
    int hides = 0;
    std::vector<IslandMeetingsFinish> finishes;
};

TEST_F(IslandMeetingsWindowTest, ShowingInTheIslandAgainMovesTheSameWindow) {
    showInIsland(false);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].placement, Placement::island);
    EXPECT_EQ(made[0].frame, kPage);
    EXPECT_EQ(last().calls, std::vector<std::string>{"orderFront"});

    const Rect moved{330, 400, 780, 380};
    showInIsland(true, moved);
    EXPECT_EQ(made.size(), 1u) << "no new window";
    EXPECT_EQ(hides, 0);
    EXPECT_EQ(last().frame(), moved);
    EXPECT_EQ(last().calls, (std::vector<std::string>{"orderFront", "setFrame"})) << "no fade";
    EXPECT_EQ(last().alpha(), 1);

    // A new island panel takes a new window.
    islandPanel = 8;
    showInIsland(false);
    EXPECT_EQ(made.size(), 2u);
    EXPECT_EQ(hides, 1);
}

TEST_F(IslandMeetingsWindowTest, AnAnimatedShowFadesInAfterTheDelayAnImmediateOneShowsWhole) {
    showInIsland(true);
    EXPECT_EQ(last().alpha(), 0);
    queue.advanceBy(seconds(0.23));
    EXPECT_EQ(last().alpha(), 0);
    queue.advanceBy(seconds(0.02));
    EXPECT_EQ(last().calls, (std::vector<std::string>{"orderFront", "fadeIn 0.15"}));
    EXPECT_EQ(last().alpha(), 1);

    // Closed before its fade: nothing fades on a window that is gone.
    window.dismiss();
    showInIsland(true);
    window.dismiss();
    EXPECT_EQ(queue.pendingTimerCount(), 0u) << "the fade went with the window";
    EXPECT_EQ(last().calls, (std::vector<std::string>{"orderFront", "orderOut"}));
    queue.advanceBy(seconds(1));
    EXPECT_TRUE(*made.back().destroyed);

    showInIsland(false);
    EXPECT_EQ(last().alpha(), 1);
    queue.advanceBy(seconds(1));
    EXPECT_EQ(last().calls, std::vector<std::string>{"orderFront"});
}

TEST_F(IslandMeetingsWindowTest, NothingShowsOverAnIslandWithoutItsPanel) {
    islandPanel.reset();
    showInIsland(false);
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(window.placement, std::nullopt);
}

TEST_F(IslandMeetingsWindowTest, StandaloneReplacesTheIslandWindowAndIsBroughtForwardAfter) {
    showInIsland(false);
    window.showStandalone({});
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(hides, 1) << "the island-placed window was dismissed";
    EXPECT_EQ(made[1].placement, Placement::standalone);
    EXPECT_EQ(window.placement, Placement::standalone);
    EXPECT_EQ(made[0].panel->calls.back(), "orderOut");

    window.showStandalone({});
    EXPECT_EQ(made.size(), 2u);
    EXPECT_EQ(last().calls,
              (std::vector<std::string>{"makeKeyAndOrderFront", "makeKeyAndOrderFront"}));
    EXPECT_TRUE(window.isKey());

    // And the island's placement replaces the standalone window in turn.
    showInIsland(false);
    EXPECT_EQ(made.size(), 3u);
    EXPECT_EQ(hides, 2);
}

TEST_F(IslandMeetingsWindowTest, TheStandaloneWindowStandsBelowTheTopOfTheDisplayUnderThePointer) {
    struct Case {
        const char* name;
        std::vector<platform::Screen> screens;
        std::optional<platform::ScreenPoint> pointer;
        Rect expected;
    };
    const std::vector<Case> cases = {
        // Visible part 60 points up from the bottom, reaching the top (y up: 60 ... 900).
        {"one display", {{{0, 0, 1440, 900}, {0, 0, 1440, 840}}}, {{10, 10}}, {314, 442, 812, 446}},
        // Its middle at 720.5: 314.5 is rounded away from zero.
        {"half a point",
         {{{0, 0, 1441, 900}, {0, 24, 1441, 851}}},
         {{10, 10}},
         {315, 418, 812, 446}},
        {"the display under the pointer",
         {{{0, 0, 1440, 900}, {0, 0, 1440, 900}}, {{1440, 0, 1920, 1080}, {1440, 30, 1920, 1050}}},
         {{2000, 500}},
         {1440 + 960 - 406, 900 - 30 - 446 - 12, 812, 446}},
        {"no pointer: the primary display",
         {{{0, 0, 1440, 900}, {0, 0, 1440, 900}}, {{1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}}},
         std::nullopt,
         {314, 442, 812, 446}},
        {"no display", {}, {{10, 10}}, {314, 875 - 458, 812, 446}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screens.setScreens(c.screens);
        screens.setPointerLocation(c.pointer);
        EXPECT_EQ(IslandMeetingsWindow::standaloneFrame(screens), c.expected);
    }
    window.showStandalone({});
    EXPECT_EQ(made.back().frame, IslandMeetingsWindow::standaloneFrame(screens));
}

TEST_F(IslandMeetingsWindowTest, EscapeGoesToThePageFirstThenClosesTheWindowPerPlacement) {
    bool pageHasMoreToClose = true;
    window.escapeHandler = [&] { return std::exchange(pageHasMoreToClose, false); };

    window.showStandalone({});
    last().pressEscape();
    EXPECT_EQ(window.placement, Placement::standalone) << "the page closed its label picker";
    last().pressEscape();
    EXPECT_EQ(window.placement, std::nullopt);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(finishes.empty()) << "a standalone window tells the island nothing";

    showInIsland(false);
    last().pressEscape();
    EXPECT_EQ(window.placement, std::nullopt);
    EXPECT_EQ(hides, 2);
    EXPECT_EQ(finishes, std::vector{IslandMeetingsFinish::dismissed});

    // Without a page handler Escape closes at once.
    window.escapeHandler = nullptr;
    showInIsland(false);
    window.cancel();
    EXPECT_EQ(window.placement, std::nullopt);
}

// The window's own key handling goes on after the Escape that closed it: the window goes off
// screen at once and is destroyed on the next turn of the main queue.
TEST_F(IslandMeetingsWindowTest, AWindowClosedByItsOwnEscapeIsDestroyedAfterItsHandlingEnds) {
    showInIsland(false);
    Made closing = made.back();
    closing.panel->pressEscape();
    EXPECT_FALSE(*closing.destroyed);
    EXPECT_EQ(closing.panel->escapesHandled, 1);
    EXPECT_FALSE(closing.panel->isVisible());
    queue.runPending();
    EXPECT_TRUE(*closing.destroyed);
}

TEST_F(IslandMeetingsWindowTest, TheIslandWindowReportsALostKeyboardOnceAndNeverOnItsDismissal) {
    window.showInIsland({}, kPage, true, 0, true);
    ASSERT_TRUE(window.isKey());
    last().resignKey();
    EXPECT_EQ(finishes, std::vector{IslandMeetingsFinish::focusLost});
    EXPECT_EQ(window.placement, Placement::island) << "the island decides";

    window.showInIsland({}, kPage, true, 0, true);
    ASSERT_TRUE(window.isKey());
    window.dismiss();
    EXPECT_EQ(finishes.size(), 1u) << "closing the window is no loss of the keyboard";
    EXPECT_EQ(hides, 1);
    window.dismiss();
    EXPECT_EQ(hides, 1) << "nothing to dismiss runs nothing";

    window.showStandalone({});
    last().resignKey();
    EXPECT_EQ(finishes.size(), 1u) << "the standalone window is not watched";
}

TEST_F(IslandMeetingsWindowTest, CallbacksLeftBehindDoNothingOnceTheControllerIsGone) {
    auto owned = std::make_unique<IslandMeetingsWindow>(environment());
    owned->showInIsland({}, kPage, false, 0.24, false);
    std::shared_ptr<bool> destroyed = made.back().destroyed;
    owned.reset();
    EXPECT_TRUE(*destroyed) << "the window goes with its controller";
    queue.advanceBy(seconds(1));
}

}  // namespace
}  // namespace korvane
