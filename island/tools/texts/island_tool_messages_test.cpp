#include "island/tools/texts/island_tool_messages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/format/clock_time_text.h"
#include "island/tools/texts/island_duration_titles.h"
#include "tools/timer/countdown.h"

namespace korvane {
namespace {

// 2026-12-17 15:07:00 UTC.
const WallTime kDecemberAfternoon = WallTime{} + std::chrono::seconds(1797520020);

TEST(IslandToolMessagesTest, MenuTitlesNameTheLengthOrTheOpenEnd) {
    const struct {
        KeepAwakeDuration duration;
        const char* title;
    } keepAwake[] = {
        {KeepAwakeDuration::fifteenMinutes, "15 min"},
        {KeepAwakeDuration::thirtyMinutes, "30 min"},
        {KeepAwakeDuration::oneHour, "1 hr"},
        {KeepAwakeDuration::twoHours, "2 hr"},
        {KeepAwakeDuration::fourHours, "4 hr"},
        {KeepAwakeDuration::untilStopped, "Until Stopped"},
    };
    for (const auto& row : keepAwake)
        EXPECT_EQ(keepAwakeDurationTitle(row.duration, "en_US"), row.title);

    const struct {
        KeyboardLockDuration duration;
        const char* title;
    } keyboardLock[] = {
        {KeyboardLockDuration::thirtySeconds, "30 sec"},
        {KeyboardLockDuration::oneMinute, "1 min"},
        {KeyboardLockDuration::twoMinutes, "2 min"},
        {KeyboardLockDuration::fiveMinutes, "5 min"},
        {KeyboardLockDuration::untilUnlocked, "Until Unlocked"},
    };
    for (const auto& row : keyboardLock)
        EXPECT_EQ(keyboardLockDurationTitle(row.duration, "en_US"), row.title);
}

TEST(IslandToolMessagesTest, KeepAwakeAndKeyboardLockNameTheirLengthUnlessOpenEnded) {
    const struct {
        std::string message;
        const char* expected;
    } cases[] = {
        {keepAwakeStartedMessage(KeepAwakeDuration::untilStopped, false, "en_US"),
         "Keeping this computer awake"},
        {keepAwakeStartedMessage(KeepAwakeDuration::oneHour, false, "en_US"),
         "Keeping this computer awake for 1 hr"},
        {keepAwakeStartedMessage(KeepAwakeDuration::untilStopped, true, "en_US"),
         "Showing you as active"},
        {keepAwakeStartedMessage(KeepAwakeDuration::thirtyMinutes, true, "en_US"),
         "Showing you as active for 30 min"},
        {keyboardLockedMessage(KeyboardLockDuration::untilUnlocked, "en_US"),
         "Keyboard locked — hold Esc to unlock"},
        {keyboardLockedMessage(KeyboardLockDuration::thirtySeconds, "en_US"),
         "Keyboard locked for 30 sec"},
        {keyboardLockedMessage(KeyboardLockDuration::fiveMinutes, "de_DE"),
         "Keyboard locked for 5 Min."},
    };
    for (const auto& row : cases)
        EXPECT_EQ(row.message, row.expected);
}

TEST(IslandToolMessagesTest, TimerMessageOnlyForARunningCountdown) {
    const Countdown running{300, 420, Countdown::Running{kDecemberAfternoon}};
    EXPECT_EQ(timerSetMessage(running, "en_GB", "UTC"), "Timer set for 5 mins — ends at 15:07");
    EXPECT_EQ(timerSetMessage(running, "en_GB", "Asia/Tokyo"),
              "Timer set for 5 mins — ends at 00:07");
    // The length asked for is named in full, seconds included.
    const Countdown odd{3605, 3605, Countdown::Running{kDecemberAfternoon}};
    EXPECT_EQ(timerSetMessage(odd, "en_GB", "UTC"), "Timer set for 1 hr, 5 secs — ends at 15:07");

    EXPECT_EQ(timerSetMessage({300, 300, Countdown::Paused{120}}, "en_GB", "UTC"), std::nullopt);
    EXPECT_EQ(timerSetMessage({300, 300, Countdown::Finished{kDecemberAfternoon}}, "en_GB", "UTC"),
              std::nullopt);
}

TEST(ClockTimeTextTest, ShortTimeInTheLocalesStyleWithoutADate) {
    EXPECT_EQ(shortTimeText(kDecemberAfternoon, "de_DE", "Europe/Berlin"), "16:07");
    const std::string american = shortTimeText(kDecemberAfternoon, "en_US", "America/New_York");
    // ICU puts a narrow no-break space before the day period in current data, a space in older.
    EXPECT_TRUE(american == "10:07\u202fAM" || american == "10:07 AM") << american;
}

}  // namespace
}  // namespace korvane
