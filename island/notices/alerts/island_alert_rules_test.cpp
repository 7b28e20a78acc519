#include "island/notices/alerts/island_alert_rules.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using State = BatteryChargeState;
using Event = IslandPowerEvent;

TEST(IslandAlertRules, PowerEventsReachTheUserOnlyWhereTheirSettingAllows) {
    const IslandPowerAlertSettings all{true, true, true, 100};
    const struct {
        const char* name;
        IslandPowerAlertSettings settings;
        ComputerBattery prime;
        ComputerBattery next;
        std::vector<Event> shown;
    } cases[] = {
        {"all on",
         all,
         {60, State::charging, {}},
         {15, State::discharging, 80},
         {{Event::Unplugged{15, 80}}, {Event::Low{15, 80}}}},
        {"charging off",
         {false, true, true, 100},
         {60, State::charging, {}},
         {15, State::discharging, 80},
         {{Event::Low{15, 80}}}},
        {"low battery off",
         {true, true, false, 100},
         {60, State::charging, {}},
         {15, State::discharging, 80},
         {{Event::Unplugged{15, 80}}}},
        {"full at the chosen level",
         {true, true, true, 80},
         {70, State::charging, {}},
         {80, State::charging, {}},
         {{Event::FullyCharged{80}}}},
        {"full charge off",
         {true, false, true, 80},
         {70, State::charging, {}},
         {80, State::charging, {}},
         {}},
    };
    for (const auto& c : cases) {
        IslandPowerWatch watch;
        EXPECT_TRUE(allowedPowerEvents(watch, c.prime, c.settings).empty()) << c.name;
        EXPECT_EQ(allowedPowerEvents(watch, c.next, c.settings), c.shown) << c.name;
    }
}

TEST(IslandAlertRules, AnEventHeldBackBySettingsIsNotAnnouncedLater) {
    IslandPowerWatch watch;
    allowedPowerEvents(watch, ComputerBattery{25, State::discharging, {}}, {});
    const IslandPowerAlertSettings lowOff{true, true, false, 100};
    EXPECT_TRUE(allowedPowerEvents(watch, ComputerBattery{18, State::discharging, {}}, lowOff).empty());
    EXPECT_TRUE(allowedPowerEvents(watch, ComputerBattery{17, State::discharging, {}}, {}).empty());
}

TEST(IslandAlertRules, OnlyExternalEjectableLocalVolumesRaiseADriveNotice) {
    const MountedVolume stick{false, true, true, "Photos", 64'000'000'000, "USB"};
    auto with = [&](auto change) {
        MountedVolume volume = stick;
        change(volume);
        return volume;
    };
    const struct {
        const char* name;
        MountedVolume volume;
        std::optional<IslandDriveAlert> alert;
    } cases[] = {
        {"usb stick", stick,
         IslandDriveAlert{"Photos", "/media/ann/Photos", 64'000'000'000,
                          IslandDriveAlert::State::mounted}},
        {"internal", with([](auto& v) { v.isInternal = true; }), std::nullopt},
        {"internality not reported", with([](auto& v) { v.isInternal.reset(); }), std::nullopt},
        {"network volume", with([](auto& v) { v.isLocal = false; }), std::nullopt},
        {"not ejectable", with([](auto& v) { v.isEjectable = false; }), std::nullopt},
        {"disk image", with([](auto& v) { v.deviceProtocol = "Disk Image"; }), std::nullopt},
        {"virtual", with([](auto& v) { v.deviceProtocol = "Virtual Interface"; }), std::nullopt},
        {"no protocol reported, no name", with([](auto& v) {
             v.deviceProtocol.reset();
             v.localizedName.reset();
             v.capacity.reset();
         }),
         IslandDriveAlert{"Photos", "/media/ann/Photos", std::nullopt,
                          IslandDriveAlert::State::mounted}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mountedDriveAlert("/media/ann/Photos", c.volume), c.alert) << c.name;

    MountedVolume unnamed = stick;
    unnamed.localizedName = "";
    EXPECT_EQ(mountedDriveAlert("/run/media/ann/BACKUP/", unnamed)->name, "BACKUP");
}

}  // namespace
}  // namespace korvane
