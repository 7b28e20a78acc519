// The Up Next card's look: which block shows, the time badge at its edges (a minute, an hour,
// today, tomorrow), the title fallback, the later-today line and the links it offers to join.

#include "island/home/widgets/cards/island_up_next_card_look.h"

#include <gtest/gtest.h>

#include "core/format/clock_time_text.h"
#include "core/time/iso8601.h"
#include "core/testing/pinned_time_zone.h"

namespace korvane {
namespace {

WallTime upNextCardAt(const char* text) {
    return *parseIso8601(text);
}

class IslandUpNextCardLookTest : public ::testing::Test {
protected:
    UpNextItem item(UpNextItem::Relation relation, double seconds) const {
        CalendarEvent event;
        event.seriesID = "standup";
        event.title = "Standup";
        event.start =
            now + std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds));
        event.end = event.start + std::chrono::minutes(30);
        return UpNextItem{event, relation, seconds};
    }

    testing::PinnedTimeZone zone{"UTC"};
    WallTime now = upNextCardAt("2026-03-20T15:00:00Z");
};

TEST_F(IslandUpNextCardLookTest, ChoosesConnectThenEmptyThenTheMeeting) {
    using State = IslandUpNextCardLook::State;
    const auto meeting = item(UpNextItem::Relation::upcoming, 600);
    EXPECT_EQ(islandUpNextCardLook(meeting, 0, false, false, now, "en_US").state, State::connect);
    EXPECT_EQ(islandUpNextCardLook(std::nullopt, 0, true, false, now, "en_US").state, State::empty);
    EXPECT_EQ(islandUpNextCardLook(meeting, 0, true, false, now, "en_US").state, State::item);
}

TEST_F(IslandUpNextCardLookTest, BadgeCountsMinutesUpToAnHourThenShowsTheStart) {
    const auto timeIn = [&](double seconds) {
        return shortTimeText(item(UpNextItem::Relation::upcoming, seconds).event.start, "en_US");
    };
    const struct {
        double seconds;
        std::string badge;
    } cases[] = {
        {30, "in 1 min"},
        {60, "in 1 min"},
        {61, "in 2 min"},
        {3600, "in 60 min"},
        {3601, timeIn(3601)},
        {12 * 3600, "Tomorrow \u00b7 " + timeIn(12 * 3600)},
        {86400, "Tomorrow \u00b7 " + timeIn(86400)},
    };
    for (const auto& c : cases) {
        const auto look = islandUpNextCardLook(item(UpNextItem::Relation::upcoming, c.seconds), 0,
                                               true, false, now, "en_US");
        EXPECT_EQ(look.badge, c.badge) << c.seconds;
        EXPECT_FALSE(look.live);
    }
    EXPECT_NE(timeIn(3601).find("4:00"), std::string::npos);
    // Further ahead than tomorrow: the day too.
    const auto later =
        islandUpNextStartTimeText(upNextCardAt("2026-03-23T09:05:00Z"), now, "en_US");
    EXPECT_NE(later.find("Mar 23"), std::string::npos) << later;
    EXPECT_NE(later.find("9:05"), std::string::npos) << later;
}

TEST_F(IslandUpNextCardLookTest, ALiveMeetingSaysNowWhateverIsLeft) {
    const auto look =
        islandUpNextCardLook(item(UpNextItem::Relation::live, 5), 0, true, false, now, "en_US");
    EXPECT_TRUE(look.live);
    EXPECT_EQ(look.badge, "Now");
}

TEST_F(IslandUpNextCardLookTest, AnEmptyTitleReadsUntitledAndSpacesStay) {
    auto meeting = item(UpNextItem::Relation::upcoming, 600);
    meeting.event.title = "";
    EXPECT_EQ(islandUpNextCardLook(meeting, 0, true, false, now, "en_US").title,
              "Untitled meeting");
    meeting.event.title = "   ";
    EXPECT_EQ(islandUpNextCardLook(meeting, 0, true, false, now, "en_US").title, "   ");
}

TEST_F(IslandUpNextCardLookTest, LaterTodayShowsOnlyInTheFullCard) {
    const auto meeting = item(UpNextItem::Relation::upcoming, 600);
    EXPECT_EQ(islandUpNextCardLook(meeting, 0, true, false, now, "en_US").laterToday, "");
    EXPECT_EQ(islandUpNextCardLook(meeting, 3, true, false, now, "en_US").laterToday,
              "+3 later today");
    EXPECT_EQ(islandUpNextCardLook(meeting, 3, true, true, now, "en_US").laterToday, "");
}

TEST_F(IslandUpNextCardLookTest, OffersToJoinOnlyWebLinks) {
    const struct {
        const char* link;
        bool joins;
    } cases[] = {
        {"https://meet.google.com/abc-defg-hij", true},
        {"HTTP://zoom.us/j/123", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"zoommtg://zoom.us/join", false},
        {"https://zoom.us/j/1 --help", false},
        {"https://zoom.us/j/1\n", false},
        {"/usr/bin/xterm", false},
    };
    for (const auto& c : cases) {
        auto meeting = item(UpNextItem::Relation::upcoming, 600);
        meeting.event.conferenceURL = c.link;
        const auto look = islandUpNextCardLook(meeting, 0, true, false, now, "en_US");
        EXPECT_EQ(look.joinURL.has_value(), c.joins) << c.link;
        if (c.joins) {
            EXPECT_EQ(*look.joinURL, c.link);
        }
    }
    EXPECT_FALSE(islandUpNextCardLook(item(UpNextItem::Relation::upcoming, 600), 0, true, false,
                                      now, "en_US")
                     .joinURL);
}

}  // namespace
}  // namespace korvane
