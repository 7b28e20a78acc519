// UpNextService over the calendar-source sim and virtual time: not connected, the item and the
// count of later meetings today, the counted tokens with their ticker, and calendar changes.

#include "meetings/up_next/up_next_service.h"

#include <gtest/gtest.h>

#include "core/time/iso8601.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/pinned_time_zone.h"
#include "meetings/calendar/calendar_store.h"
#include "platform/sim/files/calendar_source_sim.h"
#include "platform/sim/files/defaults_store_sim.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

WallTime upNextServiceAt(const char* text) {
    return *parseIso8601(text);
}

class UpNextServiceTest : public ::testing::Test {
protected:
    UpNextServiceTest() {
        source.setAuthorization(platform::CalendarAuthorization::granted);
        calendar.refreshAuthorization();
    }
    void add(const char* id, const char* start, const char* end) {
        platform::CalendarSourceEvent event;
        event.externalID = id;
        event.itemID = id;
        event.title = std::string(id);
        event.start = upNextServiceAt(start);
        event.end = upNextServiceAt(end);
        event.calendar = platform::CalendarSourceCalendar{"work", "Work", "",
                                                          platform::CalendarSourceKind::local};
        source.eventList.push_back(event);
    }
    std::string shownTitle() const {
        return service.item.get() ? service.item.get()->event.title : std::string("none");
    }

    testing::PinnedTimeZone zone{"UTC"};
    ManualScheduler scheduler{upNextServiceAt("2026-03-20T15:00:00Z")};
    platform::CalendarSourceSim source;
    platform::DefaultsDomainSim defaults{"test"};
    Setting<bool> calendarEnabled{defaults, "calendarEnabled", true};
    Setting<std::vector<std::string>> calendarWatchedIDs{defaults, "calendarWatchedIDs", {}};
    CalendarStore calendar{source, {calendarEnabled, calendarWatchedIDs}};
    UpNextService service{calendar, calendarWatchedIDs, scheduler};
};

TEST_F(UpNextServiceTest, CountsTheMeetingsLeftTodayAfterTheOneShown) {
    add("Live", "2026-03-20T14:30:00Z", "2026-03-20T15:30:00Z");
    add("Soon", "2026-03-20T15:45:00Z", "2026-03-20T16:00:00Z");
    add("Later", "2026-03-20T16:00:00Z", "2026-03-20T17:00:00Z");
    add("Late", "2026-03-20T23:00:00Z", "2026-03-20T23:30:00Z");
    add("Tomorrow", "2026-03-21T00:30:00Z", "2026-03-21T01:00:00Z");
    service.refresh();
    EXPECT_EQ(shownTitle(), "Live");
    EXPECT_EQ(service.item.get()->relation, UpNextItem::Relation::live);
    EXPECT_EQ(service.remainingToday.get(), 3);
}

TEST_F(UpNextServiceTest, LeavesOutTheShownMeetingAndOnesStartingWithIt) {
    add("Next", "2026-03-20T16:00:00Z", "2026-03-20T16:30:00Z");
    add("Beside", "2026-03-20T16:00:00Z", "2026-03-20T17:00:00Z");
    add("After", "2026-03-20T18:00:00Z", "2026-03-20T18:30:00Z");
    service.refresh();
    EXPECT_EQ(shownTitle(), "Next");
    EXPECT_EQ(service.remainingToday.get(), 1);
}

TEST_F(UpNextServiceTest, AMeetingTomorrowMorningLeavesNoneForToday) {
    add("Breakfast", "2026-03-21T08:00:00Z", "2026-03-21T09:00:00Z");
    service.refresh();
    EXPECT_EQ(shownTitle(), "Breakfast");
    EXPECT_EQ(service.remainingToday.get(), 0);
}

TEST_F(UpNextServiceTest, ShowsNothingWhileTheCalendarIsNotConnected) {
    add("Next", "2026-03-20T16:00:00Z", "2026-03-20T16:30:00Z");
    add("After", "2026-03-20T18:00:00Z", "2026-03-20T18:30:00Z");
    service.refresh();
    ASSERT_TRUE(service.item.get());
    calendarEnabled.set(false);
    service.refresh();
    EXPECT_FALSE(service.item.get());
    EXPECT_EQ(service.remainingToday.get(), 0);
}

TEST_F(UpNextServiceTest, TicksWhileAnyTokenLivesAndStopsWithTheLast) {
    add("Next", "2026-03-20T15:10:00Z", "2026-03-20T15:40:00Z");
    EXPECT_FALSE(service.item.get()) << "nothing is computed before a start or a change";
    Subscription home = service.start();
    Subscription lockScreen = service.start();
    EXPECT_TRUE(service.isActive());
    EXPECT_EQ(service.item.get()->seconds, 600);
    EXPECT_EQ(scheduler.pendingTimerCount(), 1u) << "two starts run one ticker";
    scheduler.advanceBy(30s);
    EXPECT_EQ(service.item.get()->seconds, 570);
    // One view going leaves the other's service ticking.
    home.reset();
    EXPECT_TRUE(service.isActive());
    scheduler.advanceBy(30s);
    EXPECT_EQ(service.item.get()->seconds, 540);
    lockScreen.reset();
    EXPECT_FALSE(service.isActive());
    EXPECT_EQ(scheduler.pendingTimerCount(), 0u);
    scheduler.advanceBy(60s);
    EXPECT_EQ(service.item.get()->seconds, 540);
    // Started again, it refreshes at once.
    Subscription again = service.start();
    EXPECT_EQ(service.item.get()->seconds, 480);
}

TEST_F(UpNextServiceTest, RefreshesOnCalendarChangesEvenWhenNotStarted) {
    service.refresh();
    EXPECT_FALSE(service.item.get());
    add("New", "2026-03-20T16:00:00Z", "2026-03-20T16:30:00Z");
    source.notifyChange();
    EXPECT_EQ(shownTitle(), "New");
}

TEST_F(UpNextServiceTest, ATokenOutlivingTheServiceDoesNothing) {
    Subscription token;
    {
        UpNextService shortLived{calendar, calendarWatchedIDs, scheduler};
        token = shortLived.start();
    }
    token.reset();
    EXPECT_EQ(scheduler.pendingTimerCount(), 0u);
}

}  // namespace
}  // namespace korvane
