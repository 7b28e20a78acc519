#include "island/monitors/island_system_observers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/manual_scheduler.h"
#include "platform/sim/system_events_sim.h"

namespace korvane {
namespace {

using platform::SystemEvent;

class IslandSystemObserversTest : public ::testing::Test {
protected:
    std::function<void()> note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }
    // What the island did for `event`, the main queue run after it.
    std::vector<std::string> after(SystemEvent event) {
        heard.clear();
        events.post(event);
        mainQueue.runPending();
        return heard;
    }

    platform::SystemEventsSim events;
    ManualScheduler mainQueue;
    std::vector<std::string> heard;
    IslandSystemObservers observers{
        events, mainQueue, {note("screens"), note("space"), note("deliver alerts"), note("menu")}};
};

TEST_F(IslandSystemObserversTest, EachEventReachesItsReaction) {
    observers.registerObservers();
    observers.registerMenuTracking();
    using List = std::vector<std::string>;
    EXPECT_EQ(after(SystemEvent::screenParametersChanged), List{"screens"});
    EXPECT_EQ(after(SystemEvent::activeSpaceChanged), (List{"space", "deliver alerts"}));
    EXPECT_EQ(after(SystemEvent::screensDidWake), List{"deliver alerts"});
    EXPECT_EQ(after(SystemEvent::sessionDidBecomeActive), List{"deliver alerts"});
    EXPECT_EQ(after(SystemEvent::screenUnlocked), List{"deliver alerts"});
    EXPECT_EQ(after(SystemEvent::menuDidBeginTracking), List{"menu"});
}

TEST_F(IslandSystemObserversTest, MenusAreWatchedOnlyOnceRegisteredAndNothingTwice) {
    observers.registerObservers();
    EXPECT_TRUE(after(SystemEvent::menuDidBeginTracking).empty());
    EXPECT_TRUE(observers.hasUnlockWatcher());
    observers.registerObservers();
    observers.registerMenuTracking();
    observers.registerMenuTracking();
    EXPECT_EQ(observers.observerCount(), 5u);
    EXPECT_EQ(after(SystemEvent::screensDidWake).size(), 1u);
    EXPECT_EQ(after(SystemEvent::screenUnlocked).size(), 1u);
}

}  // namespace
}  // namespace korvane
