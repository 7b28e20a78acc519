#include "platform/linux/dbus/power_saver_profile_dbus.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <fstream>
#include <memory>

#include "core/testing/temp_folder.h"
#include "platform/linux/files/power_supplies_sysfs.h"
#include "platform/testing/bus/power_profiles_stand_in.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
namespace {

using ProfilesStand = testing::PowerProfilesStandIn;

// Lets the bus deliver what is under way for a little while.
void settleProfileBus() {
    testing::processEventsUntil([] { return false; }, 200);
}

TEST(PowerSaverProfileDbusTest, WithoutTheDaemonThePowerSaverIsOff) {
    testing::coreApplication();
    testing::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().empty());
    PowerSaverProfileDbus profile(bus.address());
    int changes = 0;
    auto watch = profile.onChange([&] { ++changes; });
    settleProfileBus();
    EXPECT_FALSE(profile.isOn());
    EXPECT_EQ(changes, 0);
}

TEST(PowerSaverProfileDbusTest, EitherOfTheDaemonsNamesTellsThePowerSaverAndItsChanges) {
    testing::coreApplication();
    for (const auto name : {ProfilesStand::Name::hadess, ProfilesStand::Name::upower}) {
        testing::PrivateSessionBus bus;
        ASSERT_FALSE(bus.address().empty());
        ProfilesStand daemon(bus.address(), name, "power-saver");
        ASSERT_TRUE(daemon.ready());
        PowerSaverProfileDbus profile(bus.address());
        bool heard = false;
        auto watch = profile.onChange([&] { heard = true; });
        ASSERT_TRUE(testing::processEventsUntil([&] { return profile.isOn(); }));
        EXPECT_TRUE(heard);

        daemon.setProfile("balanced");
        ASSERT_TRUE(testing::processEventsUntil([&] { return !profile.isOn(); }));
        daemon.setProfile("performance");
        settleProfileBus();
        EXPECT_FALSE(profile.isOn());
        daemon.setProfile("power-saver");
        EXPECT_TRUE(testing::processEventsUntil([&] { return profile.isOn(); }));
    }
}

TEST(PowerSaverProfileDbusTest, ADaemonThatLeavesTakesThePowerSaverWithItAndOneThatComesIsAsked) {
    testing::coreApplication();
    testing::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().empty());
    PowerSaverProfileDbus profile(bus.address());
    auto daemon =
        std::make_unique<ProfilesStand>(bus.address(), ProfilesStand::Name::hadess, "power-saver");
    ASSERT_TRUE(daemon->ready());
    ASSERT_TRUE(testing::processEventsUntil([&] { return profile.isOn(); }));
    daemon.reset();
    EXPECT_TRUE(testing::processEventsUntil([&] { return !profile.isOn(); }));
}

TEST(PowerSaverProfileDbusTest, ThePowerSuppliesTellTheProfileAndItsChanges) {
    testing::coreApplication();
    testing::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().empty());
    korvane::testing::TempFolder tree;
    std::filesystem::create_directories(tree.path() / "BAT0");
    std::ofstream(tree.path() / "BAT0" / "uevent")
        << "POWER_SUPPLY_NAME=BAT0\nPOWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_CAPACITY=40\n";
    ProfilesStand daemon(bus.address(), ProfilesStand::Name::upower, "balanced");
    ASSERT_TRUE(daemon.ready());
    PowerSaverProfileDbus profile(bus.address());
    PowerSuppliesSysfs supplies(tree.path(), &profile);
    bool told = false;
    auto watch = supplies.onChange([&] { told = true; });
    settleProfileBus();
    EXPECT_FALSE(supplies.isPowerSaverOn());
    told = false;
    daemon.setProfile("power-saver");
    // The first answer ("balanced") may still be on its way and tell a change of its own.
    ASSERT_TRUE(testing::processEventsUntil([&] { return told && supplies.isPowerSaverOn(); }));
    EXPECT_FALSE(PowerSuppliesSysfs(tree.path()).isPowerSaverOn());
}

}  // namespace
}  // namespace korvane::platform
