#include "tools/displays/displays_service.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "tools/displays/testing/displays_service_sim.h"

namespace korvane {
namespace {

// A lit display 1000 wide and 800 high at (x, 0), dimmed to `brightness`.
DisplayEntry steppableDisplay(std::uint32_t id, double x, std::optional<double> brightness) {
    DisplayEntry entry;
    entry.id = id;
    entry.frame = {x, 0, 1000, 800};
    entry.control = DisplayBrightnessControl::dimming;
    entry.brightness = brightness;
    return entry;
}

TEST(DisplaysServiceBrightnessStepTest, StepsTheDisplayUnderThePointOnTheGrid) {
    struct Case {
        double from;
        bool up;
        bool fine;
        double level;
    };
    const Case cases[] = {
        {0.52, true, false, 0.5625}, {0.52, false, false, 0.5}, {0.5, true, true, 0.5 + 1.0 / 64},
        {1.0, true, false, 1.0},     {0.0, false, false, 0.0},
    };
    for (const Case& c : cases) {
        testing::DisplaysServiceSim service;
        service.displays.set({steppableDisplay(1, 0, 0.9), steppableDisplay(2, 1000, c.from)});
        EXPECT_EQ(service.stepBrightness(c.up, c.fine, 1500, 400), c.level) << c.from;
        EXPECT_EQ(service.brightnessSet,
                  (std::vector<std::pair<double, std::uint32_t>>{{c.level, 2}}))
            << c.from;
    }
}

TEST(DisplaysServiceBrightnessStepTest, ADisplayThatCannotBeSteppedLeavesTheKeyAlone) {
    DisplayEntry off = steppableDisplay(1, 0, 0.5);
    off.isOn = false;
    DisplayEntry uncontrolled = steppableDisplay(1, 0, 0.5);
    uncontrolled.control.reset();
    const DisplayEntry unknownLevel = steppableDisplay(1, 0, std::nullopt);
    for (const DisplayEntry& display : {off, uncontrolled, unknownLevel}) {
        testing::DisplaysServiceSim service;
        service.displays.set({display});
        EXPECT_EQ(service.stepBrightness(true, false, 10, 10), std::nullopt);
        EXPECT_TRUE(service.brightnessSet.empty());
    }
    testing::DisplaysServiceSim service;
    service.displays.set({steppableDisplay(1, 0, 0.5)});
    // The frame's far edges belong to the next display, not to this one.
    EXPECT_EQ(service.stepBrightness(true, false, 1000, 10), std::nullopt);
    EXPECT_EQ(service.stepBrightness(true, false, 10, -1), std::nullopt);
    EXPECT_TRUE(service.brightnessSet.empty());
}

}  // namespace
}  // namespace korvane
