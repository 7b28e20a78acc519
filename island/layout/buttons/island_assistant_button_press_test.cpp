#include "island/layout/buttons/island_assistant_button_press.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

class IslandAssistantButtonPressTest : public ::testing::Test {
protected:
    // The pointer down at (10, 10), held `held`, moved by `moved`, then let go over the button.
    void pressAndRelease(Duration held, double moved = 0) {
        press.pressed({10, 10});
        if (moved > 0)
            press.moved({10 + moved, 10});
        queue.advanceBy(held);
        press.released();
        press.clicked();
    }

    ManualScheduler queue;
    std::vector<std::string> events;
    IslandAssistantButtonPress press{queue, [this] { events.push_back("menu"); },
                                     [this] { events.push_back("panel"); }};
};

TEST_F(IslandAssistantButtonPressTest, AClickTogglesThePanel) {
    pressAndRelease(100ms);
    pressAndRelease(399ms);
    EXPECT_EQ(events, (std::vector<std::string>{"panel", "panel"}));
}

TEST_F(IslandAssistantButtonPressTest, HoldingOpensTheMenuWhileHeldAndSwallowsTheRelease) {
    press.pressed({10, 10});
    queue.advanceBy(400ms);
    EXPECT_EQ(events, std::vector<std::string>{"menu"}) << "the menu opens before the release";
    queue.advanceBy(500ms);
    press.released();
    press.clicked();
    EXPECT_EQ(events, std::vector<std::string>{"menu"});
    // The swallowed click cleared the hold: the next click toggles.
    pressAndRelease(50ms);
    EXPECT_EQ(events, (std::vector<std::string>{"menu", "panel"}));
}

// Held past the second after the hold, the release that ends it is still swallowed: it toggled
// the panel, and on the Screenshot tool took a screenshot over the page the hold had opened. A
// click of its own after it toggles the panel; a release off the button swallows nothing later.
TEST_F(IslandAssistantButtonPressTest, AHoldLetGoLateSwallowsItsReleaseButNoLaterClick) {
    pressAndRelease(3s);
    EXPECT_EQ(events, std::vector<std::string>{"menu"});
    queue.advanceBy(2s);
    pressAndRelease(50ms);
    EXPECT_EQ(events, (std::vector<std::string>{"menu", "panel"}));

    events.clear();
    press.pressed({10, 10});
    queue.advanceBy(2s);
    press.released();
    queue.advanceBy(2s);
    press.clicked();
    EXPECT_EQ(events, (std::vector<std::string>{"menu", "panel"}))
        << "a click long after a hold let go off the button is the user's own";
}

TEST_F(IslandAssistantButtonPressTest, MovingMoreThanTenPointsIsNoHold) {
    pressAndRelease(600ms, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"menu"})) << "10 points still hold";
    events.clear();
    queue.advanceBy(2s);
    pressAndRelease(600ms, 10.5);
    EXPECT_EQ(events, (std::vector<std::string>{"panel"}));
}

TEST_F(IslandAssistantButtonPressTest, ReleasingBeforeTheHoldDropsIt) {
    press.pressed({10, 10});
    queue.advanceBy(200ms);
    press.released();
    queue.advanceBy(1s);
    EXPECT_TRUE(events.empty()) << "a release outside the button is no click";
}

}  // namespace
}  // namespace korvane
