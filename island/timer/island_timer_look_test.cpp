#include "island/timer/island_timer_look.h"

#include <gtest/gtest.h>

#include "core/time/iso8601.h"

namespace korvane {
namespace {

const WallTime kAfternoon = *parseIso8601("2026-06-11T15:07:00Z");

IslandTimerLook lookOf(const std::optional<Countdown>& countdown, double remaining,
                       double fraction = 0.5, double lastLength = 300) {
    return islandTimerLook(countdown, remaining, fraction, lastLength, "en_GB", "UTC");
}

TEST(IslandTimerLookTest, EachStandingHasItsTextsAndControls) {
    const struct {
        std::optional<Countdown> countdown;
        double remaining;
        TimerStanding standing;
        const char* timeText;
        const char* title;
        const char* subtitle;
        const char* primary;
        const char* mini;
        const char* buttonValue;
        const char* faceValue;
    } cases[] = {
        {std::nullopt, 0, TimerStanding::off, "", "", "", "", "", "Off", ""},
        {Countdown{5400, 5400, Countdown::Running{kAfternoon}}, 59.2, TimerStanding::running,
         "1:00", "1 hr, 30 mins", "Ends at 15:07", "Pause", "xmark", "1 min left", "1 min left"},
        {Countdown{300, 360, Countdown::Paused{125}}, 125, TimerStanding::paused, "2:05", "5 mins",
         "Paused", "Resume", "xmark", "Paused, 3 mins", "3 mins left"},
        {Countdown{300, 360, Countdown::Finished{kAfternoon}}, 0, TimerStanding::finished, "0:00",
         "Time's Up", "Timer for 5 mins ended at 15:07", "Stop", "arrow.clockwise", "Time's Up",
         "Time's Up"},
    };
    for (const auto& c : cases) {
        const IslandTimerLook look = lookOf(c.countdown, c.remaining);
        EXPECT_EQ(look.standing, c.standing);
        EXPECT_EQ(look.timeText, c.timeText) << c.title;
        EXPECT_EQ(look.title, c.title);
        EXPECT_EQ(look.subtitle, c.subtitle) << c.title;
        EXPECT_EQ(look.primaryTitle, c.primary) << c.title;
        EXPECT_EQ(look.miniSymbol, c.mini) << c.title;
        EXPECT_EQ(look.buttonValue, c.buttonValue) << c.title;
        EXPECT_EQ(look.faceValue, c.faceValue) << c.title;
    }
}

TEST(IslandTimerLookTest, TheButtonTooltipNamesWhatAClickDoes) {
    EXPECT_EQ(lookOf(std::nullopt, 0, 0, 300).buttonHelp,
              "Timer \u2014 click to start 5 mins, hold to choose how long");
    EXPECT_EQ(lookOf(std::nullopt, 0, 0, 420).buttonHelp,
              "Timer \u2014 click to start 7 mins, hold to choose how long");
    EXPECT_EQ(lookOf(Countdown{60, 60, Countdown::Finished{kAfternoon}}, 0).buttonHelp,
              "Time's Up \u2014 click to stop");
}

TEST(IslandTimerLookTest, TheFaceRingAndTimeFollowTheTimeLeft) {
    const Countdown running{5400, 5400, Countdown::Running{kAfternoon}};
    const IslandTimerLook hourLeft = lookOf(running, 3600, 0.25);
    EXPECT_TRUE(hourLeft.faceTimeLong);
    EXPECT_EQ(hourLeft.timeText, "1:00:00");
    EXPECT_EQ(hourLeft.faceFraction, 0.25);
    EXPECT_EQ(hourLeft.endTime, "15:07");
    EXPECT_FALSE(lookOf(running, 3599.5).faceTimeLong);
    EXPECT_EQ(lookOf(running, -3).timeText, "0:00") << "never a negative time";
    EXPECT_EQ(lookOf(running, 0.5, 7).faceFraction, 1) << "held in 0...1";

    // A finished countdown fills the face but leaves the small ring empty.
    const IslandTimerLook finished =
        lookOf(Countdown{60, 60, Countdown::Finished{kAfternoon}}, 0, 0);
    EXPECT_EQ(finished.faceFraction, 1);
    EXPECT_EQ(finished.ringFraction, 0);
    EXPECT_EQ(finished.endTime, "") << "no end row once finished";
    EXPECT_EQ(lookOf(Countdown{60, 60, Countdown::Paused{30}}, 30).endTime, "");
}

TEST(IslandTimerLookTest, TheEndedTextNamesTheLengthAskedForAndOnlyAFinish) {
    EXPECT_EQ(timerEndedText({300, 900, Countdown::Finished{kAfternoon}}, "en_GB", "UTC"),
              "Timer for 5 mins ended at 15:07")
        << "time added before the end is not named";
    EXPECT_EQ(timerEndedText({300, 300, Countdown::Running{kAfternoon}}, "en_GB", "UTC"), "");
    EXPECT_EQ(timerPlusText(60, "en_GB"), "+1 min");
    EXPECT_EQ(timerPlusText(300, "en_GB"), "+5 mins");
}

TEST(IslandTimerLookTest, StripSymbolsFollowTheStripHeightAndNeverVanish) {
    const struct {
        double height, ring, bell;
    } cases[] = {{25, 21, 10}, {28, 24, 13}, {40, 24, 13}, {10, 6, 1}, {2, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(islandTimerStripRingSize(c.height), c.ring) << c.height;
        EXPECT_EQ(islandTimerStripBellSize(c.height), c.bell) << c.height;
    }
}

}  // namespace
}  // namespace korvane
