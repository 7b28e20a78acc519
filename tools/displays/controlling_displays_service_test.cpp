#include "tools/displays/controlling_displays_service.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/icu_defaults.h"
#include "core/time/iso8601.h"
#include "platform/sim/display/backlights_sim.h"
#include "platform/sim/display/display_outputs_sim.h"
#include "platform/sim/display/night_light_sim.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/files/defaults_store_sim.h"

namespace korvane {
namespace {

using platform::DisplayOutput;

DisplayOutput listedOutput(std::uint32_t id, int x, std::optional<std::uint32_t> mirrors = {}) {
    DisplayOutput display;
    display.id = id;
    display.uuid = "edid-" + std::to_string(id);
    display.name = "Monitor " + std::to_string(id);
    display.x = x;
    display.width = 1920;
    display.height = 1080;
    display.mirrors = mirrors;
    display.isInUse = true;
    display.isPrimary = id == 1;
    return display;
}

class ControllingDisplaysServiceTest : public ::testing::Test {
protected:
    const DisplayEntry& entry(std::uint32_t id) {
        for (const auto& display : service.displays.get()) {
            if (display.id == id)
                return display;
        }
        throw std::runtime_error("no display " + std::to_string(id));
    }

    platform::DisplayOutputsSim outputs;
    ControllingDisplaysService service{outputs};
};

// The desktop's night light is read as the service starts, as it tells a change and as it is
// switched; a desktop without one has no night light to show, and none has a room-light sensor.
TEST(ControllingDisplaysServiceNightLightTest, PublishesAndSwitchesTheDesktopsNightLight) {
    using Ends = platform::NightLightReading::Ends;
    platform::DisplayOutputsSim outputs;
    {
        ControllingDisplaysService without(outputs);
        without.start();
        without.setNightShift(true);
        EXPECT_EQ(without.nightShift.get(), std::nullopt);
        EXPECT_EQ(without.trueTone.get(), std::nullopt);
    }
    platform::NightLightSim nightLight;
    nightLight.shown = {.isOn = false, .ends = Ends::atScheduleEnd, .endHour = 6, .endMinute = 30};
    ControllingDisplaysService service(outputs, nullptr, {}, nullptr, &nightLight);
    service.start();
    EXPECT_EQ(service.nightShift.get(),
              (NightShiftStatus{false, NightShiftStatus::Schedule::custom, 6, 30}));
    service.setNightShift(true);
    EXPECT_TRUE(nightLight.shown.isOn);
    ASSERT_TRUE(service.nightShift.get());
    EXPECT_TRUE(service.nightShift.get()->isOn);
    nightLight.report({.isOn = true, .ends = Ends::atSunrise});
    EXPECT_EQ(service.nightShift.get()->schedule, NightShiftStatus::Schedule::sunsetToSunrise);
    EXPECT_EQ(service.trueTone.get(), std::nullopt);
    service.restoreAll();
    EXPECT_EQ(nightLight.givenBack, 1) << "the program's end gives the colours back";
}

// The program's own night light, on until switched off, goes off at 7 the next morning; switched
// off before, it leaves nothing to end.
TEST(ControllingDisplaysServiceNightLightTest, TheProgramsOwnNightLightEndsAtSevenInTheMorning) {
    const korvane::testing::ScopedIcuDefaults utc("en_US", "UTC");
    ManualScheduler queue(*parseIso8601("2026-06-11T22:15:00Z"));
    platform::DisplayOutputsSim outputs;
    platform::NightLightSim nightLight;
    nightLight.shown = {.isOn = false, .ends = platform::NightLightReading::Ends::whenSwitchedOff};
    ControllingDisplaysService service(outputs, nullptr, {.mainQueue = &queue}, nullptr,
                                       &nightLight);
    service.start();
    service.setNightShift(true);
    EXPECT_EQ(service.nightShift.get()->label(22 * 60 + 15), "On Until Tomorrow");
    queue.advanceBy(std::chrono::minutes(8 * 60 + 44));
    EXPECT_TRUE(nightLight.shown.isOn) << "6:59";
    queue.advanceBy(std::chrono::minutes(1));
    EXPECT_FALSE(nightLight.shown.isOn) << "7:00";
    EXPECT_FALSE(service.nightShift.get()->isOn);

    service.setNightShift(true);
    service.setNightShift(false);
    queue.advanceBy(std::chrono::hours(25));
    EXPECT_FALSE(nightLight.shown.isOn);
}

TEST_F(ControllingDisplaysServiceTest, ListsTheDesktopsDisplaysInOrderAndFollowsChanges) {
    outputs.displays = {listedOutput(2, 1920), listedOutput(1, 0), listedOutput(3, 0, 1)};
    service.start();
    std::vector<std::uint32_t> ids;
    for (const auto& display : service.displays.get())
        ids.push_back(display.id);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 3, 2}));
    EXPECT_EQ(entry(1).control, DisplayBrightnessControl::dimming);
    EXPECT_EQ(entry(1).brightness, 1.0);
    EXPECT_TRUE(entry(1).isMain);
    // A mirror is listed without a control or a level.
    EXPECT_EQ(entry(3).control, std::nullopt);
    EXPECT_EQ(entry(3).brightness, std::nullopt);

    outputs.change({listedOutput(1, 0)});
    EXPECT_EQ(service.displays.get().size(), 1u);
}

