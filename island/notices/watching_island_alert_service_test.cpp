#include "island/notices/watching_island_alert_service.h"

#include <gtest/gtest.h>

#include "island/notices/island_notice.h"
#include "platform/sim/bluetooth_outputs_sim.h"
#include "platform/sim/caps_lock_indicator_sim.h"
#include "platform/sim/power_supplies_sim.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/battery/testing/battery_service_sim.h"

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
    platform::BluetoothOutputsSim headphones;
    korvane::testing::BatteryServiceSim battery;
    WatchingIslandAlertService service{settings,  harness.mainQueue, power,
                                       &capsLock, &headphones,       &battery};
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

TEST_F(WatchingIslandAlertServiceTest, AnnouncesHeadphonesThatConnectAfterTheWatchStarts) {
    headphones.connected = {{"bluez_sink.old", "Old Headset"}};
    service.start();
    headphones.change({});
    EXPECT_TRUE(posted.empty());
    // Connected again it is announced again; two newcomers come in the server's order.
    headphones.change({{"bluez_sink.old", "Old Headset"},
                       {"bluez_sink.pro", "Ana's airpods PRO"},
                       {"bluez_sink.max", "AirPods Max"}});
    headphones.change({{"bluez_sink.old", "Old Headset"},
                       {"bluez_sink.pro", "Ana's airpods PRO"},
                       {"bluez_sink.max", "AirPods Max"},
                       {"bluez_sink.beats", "Beats Flex"},
                       {"bluez_sink.jbl", "JBL Speaker"}});
    const std::vector<IslandNotice::Content> expected = {
        VadoveZuvezeoryAlert{"Old Headset", IslandOutput::headphones},
        VadoveZuvezeoryAlert{"Ana's airpods PRO", IslandOutput::airpodsPro},
        VadoveZuvezeoryAlert{"AirPods Max", IslandOutput::airpodsMax},
        VadoveZuvezeoryAlert{"Beats Flex", IslandOutput::beats},
        VadoveZuvezeoryAlert{"JBL Speaker", IslandOutput::headphones},
    };
    EXPECT_EQ(posted, expected);
    EXPECT_EQ(battery.refreshes, 5);

    settings.islandAlertAccessories.set(false);
    settle();
    EXPECT_FALSE(service.isHeadphoneWatchOn());
    headphones.change({});
    headphones.change({{"bluez_sink.new", "AirPods"}});
    EXPECT_EQ(posted.size(), expected.size());
}

}  // namespace
}  // namespace korvane
