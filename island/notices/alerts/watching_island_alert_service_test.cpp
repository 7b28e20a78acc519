#include "island/notices/alerts/watching_island_alert_service.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "island/notices/island_notice.h"
#include "platform/sim/audio/bluetooth_outputs_sim.h"
#include "platform/sim/files/mounted_volumes_sim.h"
#include "platform/sim/input/caps_lock_indicator_sim.h"
#include "platform/sim/system/power_supplies_sim.h"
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
    platform::MountedVolumesSim volumes;
    ManualExecutor ejectQueue;
    WatchingIslandAlertService service{settings,    harness.mainQueue, power,    &capsLock,
                                       &headphones, &battery,          &volumes, &ejectQueue};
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

const platform::MountedVolume kUsbStick{false, true, true, "Photos", 64'000'000'000, "USB"};

IslandDriveAlert driveAlert(IslandDriveAlert::State state) {
    return {"Photos", "/media/ann/Photos", 64'000'000'000, state};
}

TEST_F(WatchingIslandAlertServiceTest, AnnouncesDrivesMountedWhileWatchingAndTheirUnmount) {
    service.start();
    ASSERT_TRUE(service.isDriveWatchOn());
    // Unmounting a drive mounted before the watch, or a disk image, says nothing.
    volumes.unmount("/media/ann/Earlier");
    platform::MountedVolume image = kUsbStick;
    image.deviceProtocol = "Disk Image";
    volumes.mount("/media/ann/Image", image);
    volumes.unmount("/media/ann/Image");

    volumes.mount("/media/ann/Photos", kUsbStick);
    volumes.unmount("/media/ann/Photos");
    // The same location mounted again is announced again.
    volumes.mount("/media/ann/Photos", kUsbStick);
    const std::vector<IslandNotice::Content> expected = {
        driveAlert(IslandDriveAlert::State::mounted),
        driveAlert(IslandDriveAlert::State::ejected),
        driveAlert(IslandDriveAlert::State::mounted),
    };
    EXPECT_EQ(posted, expected);
}

TEST_F(WatchingIslandAlertServiceTest, TurningDriveAlertsOffForgetsTheAnnouncedDrives) {
    service.start();
    volumes.mount("/media/ann/Photos", kUsbStick);
    settings.islandAlertDrives.set(false);
    settle();
    EXPECT_FALSE(volumes.isWatched());
    settings.islandAlertDrives.set(true);
    settle();
    volumes.unmount("/media/ann/Photos");
    EXPECT_EQ(posted.size(), 1U);
}

TEST_F(WatchingIslandAlertServiceTest, EjectsOffTheMainQueueOnceAtATimeAndAnnouncesAFailure) {
    service.start();
    volumes.mount("/media/ann/Photos", kUsbStick);
    posted.clear();
    volumes.ejectFailure = "The drive is busy";
    service.eject("/media/ann/Photos");
    service.eject("/media/ann/Photos");
    EXPECT_TRUE(volumes.ejected.empty()) << "the eject waits for its own queue";
    ejectQueue.runAll();
    EXPECT_EQ(volumes.ejected, std::vector<std::string>{"/media/ann/Photos"});
    EXPECT_TRUE(posted.empty()) << "the outcome comes back on the main queue";
    settle();
    EXPECT_EQ(posted,
              std::vector<IslandNotice::Content>{driveAlert(IslandDriveAlert::State::ejectFailed)});

    // After a failure the user can try again; this time the unmount announces the eject.
    volumes.ejectFailure.reset();
    service.eject("/media/ann/Photos");
    ejectQueue.runAll();
    volumes.unmount("/media/ann/Photos");
    settle();
    EXPECT_EQ(volumes.ejected.size(), 2U);
    EXPECT_EQ(posted.back(), IslandNotice::Content{driveAlert(IslandDriveAlert::State::ejected)});
}

TEST_F(WatchingIslandAlertServiceTest, AnEjectThatFinishedWhileTheWatchWasOffDoesNotBlockTheNext) {
    service.start();
    volumes.mount("/media/ann/Photos", kUsbStick);
    service.eject("/media/ann/Photos");
    settings.islandAlertDrives.set(false);
    settle();
    // The drive unmounts unseen while the watch is off.
    ejectQueue.runAll();
    settle();
    settings.islandAlertDrives.set(true);
    settle();
    volumes.mount("/media/ann/Photos", kUsbStick);
    service.eject("/media/ann/Photos");
    ejectQueue.runAll();
    EXPECT_EQ(volumes.ejected.size(), 2U);
}

}  // namespace
}  // namespace korvane
