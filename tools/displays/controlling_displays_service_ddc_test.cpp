#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/display/ddc_monitors_sim.h"
#include "platform/sim/display/display_outputs_sim.h"
#include "platform/sim/system/system_events_sim.h"
#include "tools/displays/controlling_displays_service.h"

namespace korvane {
namespace {

using platform::DdcReading;
using platform::DisplayOutput;

// An external monitor on the output `connector` (none: the server names no output).
DisplayOutput ddcTestMonitor(std::uint32_t id, int x, std::string connector) {
    DisplayOutput display;
    display.id = id;
    display.uuid = "edid-" + std::to_string(id);
    display.name = "Monitor " + std::to_string(id);
    display.connector = std::move(connector);
    display.x = x;
    display.width = 1920;
    display.height = 1080;
    display.isInUse = true;
    display.isPrimary = id == 1;
    return display;
}

class ControllingDisplaysServiceDdcTest : public ::testing::Test {
protected:
    const DisplayEntry& shown(std::uint32_t id) {
        for (const auto& display : service.displays.get()) {
            if (display.id == id)
                return display;
        }
        throw std::runtime_error("no display " + std::to_string(id));
    }
    std::vector<std::uint16_t>& written(const std::string& connector) {
        return monitors.monitors.at(connector).written;
    }

