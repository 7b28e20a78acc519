#include "tools/system/power_holding_keep_awake_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/display/keep_awake_power_sim.h"
#include "platform/sim/input/user_activity_sim.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

class PowerHoldingKeepAwakeServiceTest : public ::testing::Test {
protected:
    ManualScheduler main;
    platform::KeepAwakePowerSim power;
    platform::UserActivitySim activity;
    bool locked = false;
    PowerHoldingKeepAwakeService keepAwake{KeepAwakeEnvironment{
        .power = power,
        .activity = activity,
        .mainQueue = main,
        .sessionAway = [this] { return locked; },
    }};

    void stayActive() {
        keepAwake.staysActive.set(true);
        keepAwake.update();
    }
};

TEST_F(PowerHoldingKeepAwakeServiceTest, ASessionHoldsTheComputerUntilItsEnd) {
    ASSERT_TRUE(keepAwake.start(KeepAwakeDuration::oneHour));
    EXPECT_TRUE(power.held);
    EXPECT_EQ(power.lastReason, "Keep Awake");
    main.advanceBy(5min);
    // Fifteen minutes from now replaces the hour, with the one hold throughout.
    ASSERT_TRUE(keepAwake.start(KeepAwakeDuration::fifteenMinutes));
    EXPECT_EQ(power.holds, 1);
    main.advanceBy(15min - 1s);
    EXPECT_TRUE(keepAwake.isActive()) << "a second before its end";
    main.advanceBy(1s);
    EXPECT_FALSE(keepAwake.isActive()) << "fifteen minutes after the second start";
    EXPECT_FALSE(power.held);

    ASSERT_TRUE(keepAwake.start(KeepAwakeDuration::untilStopped));
    EXPECT_FALSE(keepAwake.session.get()->endsAt);
    main.advanceBy(48h);
    EXPECT_TRUE(keepAwake.isActive()) << "until stopped never ends by itself";
    keepAwake.stop();
    EXPECT_FALSE(keepAwake.isActive());
    EXPECT_FALSE(power.held);
}

TEST_F(PowerHoldingKeepAwakeServiceTest, ARefusedHoldLeavesNoSession) {
    ASSERT_TRUE(keepAwake.start(KeepAwakeDuration::oneHour));
    power.holdAnswer = false;
    power.held = false;
    EXPECT_FALSE(keepAwake.start(KeepAwakeDuration::twoHours));
    EXPECT_FALSE(keepAwake.isActive());
    main.advanceBy(3h);
    EXPECT_FALSE(keepAwake.isActive());
}

TEST_F(PowerHoldingKeepAwakeServiceTest, EachStepWaitsUntilTheUserCouldBeIdleFor45Seconds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::optional<double> idle;
        double wait;
        bool posts;
    } cases[] = {
        {30, 15, false},
        {0.5, 44.5, false},
        {44.9, 1, false},
        {45, 45, true},
        {600, 45, true},
        // A reading that is not a number is read again a second later; one below zero waits a
        // whole step, never longer; none at all waits a step too. None of them posts.
        {nan, 1, false},
        {-20, 45, false},
        {std::nullopt, 45, false},
    };
    ASSERT_TRUE(keepAwake.start(KeepAwakeDuration::untilStopped));
    keepAwake.staysActive.set(true);
    for (const auto& item : cases) {
        activity.idle = item.idle;
        const int before = activity.pointerMoves;
        const double wait = keepAwake.activityTick();
        EXPECT_NEAR(wait, item.wait, 1e-9) << (item.idle ? *item.idle : -1);
        EXPECT_EQ(activity.pointerMoves - before, item.posts ? 1 : 0);
    }
    EXPECT_TRUE(keepAwake.keepsActive.get());
}

TEST_F(PowerHoldingKeepAwakeServiceTest, TheStepsShowTheUserActiveOnlyWhilePresent) {
    ASSERT_TRUE(keepAwake.start(KeepAwakeDuration::untilStopped));
    activity.idle = 30;
    stayActive();
    EXPECT_TRUE(keepAwake.keepsActive.get());
    main.advanceBy(1ms);  // the first step: 15 s to go
    activity.idle = 45;
    main.advanceBy(15s);
    EXPECT_EQ(activity.pointerMoves, 1) << "once idle for 45 s";

    // Locked, or behind the screen saver, the user is away: however long the idleness.
    locked = true;
    activity.idle = 3600;
    main.advanceBy(10min);
    activity.screenSaver = true;
    locked = false;
    main.advanceBy(10min);
    EXPECT_EQ(activity.pointerMoves, 1);

    // Where input cannot be posted, nothing is, and the option is not in effect.
    activity.screenSaver = false;
    activity.inputAllowed = false;
    main.advanceBy(2min);
    EXPECT_FALSE(keepAwake.keepsActive.get());
    EXPECT_EQ(activity.pointerMoves, 1);
    activity.inputAllowed = true;
    main.advanceBy(46s);
    EXPECT_TRUE(keepAwake.keepsActive.get()) << "allowed again within a step";
    EXPECT_GE(activity.pointerMoves, 2);
}

TEST_F(PowerHoldingKeepAwakeServiceTest, TurningTheOptionOffOrStoppingEndsTheSteps) {
    ASSERT_TRUE(keepAwake.start(KeepAwakeDuration::untilStopped));
    stayActive();
    keepAwake.staysActive.set(false);
    keepAwake.update();
    EXPECT_FALSE(keepAwake.keepsActive.get());
    EXPECT_TRUE(keepAwake.isActive()) << "the computer stays awake";
    activity.idle = 3600;
    main.advanceBy(10min);
    EXPECT_EQ(activity.pointerMoves, 0);

    stayActive();
    EXPECT_TRUE(keepAwake.keepsActive.get());
    keepAwake.stop();
    EXPECT_FALSE(keepAwake.keepsActive.get());
    main.advanceBy(10min);
    EXPECT_EQ(activity.pointerMoves, 0);
    EXPECT_EQ(main.pendingTimerCount(), 0u) << "no step is left waiting";
}

}  // namespace
}  // namespace korvane
