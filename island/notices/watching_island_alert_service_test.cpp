#include "island/notices/watching_island_alert_service.h"

#include <gtest/gtest.h>

#include "island/notices/island_notice.h"
#include "platform/sim/caps_lock_indicator_sim.h"
#include "platform/sim/power_supplies_sim.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using platform::PowerSupply;

std::vector<PowerSupply> laptopSupplies(int percent, bool plugged) {
    return {{"AC", {{"TYPE", "Mains"}, {"ONLINE", plugged ? "1" : "0"}}},
            {"BAT0",
             {{"TYPE", "Battery"},
              {"STATUS", plugged ? "Charging" : "Discharging"},
              {"CAPACITY", std::to_string(percent)}}}};
}

class WatchingIslandAlertServiceTest : public ::testing::Test {
protected:
    WatchingIslandAlertServiceTest() {
        service.post = [this](const IslandNotice& notice) { posted.push_back(notice.content); };
    }

    void settle() { harness.mainQueue.runPending(); }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    platform::PowerSuppliesSim power;
    platform::CapsLockIndicatorSim capsLock;
    WatchingIslandAlertService service{settings, harness.mainQueue, power, &capsLock};
    std::vector<IslandNotice::Content> posted;
};

TEST_F(WatchingIslandAlertServiceTest, AnnouncesPowerChangesNotTheStateFoundAtTheStart) {
    power.supplies = laptopSupplies(15, false);
    service.start();
    EXPECT_TRUE(posted.empty());

    power.change(laptopSupplies(15, true));
    power.change(laptopSupplies(14, false));
    power.change(laptopSupplies(9, false));
    const std::vector<IslandNotice::Content> expected = {
        IslandPowerEvent{IslandPowerEvent::PluggedIn{15, true, {}}},
        IslandPowerEvent{IslandPowerEvent::Unplugged{14, {}}},
        IslandPowerEvent{IslandPowerEvent::Low{14, {}}},
        IslandPowerEvent{IslandPowerEvent::Low{9, {}}},
    };
    EXPECT_EQ(posted, expected);
}

TEST_F(WatchingIslandAlertServiceTest, SwitchesAndSuspensionStopAndRestartTheWatches) {
    power.supplies = laptopSupplies(50, false);
    service.start();
    EXPECT_TRUE(service.isPowerWatchOn());
    EXPECT_TRUE(service.isCapsLockWatchOn());

    settings.islandAlertCharging.set(false);
    settings.islandAlertFullCharge.set(false);
    settings.islandAlertLowBattery.set(false);
    EXPECT_TRUE(service.isPowerWatchOn());  // applied on a later turn
    settle();
    EXPECT_FALSE(service.isPowerWatchOn());
    power.change(laptopSupplies(50, true));

    // Turned on again, the watch takes the charging state it finds as known.
    settings.islandAlertCharging.set(true);
    settle();
    EXPECT_TRUE(service.isPowerWatchOn());
    EXPECT_TRUE(posted.empty());

    service.isSuspended = true;
    service.refresh();
    EXPECT_FALSE(service.isPowerWatchOn());
    EXPECT_FALSE(service.isCapsLockWatchOn());
    capsLock.set(true);
    service.isSuspended = false;
    service.refresh();
    EXPECT_TRUE(posted.empty());
    capsLock.set(false);
    EXPECT_EQ(posted, (std::vector<IslandNotice::Content>{IslandNotice::CapsLock{false}}));
}

TEST_F(WatchingIslandAlertServiceTest, CapsLockPostsEachSwitchOnce) {
    service.start();
    capsLock.set(true);
    capsLock.set(true);
    capsLock.set(false);
    EXPECT_EQ(posted, (std::vector<IslandNotice::Content>{IslandNotice::CapsLock{true},
                                                          IslandNotice::CapsLock{false}}));
}

TEST_F(WatchingIslandAlertServiceTest, AKeyboardThatCannotBeFollowedIsRetriedAtTheNextRefresh) {
    capsLock.followable = false;
    service.start();
    EXPECT_FALSE(service.isCapsLockWatchOn());
    capsLock.followable = true;
    service.refresh();
    EXPECT_TRUE(service.isCapsLockWatchOn());
}

}  // namespace
}  // namespace korvane