TEST_F(ControllingDisplaysServiceTest, DimsWithAShadeAndBrightensItAway) {
    outputs.displays = {listedOutput(1, 0), listedOutput(3, 0, 1)};
    service.start();
    service.setBrightness(0.5, 1);
    EXPECT_DOUBLE_EQ(outputs.shades.at(1), 0.6375);
    EXPECT_EQ(entry(1).brightness, 0.5);

    service.setBrightness(-0.5, 1);
    EXPECT_DOUBLE_EQ(outputs.shades.at(1), 0.85);
    EXPECT_EQ(entry(1).brightness, 0.0);

    service.setBrightness(1.2, 1);
    EXPECT_FALSE(outputs.shades.count(1));
    EXPECT_EQ(entry(1).brightness, 1.0);

    // A mirror and an unknown display change nothing.
    service.setBrightness(0.2, 3);
    service.setBrightness(0.2, 42);
    EXPECT_TRUE(outputs.shades.empty());
}

TEST_F(ControllingDisplaysServiceTest, ADisplayThatGoesLosesItsShadeAndComesBackUndimmed) {
    outputs.displays = {listedOutput(1, 0), listedOutput(2, 1920)};
    service.start();
    service.setBrightness(0.25, 2);
    ASSERT_TRUE(outputs.shades.count(2));
    outputs.change({listedOutput(1, 0)});
    EXPECT_FALSE(outputs.shades.count(2));
    outputs.change({listedOutput(1, 0), listedOutput(2, 1920)});
    EXPECT_EQ(entry(2).brightness, 1.0);
    EXPECT_FALSE(outputs.shades.count(2));
}

TEST_F(ControllingDisplaysServiceTest, RestoringTakesEveryShadeAway) {
    outputs.displays = {listedOutput(1, 0), listedOutput(2, 1920)};
    service.start();
    service.setBrightness(0.25, 1);
    service.setBrightness(0.5, 2);
    ASSERT_EQ(outputs.shades.size(), 2u);
    service.restoreAll();
    EXPECT_TRUE(outputs.shades.empty());
    EXPECT_EQ(entry(1).brightness, 1.0);
    EXPECT_EQ(entry(2).brightness, 1.0);
}

TEST_F(ControllingDisplaysServiceTest, TurningOffIsRefusedAndSleepAsksTheDesktop) {
    outputs.displays = {listedOutput(1, 0), listedOutput(2, 1920)};
    service.start();
    EXPECT_EQ(service.turnOff(2), std::nullopt);
    service.sleepDisplays();
    EXPECT_EQ(outputs.sleeps, 1);
}

