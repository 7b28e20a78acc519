#include <gtest/gtest.h>

#include "tools/system/keep_awake_duration.h"
#include "tools/system/keyboard_lock_duration.h"

namespace korvane {
namespace {

const WallTime kDurationsStart = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1};

TEST(TimedDurations, KeepAwakeSessionsEndOneLengthAfterTheirStart) {
    const struct {
        KeepAwakeDuration duration;
        std::optional<int> seconds;
    } cases[] = {
        {KeepAwakeDuration::fifteenMinutes, 900}, {KeepAwakeDuration::thirtyMinutes, 1800},
        {KeepAwakeDuration::oneHour, 3600},       {KeepAwakeDuration::twoHours, 7200},
        {KeepAwakeDuration::fourHours, 14400},    {KeepAwakeDuration::untilStopped, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto session = keepAwakeSession(c.duration, kDurationsStart);
        EXPECT_EQ(session.duration, c.duration);
        EXPECT_EQ(session.startedAt, kDurationsStart);
        if (c.seconds)
            EXPECT_EQ(session.endsAt, kDurationsStart + std::chrono::seconds(*c.seconds));
        else
            EXPECT_FALSE(session.endsAt);
    }
}

TEST(TimedDurations, KeyboardLockSessionsKeepTheirCleaningFlag) {
    const struct {
        KeyboardLockDuration duration;
        bool cleansScreen;
        std::optional<int> seconds;
    } cases[] = {
        {KeyboardLockDuration::thirtySeconds, false, 30},
        {KeyboardLockDuration::oneMinute, false, 60},
        {KeyboardLockDuration::twoMinutes, true, 120},
        {KeyboardLockDuration::fiveMinutes, false, 300},
        {KeyboardLockDuration::untilUnlocked, true, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto session = keyboardLockSession(c.duration, c.cleansScreen, kDurationsStart);
        EXPECT_EQ(session.cleansScreen, c.cleansScreen);
        EXPECT_EQ(session.timed.startedAt, kDurationsStart);
        if (c.seconds)
            EXPECT_EQ(session.timed.endsAt, kDurationsStart + std::chrono::seconds(*c.seconds));
        else
            EXPECT_FALSE(session.timed.endsAt);
    }
}

}  // namespace
}  // namespace korvane
