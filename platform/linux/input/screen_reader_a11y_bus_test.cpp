#include "platform/linux/input/screen_reader_a11y_bus.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/testing/bus/a11y_status_stand_in.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
namespace {

// Lets the bus deliver what is under way for a little while.
void settleA11yBus() {
    testing::processEventsUntil([] { return false; }, 200);
}

TEST(ScreenReaderA11yBusTest, WithoutTheAccessibilityBusNoScreenReaderRuns) {
    testing::coreApplication();
    testing::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().empty());
    ScreenReaderA11yBus reader(bus.address());
    settleA11yBus();
    EXPECT_FALSE(reader.isRunning());
}

TEST(ScreenReaderA11yBusTest, FollowsTheScreenReaderAsTheDesktopTurnsItOnAndOff) {
    testing::coreApplication();
    testing::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().empty());
    testing::A11yStatusStandIn launcher(bus.address(), true);
    ASSERT_TRUE(launcher.ready());
    ScreenReaderA11yBus reader(bus.address());
    ASSERT_TRUE(testing::processEventsUntil([&] { return reader.isRunning(); }));

    launcher.setScreenReaderEnabled(false);
    ASSERT_TRUE(testing::processEventsUntil([&] { return !reader.isRunning(); }));
    launcher.setScreenReaderEnabled(true);
    EXPECT_TRUE(testing::processEventsUntil([&] { return reader.isRunning(); }));
}

TEST(ScreenReaderA11yBusTest, ALauncherThatLeavesTakesTheScreenReaderAlongAndOneThatComesIsAsked) {
    testing::coreApplication();
    testing::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().empty());
    ScreenReaderA11yBus reader(bus.address());
    auto launcher = std::make_unique<testing::A11yStatusStandIn>(bus.address(), true);
    ASSERT_TRUE(launcher->ready());
    ASSERT_TRUE(testing::processEventsUntil([&] { return reader.isRunning(); }));
    launcher.reset();
    EXPECT_TRUE(testing::processEventsUntil([&] { return !reader.isRunning(); }));
}

}  // namespace
}  // namespace korvane::platform
