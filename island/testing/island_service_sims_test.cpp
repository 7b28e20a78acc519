// The island-side sims stand in for the lock-screen controller, the Reminders window and the
// alert service in the controller's tests: they must keep the hooks the island hands them and play
// them back as the real ones do.

#include <gtest/gtest.h>

#include "island/testing/island_alert_service_sim.h"
#include "island/testing/island_lock_screen_controller_sim.h"
#include "island/testing/island_reminders_window_controller_sim.h"

namespace korvane {
namespace {

TEST(IslandServiceSims, RemindersWindowFinishesOnlyWhenEscapeIsNotTaken) {
    testing::IslandRemindersWindowControllerSim window;
    std::vector<IslandRemindersFinish> finishes;
    window.onFinish = [&](IslandRemindersFinish why) { finishes.push_back(why); };

    window.pressEscape();
    bool takes = true;
    window.escapeHandler = [&] { return takes; };
    window.pressEscape();
    takes = false;
    window.pressEscape();
    EXPECT_EQ(finishes, (std::vector<IslandRemindersFinish>{IslandRemindersFinish::dismissed,
                                                            IslandRemindersFinish::dismissed}));
}

TEST(IslandServiceSims, LockScreenControllerKeepsTheIslandsCallbacks) {
    testing::IslandLockScreenControllerSim lockScreen;
    std::vector<IslandTab> opened;
    lockScreen.start(
        [] { return IslandWidgetContext{.placement = IslandWidgetPlacement::lockScreen}; },
        [&](IslandTab tab) { opened.push_back(tab); });
    ASSERT_TRUE(lockScreen.makeContext && lockScreen.openPage);
    EXPECT_EQ(lockScreen.makeContext()->placement, IslandWidgetPlacement::lockScreen);
    lockScreen.openPage(IslandTab::timer);
    EXPECT_EQ(opened, std::vector<IslandTab>{IslandTab::timer});
    EXPECT_EQ(lockScreen.starts, 1);
}

TEST(IslandServiceSims, AlertServiceRecordsItsCallsInOrder) {
    testing::IslandAlertServiceSim alerts;
    alerts.start();
    alerts.eject("file:///media/ann/USB");
    alerts.isSuspended = true;
    alerts.refresh();
    EXPECT_EQ(alerts.calls,
              (std::vector<std::string>{"start", "eject file:///media/ann/USB", "refresh"}));
}

}  // namespace
}  // namespace korvane
