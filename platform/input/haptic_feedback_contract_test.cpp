// The haptic feedback's contract, over the sim and over the desktop's adapter: no pulse can be
// felt on this desktop, and asking for one anyway is harmless, however often.

#include <gtest/gtest.h>

#include "platform/linux/input/haptic_feedback_unavailable.h"
#include "platform/sim/input/haptic_feedback_sim.h"

namespace korvane::platform {
namespace haptic_feedback_contract {

template <class Backend>
class HapticFeedbackContractTest : public ::testing::Test {
protected:
    Backend backend;
};

using Backends = ::testing::Types<HapticFeedbackSim, HapticFeedbackUnavailable>;
TYPED_TEST_SUITE(HapticFeedbackContractTest, Backends);

TYPED_TEST(HapticFeedbackContractTest, NoPulseCanBeFeltAndAskingForOneIsHarmless) {
    HapticFeedback& port = this->backend;
    EXPECT_FALSE(port.canPerform());
    for (int i = 0; i < 3; ++i)
        port.performLevelChange();
    EXPECT_FALSE(port.canPerform());
}

TEST(HapticFeedbackSimTest, CountsThePulsesAskedOfIt) {
    HapticFeedbackSim sim;
    sim.performLevelChange();
    sim.performLevelChange();
    EXPECT_EQ(sim.levelChanges, 2);
}

}  // namespace haptic_feedback_contract
}  // namespace korvane::platform
