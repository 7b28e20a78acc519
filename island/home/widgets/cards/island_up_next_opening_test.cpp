// Opening Up Next's page over a real calendar store on the calendar-source sim and the up-next
// service: without a connected calendar nothing changes; with it the Meetings page shows, pointed
// at the meeting Up Next names (its series and start, on that meeting's day), or as it was when
// there is none.

#include "island/home/widgets/cards/island_up_next_opening.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/pinned_time_zone.h"
#include "core/time/iso8601.h"
#include "island/island_model.h"
#include "island/presentation/island_metrics.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/up_next/up_next_service.h"
#include "platform/sim/files/calendar_source_sim.h"
#include "platform/sim/files/defaults_store_sim.h"

namespace korvane {
namespace {

class IslandUpNextOpeningTest : public ::testing::Test {
protected:
    void addMeeting(const char* id, const char* start, const char* end) {
        platform::CalendarSourceEvent event;
        event.externalID = id;
        event.itemID = id;
        event.title = id;
        event.start = *parseIso8601(start);
        event.end = *parseIso8601(end);
        event.calendar = platform::CalendarSourceCalendar{"work", "Work", "",
                                                          platform::CalendarSourceKind::local};
        source.eventList.push_back(event);
    }
    void connect() {
        source.setAuthorization(platform::CalendarAuthorization::granted);
        calendarEnabled.set(true);
        calendar.refreshAuthorization();
        upNext.refresh();
    }
    bool open() {
        return openIslandUpNextPage(island, &calendar, &upNext, scheduler.clock().now());
    }

    testing::PinnedTimeZone zone{"UTC"};
    ManualScheduler scheduler{*parseIso8601("2026-03-20T23:30:00Z")};
    IslandModel island{IslandMetrics{}, scheduler};
    platform::CalendarSourceSim source;
    platform::DefaultsDomainSim defaults{"test"};
    Setting<bool> calendarEnabled{defaults, "calendarEnabled", false};
    Setting<std::vector<std::string>> calendarWatchedIDs{defaults, "calendarWatchedIDs", {}};
    CalendarStore calendar{source, {calendarEnabled, calendarWatchedIDs}};
    UpNextService upNext{calendar, calendarWatchedIDs, scheduler};
    Subscription running = upNext.start();
};

TEST_F(IslandUpNextOpeningTest, WithoutAConnectedCalendarNothingChanges) {
    addMeeting("planning", "2026-03-21T00:10:00Z", "2026-03-21T01:00:00Z");
    upNext.refresh();
    const WallTime dayBefore = island.meetings().day.get();
    EXPECT_FALSE(open());
    EXPECT_EQ(island.tab.get(), IslandTab::home);
    EXPECT_FALSE(island.meetings().focus.get().has_value());
    EXPECT_EQ(island.meetings().day.get(), dayBefore);
}

TEST_F(IslandUpNextOpeningTest, PointsMeetingsAtTheNextMeetingOnItsOwnDay) {
    // Half an hour before midnight, the next meeting is tomorrow's.
    addMeeting("planning", "2026-03-21T00:10:00Z", "2026-03-21T01:00:00Z");
    connect();
    ASSERT_TRUE(upNext.item.get().has_value());
    EXPECT_TRUE(open());
    EXPECT_EQ(island.tab.get(), IslandTab::meetings);
    const auto focus = island.meetings().focus.get();
    ASSERT_TRUE(focus.has_value());
    EXPECT_EQ(*focus, (IslandMeetingFocus{IslandMeetingFocus::Event{
                          "planning", *parseIso8601("2026-03-21T00:10:00Z")}}));
    EXPECT_EQ(island.meetings().day.get(), *parseIso8601("2026-03-21T00:00:00Z"));
}

TEST_F(IslandUpNextOpeningTest, WithNoMeetingComingTheMeetingsPageOpensAsItWas) {
    connect();
    ASSERT_FALSE(upNext.item.get().has_value());
    island.meetings().select("a row the user chose");
    EXPECT_TRUE(open());
    EXPECT_EQ(island.tab.get(), IslandTab::meetings);
    EXPECT_EQ(island.meetings().selection.get(), std::optional<std::string>("a row the user chose"));
    EXPECT_FALSE(island.meetings().focus.get().has_value());
}

}  // namespace
}  // namespace korvane