TEST(ControllingDisplaysServiceBacklightTest, ABuiltInPanelIsSetThroughItsBacklight) {
    platform::DisplayOutputsSim outputs;
    platform::BacklightsSim backlights;
    backlights.panels = {{"intel_backlight", 0.4}};
    auto panel = listedOutput(1, 0);
    panel.isBuiltIn = true;
    outputs.displays = {panel, listedOutput(2, 1920)};
    ControllingDisplaysService service{outputs, &backlights};
    service.start();
    auto shown = [&](std::uint32_t id) {
        for (const auto& display : service.displays.get())
            if (display.id == id)
                return display;
        return DisplayEntry{};
    };
    EXPECT_EQ(shown(1).control, DisplayBrightnessControl::native);
    EXPECT_EQ(shown(1).brightness, 0.4);
    EXPECT_EQ(shown(2).control, DisplayBrightnessControl::dimming);

    service.setBrightness(0.7, 1);
    EXPECT_EQ(backlights.panels[0].level, 0.7);
    EXPECT_EQ(shown(1).brightness, 0.7);
    EXPECT_TRUE(outputs.shades.empty());

    // A setting the desktop refuses is not published as if it had been taken.
    backlights.refuses = true;
    service.setBrightness(0.2, 1);
    EXPECT_EQ(shown(1).brightness, 0.7);

    // Read again each second while the page shows: a move of a thousandth or less is no change.
    int published = 0;
    const Subscription counting =
        service.displays.subscribe([&](const auto&) { ++published; }, false);
    backlights.panels[0].level = 0.7009;
    service.refresh();
    EXPECT_EQ(published, 0);
    EXPECT_EQ(shown(1).brightness, 0.7);
    backlights.panels[0].level = 0.702;
    service.refresh();
    EXPECT_EQ(published, 1);
    EXPECT_EQ(shown(1).brightness, 0.702);
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// Turning displays off and back on over a desktop of two or three displays side by side, with
// the pointer on the first (0...1920) unless a test moves it.
class DisplayPowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        outputs.displays = {listedOutput(1, 0), listedOutput(2, 1920), listedOutput(3, 3840)};
        screens.setPointerLocation(platform::ScreenPoint{100, 100});
        service->askToKeepOff = [this](const IslandDisplayAlert& alert) { asked.push_back(alert); };
        service->keepOffEnded = [this](std::uint32_t id) { ended.push_back(id); };
    }

    std::unique_ptr<ControllingDisplaysService> makeService() {
        return std::make_unique<ControllingDisplaysService>(
            outputs, nullptr,
            DisplayPowerEnvironment{.mainQueue = &queue, .defaults = &defaults, .screens = &screens});
    }

    std::optional<bool> shownOn(std::uint32_t id) const {
        for (const auto& display : service->displays.get()) {
            if (display.id == id)
                return display.isOn;
        }
        return std::nullopt;
    }

    std::vector<std::uint32_t> storedIds() const {
        std::vector<std::uint32_t> ids;
        if (const auto data = defaults.dataFor(kTurnedOffDisplaysKey)) {
            const auto entries = decodeTurnedOffDisplays(*data);
            for (const auto& entry : entries.value())
                ids.push_back(entry.id);
        }
        return ids;
    }

    ManualScheduler queue;
    platform::DefaultsDomainSim defaults{"test"};
    platform::ScreensSim screens;
    platform::DisplayOutputsSim outputs;
    std::unique_ptr<ControllingDisplaysService> service = makeService();
    std::vector<IslandDisplayAlert> asked;
    std::vector<std::uint32_t> ended;
};

TEST_F(DisplayPowerTest, TurnsADisplayOffRecordsItAndBringsItBack) {
    service->start();
    EXPECT_EQ(service->turnOff(3), true);
    EXPECT_EQ(outputs.switchRequests.back(), (std::pair<std::uint32_t, bool>{3, false}));
    EXPECT_EQ(shownOn(3), false) << "an off display stays listed";
    EXPECT_EQ(storedIds(), (std::vector<std::uint32_t>{3}));
    EXPECT_TRUE(asked.empty()) << "not under the pointer: nothing asked";
    EXPECT_EQ(service->turnOff(3), std::nullopt) << "already off";
    EXPECT_EQ(service->turnOff(9), std::nullopt) << "not listed";

    service->turnOn(3);
    EXPECT_EQ(shownOn(3), true);
    EXPECT_FALSE(defaults.dataFor(kTurnedOffDisplaysKey)) << "the key goes with the last entry";
    EXPECT_TRUE(service->turnedOff().empty());
}

TEST_F(DisplayPowerTest, RefusesTheLastDisplayOnAndOneOnlyMirroredElsewhere) {
    outputs.displays = {listedOutput(1, 0), listedOutput(2, 0, 1)};
    service->start();
    // The other display shows the first one's picture: the first is the only one on.
    EXPECT_EQ(service->refusal(service->displays.get()[0]), DisplayPowerRefusal::lastDisplay);
    EXPECT_EQ(service->turnOff(1), std::nullopt);
    EXPECT_TRUE(outputs.switchRequests.empty());

    outputs.switches = false;
    EXPECT_EQ(service->refusal(service->displays.get()[1]), DisplayPowerRefusal::unavailable);
}

TEST_F(DisplayPowerTest, AFailedSwitchDropsTheRecordAgain) {
    service->start();
    outputs.refusesSwitching = true;
    EXPECT_EQ(service->turnOff(2), false);
    EXPECT_EQ(shownOn(2), true);
    EXPECT_TRUE(storedIds().empty());
}

TEST_F(DisplayPowerTest, AFailedTurnOnKeepsTheDisplayOffToBeTriedAgain) {
    service->start();
    ASSERT_EQ(service->turnOff(2), true);
    outputs.refusesSwitching = true;
    service->turnOn(2);
    EXPECT_EQ(shownOn(2), false);
    EXPECT_EQ(storedIds(), (std::vector<std::uint32_t>{2}));
    outputs.refusesSwitching = false;
    service->turnOn(2);
    EXPECT_EQ(shownOn(2), true);
}

