// The lock-screen layer's contract, over the sim and over the desktop's adapter, where no layer
// above the lock screen exists: every window is refused, however often it is asked, and tearing
// down a layer that was never made is harmless.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/testing/log_capture.h"
#include "platform/linux/display/lock_screen_space_linux.h"
#include "platform/sim/display/lock_screen_space_sim.h"

namespace korvane::platform {
namespace lock_screen_space_contract {

struct UnavailableSim {
    UnavailableSim() { sim.available = false; }
    LockScreenSpace& port() { return sim; }
    LockScreenSpaceSim sim;
};

struct Linux {
    LockScreenSpace& port() { return adapter; }
    LockScreenSpaceLinux adapter;
};

template <class Backend>
class LockScreenSpaceContractTest : public ::testing::Test {
protected:
    Backend backend;
};

using Backends = ::testing::Types<UnavailableSim, Linux>;
TYPED_TEST_SUITE(LockScreenSpaceContractTest, Backends);

TYPED_TEST(LockScreenSpaceContractTest, WithoutALayerEveryWindowIsRefusedAndTearingDownIsHarmless) {
    LockScreenSpace& port = this->backend.port();
    port.tearDown();
    for (std::uint64_t window : {0x2a00007ULL, 0x2a00007ULL, 0x3c00001ULL})
        EXPECT_FALSE(port.add(window));
    port.tearDown();
    EXPECT_FALSE(port.add(0x2a00007ULL));
}

TEST(LockScreenSpaceLinuxTest, SaysOnceInItsLogThatTheWidgetsAreNotAvailable) {
    korvane::testing::LogCapture log("LockScreen");
    LockScreenSpaceLinux space;
    EXPECT_FALSE(space.add(1));
    EXPECT_FALSE(space.add(2));
    const auto messages = log.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages.front().find("not available"), std::string::npos);
}

TEST(LockScreenSpaceSimTest, KeepsTheWindowsOfAStandingLayerUntilItIsTornDown) {
    LockScreenSpaceSim sim;
    EXPECT_TRUE(sim.add(7));
    EXPECT_TRUE(sim.add(9));
    EXPECT_TRUE(sim.standing);
    EXPECT_EQ(sim.windows, (std::vector<std::uint64_t>{7, 9}));
    sim.tearDown();
    sim.tearDown();
    EXPECT_FALSE(sim.standing);
    EXPECT_TRUE(sim.windows.empty());
    EXPECT_EQ(sim.tearDowns, 1);
}

}  // namespace lock_screen_space_contract
}  // namespace korvane::platform
