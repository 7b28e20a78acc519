#include "tools/displays/controlling_displays_service.h"

#include <gtest/gtest.h>

#include "platform/sim/display/backlights_sim.h"
#include "platform/sim/display/display_outputs_sim.h"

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
}

}  // namespace
}  // namespace korvane
