#include "island/meetings/prompt/island_meeting_soon_look.h"

#include <gtest/gtest.h>

#include <chrono>

namespace korvane {
namespace island_meeting_soon_look_test {

using std::chrono::seconds;

// 2026-03-02 14:00:00 UTC.
const WallTime kTwoPm = WallTime(seconds(1772460000));

CalendarEvent meetingAt(WallTime start) {
    CalendarEvent event;
    event.seriesID = "series-1";
    event.title = "Design review";
    event.start = start;
    event.end = start + seconds(30 * 60);
    return event;
}

TEST(IslandMeetingSoonLookTest, MinutesLeftRoundUp) {
    struct Case {
        long secondsToStart;
        long minutes;
    };
    const Case cases[] = {{30, 1}, {60, 1}, {241, 5}, {300, 5}, {0, 0}, {-1, 0}, {-120, -2}};
    for (const Case& c : cases) {
        EXPECT_EQ(islandMeetingSoonMinutesLeft(kTwoPm, kTwoPm + seconds(c.secondsToStart)),
                  c.minutes)
            << c.secondsToStart;
    }
}

TEST(IslandMeetingSoonLookTest, TheSymbolNamesAConferenceLink) {
    CalendarEvent event = meetingAt(kTwoPm);
    EXPECT_EQ(islandMeetingSoonSymbol(std::nullopt), "calendar");
    EXPECT_EQ(islandMeetingSoonSymbol(event), "calendar");
    event.conferenceURL = "https://meet.example.com/x";
    EXPECT_EQ(islandMeetingSoonSymbol(event), "video.fill");
}

TEST(IslandMeetingSoonLookTest, TheDotBlinksBySecondsSinceTheReferenceDateUnlessMotionIsReduced) {
    // 1772460000 - 978307200 is even.
    EXPECT_DOUBLE_EQ(islandMeetingSoonDotOpacity(kTwoPm, false), 1.0);
    EXPECT_DOUBLE_EQ(islandMeetingSoonDotOpacity(kTwoPm + seconds(1), false), 0.4);
    EXPECT_DOUBLE_EQ(islandMeetingSoonDotOpacity(kTwoPm + std::chrono::milliseconds(1999), false),
                     0.4);
    EXPECT_DOUBLE_EQ(islandMeetingSoonDotOpacity(kTwoPm + seconds(2), false), 1.0);
    EXPECT_DOUBLE_EQ(islandMeetingSoonDotOpacity(kTwoPm + seconds(1), true), 1.0);
}

TEST(IslandMeetingSoonLookTest, TheStripSymbolIsFifteenLessThanTheHeightUpToThirteen) {
    EXPECT_DOUBLE_EQ(islandMeetingSoonStripSymbolSize(24), 9);
    EXPECT_DOUBLE_EQ(islandMeetingSoonStripSymbolSize(40), 13);
}

TEST(IslandMeetingSoonLookTest, TheCountdownShowsMinutesOnlyWhileAMinuteIsLeft) {
    EXPECT_EQ(islandMeetingSoonCountdownText(3, "en_US"), "3m");
    EXPECT_EQ(islandMeetingSoonCountdownText(0, "en_US"), "");
    EXPECT_EQ(islandMeetingSoonCountdownText(-2, "en_US"), "");
}

TEST(IslandMeetingSoonLookTest, TheTimeLineJoinsStartAndEndThenTheTimeLeftOrStarted) {
    const CalendarEvent event = meetingAt(kTwoPm);
    EXPECT_EQ(islandMeetingSoonTimeLine(event, kTwoPm - seconds(30), "en_US", "UTC"),
              "2:00\u202fPM – 2:30\u202fPM · in 1 min");
    EXPECT_EQ(islandMeetingSoonTimeLine(event, kTwoPm, "de_DE", "UTC"), "14:00 – 14:30 · started");
}

}  // namespace island_meeting_soon_look_test
}  // namespace korvane