    ManualScheduler mainQueue;
    platform::DisplayOutputsSim outputs;
    platform::DdcMonitorsSim monitors{mainQueue};
    ControllingDisplaysService service{outputs, nullptr, {}, &monitors};
};

TEST_F(ControllingDisplaysServiceDdcTest, AMonitorThatAnswersIsDdcWithItsOwnLevel) {
    monitors.monitors["HDMI-1"].answers = DdcReading{30, 60};
    outputs.displays = {ddcTestMonitor(1, 0, "HDMI-1"), ddcTestMonitor(2, 1920, "DP-1")};
    service.start();
    // While they are asked they have no control and no level.
    EXPECT_EQ(shown(1).control, std::nullopt);
    EXPECT_EQ(shown(2).control, std::nullopt);
    EXPECT_EQ(shown(1).brightness, std::nullopt);
    mainQueue.runPending();
    EXPECT_EQ(shown(1).control, DisplayBrightnessControl::ddc);
    EXPECT_EQ(shown(1).brightness, 0.5);
    // DP-1 has no DDC line: it is dimmed instead, and never asked again on later reads.
    EXPECT_EQ(shown(2).control, DisplayBrightnessControl::dimming);
    EXPECT_EQ(shown(2).brightness, 1.0);
    service.refresh();
    mainQueue.runPending();
    EXPECT_EQ(monitors.opens, 2);
}

TEST_F(ControllingDisplaysServiceDdcTest, ABuiltInPanelAndAnOutputWithoutANameAreNeverAsked) {
    auto panel = ddcTestMonitor(1, 0, "eDP-1");
    panel.isBuiltIn = true;
    monitors.monitors["eDP-1"].answers = DdcReading{10, 100};
    outputs.displays = {panel, ddcTestMonitor(2, 1920, "")};
    service.start();
    mainQueue.runPending();
    EXPECT_EQ(monitors.opens, 0);
    EXPECT_EQ(shown(1).control, DisplayBrightnessControl::dimming);
    EXPECT_EQ(shown(2).control, DisplayBrightnessControl::dimming);
}

TEST_F(ControllingDisplaysServiceDdcTest,
       ALevelIsWrittenAsTheNearestRawValueAndPublishedOnceTaken) {
    monitors.monitors["HDMI-1"].answers = DdcReading{100, 100};
    outputs.displays = {ddcTestMonitor(1, 0, "HDMI-1")};
    service.start();
    mainQueue.runPending();
    service.setBrightness(0.125, 1);
    EXPECT_EQ(shown(1).brightness, 1.0);  // not yet taken
    mainQueue.runPending();
    EXPECT_EQ(written("HDMI-1"), (std::vector<std::uint16_t>{13}));
    EXPECT_DOUBLE_EQ(*shown(1).brightness, 0.13);
    EXPECT_TRUE(outputs.shades.empty());
    // Out of range levels are clamped.
    service.setBrightness(-0.5, 1);
    mainQueue.runPending();
    service.setBrightness(7, 1);
    mainQueue.runPending();
    EXPECT_EQ(written("HDMI-1"), (std::vector<std::uint16_t>{13, 0, 100}));
}

TEST_F(ControllingDisplaysServiceDdcTest, LevelsSetDuringAWriteSendOnlyTheLatestAfterIt) {
    monitors.monitors["HDMI-1"].answers = DdcReading{50, 100};
    outputs.displays = {ddcTestMonitor(1, 0, "HDMI-1")};
    service.start();
    mainQueue.runPending();
    for (int step = 1; step <= 10; ++step)
        service.setBrightness(step / 10.0, 1);
    mainQueue.runPending();
    EXPECT_EQ(written("HDMI-1"), (std::vector<std::uint16_t>{10, 100}));
    EXPECT_EQ(shown(1).brightness, 1.0);
}

TEST_F(ControllingDisplaysServiceDdcTest, AMonitorThatStopsTakingLevelsIsAskedAgain) {
    auto& monitor = monitors.monitors["HDMI-1"];
    monitor.answers = DdcReading{50, 100};
    outputs.displays = {ddcTestMonitor(1, 0, "HDMI-1")};
    service.start();
    mainQueue.runPending();
    monitor.takesWrites = false;
    service.setBrightness(0.2, 1);
    service.setBrightness(0.3, 1);  // waiting behind the failing write, then dropped
    mainQueue.runPending();
    EXPECT_EQ(monitors.opens, 2);
    // It still answers reads, so it is DDC again, with the level it kept.
    EXPECT_EQ(shown(1).control, DisplayBrightnessControl::ddc);
    EXPECT_EQ(shown(1).brightness, 0.5);
    // One that answers nothing any more is dimmed instead.
    monitor.answers.reset();
    service.setBrightness(0.4, 1);
    mainQueue.runPending();
    EXPECT_EQ(monitors.opens, 3);
    EXPECT_EQ(shown(1).control, DisplayBrightnessControl::dimming);
    EXPECT_EQ(shown(1).brightness, 1.0);
    EXPECT_TRUE(monitor.written.empty());
}

TEST_F(ControllingDisplaysServiceDdcTest, ALevelReadAgainIsPublishedUnlessAWriteIsInFlight) {
    auto& monitor = monitors.monitors["DP-2"];
    monitor.answers = DdcReading{20, 80};
    outputs.displays = {ddcTestMonitor(1, 0, "DP-2")};
    service.start();
    mainQueue.runPending();
    EXPECT_EQ(shown(1).brightness, 0.25);
    // The monitor's own buttons moved it.
    monitor.answers = DdcReading{60, 80};
    service.pollDdcBrightness();
    mainQueue.runPending();
    EXPECT_EQ(shown(1).brightness, 0.75);
    // A read that answers while a write is in flight is dropped: the written level wins.
    service.pollDdcBrightness();
    service.setBrightness(0.5, 1);
    monitor.answers = DdcReading{8, 80};
    mainQueue.runPending();
    EXPECT_EQ(shown(1).brightness, 0.5);
}

TEST_F(ControllingDisplaysServiceDdcTest, TheBrightnessKeysStepAMonitorOverDdc) {
    monitors.monitors["HDMI-1"].answers = DdcReading{50, 100};
    outputs.displays = {ddcTestMonitor(1, 0, "HDMI-1")};
    service.start();
    mainQueue.runPending();
    EXPECT_EQ(service.stepBrightness(true, false, 100, 100), 0.5625);
    mainQueue.runPending();
    EXPECT_EQ(written("HDMI-1"), (std::vector<std::uint16_t>{56}));
    EXPECT_DOUBLE_EQ(*shown(1).brightness, 0.56);
}

TEST_F(ControllingDisplaysServiceDdcTest, AMonitorThatGoesIsAskedAfreshWhenItComesBack) {
    monitors.monitors["HDMI-1"].answers = DdcReading{50, 100};
    const auto monitor = ddcTestMonitor(2, 1920, "HDMI-1");
    outputs.displays = {ddcTestMonitor(1, 0, ""), monitor};
    service.start();
    mainQueue.runPending();
    outputs.change({ddcTestMonitor(1, 0, "")});
    mainQueue.runPending();
    outputs.change({ddcTestMonitor(1, 0, ""), monitor});
    EXPECT_EQ(shown(2).control, std::nullopt);
    mainQueue.runPending();
    EXPECT_EQ(shown(2).control, DisplayBrightnessControl::ddc);
    EXPECT_EQ(monitors.opens, 2);
}

TEST(ControllingDisplaysServiceDdcWakeTest,
     ThreeSecondsAfterTheScreensWakeEveryMonitorIsAskedAgain) {
    using namespace std::chrono_literals;
    ManualScheduler mainQueue;
    platform::DisplayOutputsSim outputs;
    platform::DdcMonitorsSim monitors{mainQueue};
    platform::SystemEventsSim events;
    ControllingDisplaysService service{
        outputs, nullptr, {.mainQueue = &mainQueue, .systemEvents = &events}, &monitors};
    monitors.monitors["HDMI-1"].answers = DdcReading{50, 100};
    outputs.displays = {ddcTestMonitor(1, 0, "HDMI-1"), ddcTestMonitor(2, 1920, "DP-1")};
    service.start();
    mainQueue.runPending();
    ASSERT_EQ(monitors.opens, 2);
    // After its sleep the HDMI monitor no longer answers, and the DisplayPort one now does.
    monitors.monitors.erase("HDMI-1");
    monitors.monitors["DP-1"].answers = DdcReading{30, 100};
    events.post(platform::SystemEvent::screensDidWake);
    mainQueue.advanceBy(2900ms);
    EXPECT_EQ(monitors.opens, 2);
    mainQueue.advanceBy(200ms);
    mainQueue.runPending();
    EXPECT_EQ(monitors.opens, 4);
    EXPECT_EQ(service.displays.get().at(0).control, DisplayBrightnessControl::dimming);
    EXPECT_EQ(service.displays.get().at(1).control, DisplayBrightnessControl::ddc);
    EXPECT_EQ(service.displays.get().at(1).brightness, 0.3);
}

}  // namespace
}  // namespace korvane