TEST_F(DisplayPowerTest, TheDisplayUnderThePointerIsAskedAboutAndComesBackAtTheDeadline) {
    service->start();
    const WallTime start = queue.now();
    ASSERT_EQ(service->turnOff(1), true);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].displayID, 1u);
    EXPECT_EQ(asked[0].name, "Monitor 1");
    EXPECT_EQ(asked[0].deadline, start + std::chrono::seconds(15));
    EXPECT_EQ(service->awaitingKeepOff.get(), asked[0]);

    queue.advanceBy(std::chrono::seconds(14));
    EXPECT_EQ(shownOn(1), false);
    queue.advanceBy(std::chrono::seconds(1));
    EXPECT_EQ(shownOn(1), true);
    EXPECT_EQ(service->awaitingKeepOff.get(), std::nullopt);
    EXPECT_EQ(ended, (std::vector<std::uint32_t>{1}));
    EXPECT_TRUE(storedIds().empty());
}

TEST_F(DisplayPowerTest, KeepingOffEndsTheQuestionAndANewOneReplacesTheOld) {
    service->start();
    ASSERT_EQ(service->turnOff(1), true);
    service->keepOff(1);
    EXPECT_EQ(service->awaitingKeepOff.get(), std::nullopt);
    queue.advanceBy(std::chrono::seconds(30));
    EXPECT_EQ(shownOn(1), false) << "kept off past the deadline";

    // A second question, for the display now under the pointer, ends nothing of the first's.
    screens.setPointerLocation(platform::ScreenPoint{2000, 100});
    ASSERT_EQ(service->turnOff(2), true);
    ASSERT_TRUE(service->awaitingKeepOff.get());
    EXPECT_EQ(service->awaitingKeepOff.get()->displayID, 2u);
    service->keepOff(1);  // not the display asked about
    EXPECT_TRUE(service->awaitingKeepOff.get());
    EXPECT_EQ(ended, (std::vector<std::uint32_t>{1}));
}

TEST_F(DisplayPowerTest, EndingTheProgramTurnsEveryDisplayBackOnAndForgetsThem) {
    service->start();
    ASSERT_EQ(service->turnOff(2), true);
    ASSERT_EQ(service->turnOff(3), true);
    service->restoreAll();
    EXPECT_EQ(shownOn(2), true);
    EXPECT_EQ(shownOn(3), true);
    EXPECT_FALSE(defaults.dataFor(kTurnedOffDisplaysKey));
}

TEST_F(DisplayPowerTest, WithNoDisplayLeftOnTheTurnedOffOnesComeBack) {
    service->start();
    ASSERT_EQ(service->turnOff(3), true);
    // The two displays still on are unplugged.
    auto off = listedOutput(3, 3840);
    off.isInUse = false;
    outputs.change({off});
    EXPECT_EQ(shownOn(3), true);
    EXPECT_TRUE(storedIds().empty());
}

TEST_F(DisplayPowerTest, AtStartWhatAnEarlierRunLeftOffComesBackAndWhatCannotStaysRecorded) {
    // Display 2 is on already under a new id (matched by its identity); 3 is off; 4 is gone.
    auto renamed = listedOutput(7, 1920);
    renamed.uuid = "edid-2";
    auto dark = listedOutput(3, 3840);
    dark.isInUse = false;
    outputs.displays = {listedOutput(1, 0), renamed, dark};
    const std::vector<TurnedOffDisplay> earlier = {
        {2, "edid-2", "Monitor 2", DisplayKind::external, {1920, 0, 1920, 1080}},
        {3, "edid-3", "Monitor 3", DisplayKind::external, {3840, 0, 1920, 1080}},
        {4, "edid-4", "Monitor 4", DisplayKind::external, {5760, 0, 1920, 1080}},
    };
    defaults.set(kTurnedOffDisplaysKey, encodeTurnedOffDisplays(earlier));
    service->start();
    EXPECT_EQ(outputs.switchRequests,
              (std::vector<std::pair<std::uint32_t, bool>>{{3, true}, {4, true}}));
    EXPECT_EQ(shownOn(3), true);
    // Display 4 did not come back: listed as off and stored, for another try.
    EXPECT_EQ(shownOn(4), false);
    EXPECT_EQ(storedIds(), (std::vector<std::uint32_t>{4}));
}

TEST_F(DisplayPowerTest, AStoredListThatDoesNotReadIsKeptAndNothingIsSwitched) {
    const std::string garbled = "[{\"id\": \"two\"}]";
    defaults.set(kTurnedOffDisplaysKey, platform::PlistData(garbled.begin(), garbled.end()));
    service->start();
    EXPECT_TRUE(outputs.switchRequests.empty());
    EXPECT_EQ(defaults.dataFor(kTurnedOffDisplaysKey),
              platform::PlistData(garbled.begin(), garbled.end()));
}

}  // namespace
}  // namespace korvane
