#include "dictation/capture/echo_gate.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

std::vector<float> block(float level) {
    return std::vector<float>(1600, level);  // a constant block's RMS is its level
}

TEST(EchoGateTest, ADisabledGateNeverChangesNorHolds) {
    EchoGate gate;
    gate.observe(block(0.5f), 10.0);
    EXPECT_EQ(gate.state().noiseFloor, 0.01f);
    EXPECT_EQ(gate.state().lastActive, 0.0);
    EXPECT_FALSE(gate.holdsMicrophone(10.1));
}

TEST(EchoGateTest, HoldsTheMicrophoneForFourTenthsOfASecondAfterActiveSystemAudio) {
    EchoGate gate;
    gate.reset(true);
    EXPECT_FALSE(gate.holdsMicrophone(5.0)) << "right after reset nothing is held";
    gate.observe(block(0.2f), 5.0);
    EXPECT_EQ(gate.state().lastActive, 5.0);
    EXPECT_TRUE(gate.holdsMicrophone(5.0));
    EXPECT_TRUE(gate.holdsMicrophone(5.39));
    EXPECT_FALSE(gate.holdsMicrophone(5.4));
    gate.observe(std::vector<float>{}, 6.0);
    EXPECT_EQ(gate.state().lastActive, 5.0) << "an empty block changes nothing";
}

TEST(EchoGateTest, TheFloorFollowsQuietBlocksAtOnceAndCreepsUpOtherwise) {
    EchoGate gate;
    gate.reset(true);
    // With the floor at its ceiling 0.01, only blocks above 0.06 count as active.
    gate.observe(block(0.059f), 1.0);
    EXPECT_EQ(gate.state().lastActive, 0.0);
    EXPECT_EQ(gate.state().noiseFloor, 0.01f);
    gate.observe(block(0.061f), 2.0);
    EXPECT_EQ(gate.state().lastActive, 2.0);

    // Silence drives the floor to its lowest; then anything above 0.004 is active.
    gate.observe(block(0.0f), 3.0);
    EXPECT_EQ(gate.state().noiseFloor, 0.00001f);
    gate.observe(block(0.0039f), 4.0);
    EXPECT_EQ(gate.state().lastActive, 2.0);
    EXPECT_NEAR(gate.state().noiseFloor, 0.00001f * 1.003f, 1e-9f) << "creeps up by 0.3 %";
    gate.observe(block(0.0041f), 5.0);
    EXPECT_EQ(gate.state().lastActive, 5.0);
}

TEST(EchoGateTest, ASteadyToneRaisesTheFloorUntilItsOwnLevel) {
    EchoGate gate;
    gate.reset(true);
    gate.observe(block(0.0f), 1.0);
    float previous = gate.state().noiseFloor;
    for (int i = 0; i < 3000; ++i) {
        gate.observe(block(0.002f), 2.0 + i);
        const float floor = gate.state().noiseFloor;
        EXPECT_LE(floor, std::max(previous * 1.003f, 0.00001f) * 1.000001f);
        previous = floor;
    }
    EXPECT_NEAR(gate.state().noiseFloor, 0.002f, 1e-8f);
}

TEST(EchoGateTest, WithoutATimeItReadsTheMonotonicClock) {
    ManualScheduler clock;
    EchoGate gate(clock);
    gate.reset(true);
    clock.advanceBy(seconds(100.0));
    gate.observe(block(0.2f));
    EXPECT_DOUBLE_EQ(gate.state().lastActive, 100.0);
    clock.advanceBy(seconds(0.3));
    EXPECT_TRUE(gate.holdsMicrophone());
    clock.advanceBy(seconds(0.2));
    EXPECT_FALSE(gate.holdsMicrophone());

    // The real clock: the system's monotonic time, which only moves forward.
    EchoGate real;
    const double before = real.now();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GT(real.now(), before);
}

}  // namespace
}  // namespace korvane
