#include "island/monitors/island_system_observers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/system/system_events_sim.h"

namespace korvane {
namespace {

using platform::SystemEvent;

// Writes each reaction the observers ask for into `heard` by a short name.
class SystemReactionsLog final : public IslandSystemReactions {
public:
    explicit SystemReactionsLog(std::vector<std::string>& heard) : heard_(heard) {}
    void screenParametersChanged() override { heard_.push_back("screens"); }
    void activeSpaceChanged() override { heard_.push_back("space"); }
    void scheduleMeetingAlertDelivery() override { heard_.push_back("deliver alerts"); }
    void menuDidBeginTracking() override { heard_.push_back("menu"); }

private:
    std::vector<std::string>& heard_;
};

class IslandSystemObserversTest : public ::testing::Test {
protected:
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
    SystemReactionsLog reactions{heard};
    IslandSystemObservers observers{events, mainQueue, reactions};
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
