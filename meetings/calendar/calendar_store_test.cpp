// CalendarStore over the calendar-source sim and settings of its own: connection, access, the
// chosen calendars, the day cache and its invalidation, the range filter and the match window.

#include "meetings/calendar/calendar_store.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/time/iso8601.h"
#include "core/testing/pinned_time_zone.h"
#include "platform/sim/files/calendar_source_sim.h"
#include "platform/sim/files/defaults_store_sim.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using platform::CalendarAuthorization;
using platform::CalendarSourceEvent;
using platform::CalendarSourceKind;

WallTime storeAt(const char* text) {
    return *parseIso8601(text);
}

class CalendarStoreTest : public ::testing::Test {
protected:
    CalendarStoreTest() {
        source.setAuthorization(CalendarAuthorization::granted);
        source.calendarList = {{"work", "Work", "", CalendarSourceKind::local},
                               {"home", "Home", "", CalendarSourceKind::local},
                               {"family", "Family", "acme", CalendarSourceKind::local}};
        store.refreshAuthorization();  // the store was made before access was granted above
    }
    void add(const char* id, const char* start, const char* end, const char* calendar = "work",
             CalendarSourceKind kind = CalendarSourceKind::local) {
        CalendarSourceEvent event;
        event.externalID = id;
        event.itemID = id;
        event.start = storeAt(start);
        event.end = storeAt(end);
        event.calendar = platform::CalendarSourceCalendar{calendar, calendar, "", kind};
        source.eventList.push_back(event);
    }

    static std::vector<std::string> ids(const std::vector<CalendarEvent>& events) {
        std::vector<std::string> found;
        for (const CalendarEvent& event : events)
            found.push_back(event.seriesID);
        return found;
    }

    platform::CalendarSourceSim source;
    platform::DefaultsDomainSim defaults{"test"};
    Setting<bool> calendarEnabled{defaults, "calendarEnabled", true};
    Setting<std::vector<std::string>> calendarWatchedIDs{defaults, "calendarWatchedIDs", {}};
    CalendarStore store{source, {calendarEnabled, calendarWatchedIDs}};

private:
    testing::PinnedTimeZone zone{"UTC"};
};

TEST_F(CalendarStoreTest, WithTheSwitchOffNothingIsReadOrCached) {
    add("a", "2026-03-20T10:00:00Z", "2026-03-20T11:00:00Z");
    calendarEnabled.set(false);
    EXPECT_EQ(store.authorization.get(), CalendarAccess::Authorization::granted);
    EXPECT_FALSE(store.isConnected());
    EXPECT_TRUE(store.meetingsOn(storeAt("2026-03-20T09:00:00Z")).empty());
    EXPECT_TRUE(
        store.events(storeAt("2026-03-20T00:00:00Z"), storeAt("2026-03-21T00:00:00Z")).empty());
    EXPECT_EQ(store.match(storeAt("2026-03-20T10:00:00Z"), storeAt("2026-03-20T11:00:00Z")),
              CalendarMatch::Outcome::none());
    EXPECT_EQ(store.cachedDayCountForTest(), 0u);
    EXPECT_EQ(source.fetches, 0);
    calendarEnabled.set(true);
    EXPECT_EQ(ids(store.meetingsOn(storeAt("2026-03-20T09:00:00Z"))),
              std::vector<std::string>{"a"});
}

TEST_F(CalendarStoreTest, AnAccessRequestPublishesItsAnswerAndOnlyAGrantSwitchesTheCalendarOn) {
    for (const auto answer : {CalendarAuthorization::denied, CalendarAuthorization::granted}) {
        source.setAuthorization(CalendarAuthorization::notDetermined);
        source.answer = answer;
        calendarEnabled.set(false);
        store.refreshAuthorization();
        EXPECT_EQ(store.authorization.get(), CalendarAccess::Authorization::notDetermined);
        const auto before = store.generation.get();
        std::optional<bool> granted;
        store.requestAccess([&](bool g) { granted = g; });
        const bool grants = answer == CalendarAuthorization::granted;
        EXPECT_EQ(granted, grants);
        EXPECT_EQ(calendarEnabled.get(), grants);
        EXPECT_EQ(store.isConnected(), grants);
        EXPECT_EQ(store.generation.get(), before + 1);
        EXPECT_EQ(store.authorization.get(), grants ? CalendarAccess::Authorization::granted
                                                    : CalendarAccess::Authorization::denied);
    }
}

TEST_F(CalendarStoreTest, ADayIsFetchedOnceUntilTheCalendarsChange) {
    add("a", "2026-03-20T10:00:00Z", "2026-03-20T11:00:00Z");
    const std::uint64_t start = store.generation.get();
    std::vector<std::uint64_t> generations;
    auto watch = store.generation.subscribe([&](std::uint64_t g) { generations.push_back(g); });
    EXPECT_EQ(ids(store.meetingsOn(storeAt("2026-03-20T09:00:00Z"))),
              std::vector<std::string>{"a"});
    EXPECT_EQ(ids(store.meetingsOn(storeAt("2026-03-20T17:00:00Z"))),
              std::vector<std::string>{"a"});
    EXPECT_EQ(source.fetches, 1);
    EXPECT_EQ(source.requestedRanges.back(),
              std::pair(storeAt("2026-03-20T00:00:00Z"), storeAt("2026-03-21T00:00:00Z")));

    add("b", "2026-03-20T12:00:00Z", "2026-03-20T13:00:00Z");
    source.notifyChange();
    EXPECT_EQ(generations, std::vector<std::uint64_t>{start + 1});
    EXPECT_EQ(ids(store.meetingsOn(storeAt("2026-03-20T17:00:00Z"))),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(source.fetches, 2);

    source.eventList.clear();
    source.notifyChange();
    EXPECT_TRUE(store.meetingsOn(storeAt("2026-03-20T17:00:00Z")).empty());
    EXPECT_TRUE(store.meetingsOn(storeAt("2026-03-20T18:00:00Z")).empty());
    EXPECT_EQ(source.fetches, 3) << "an empty day is cached too";
}

TEST_F(CalendarStoreTest, ChoosingCalendarsStoresTheSortedListAndInvalidates) {
    EXPECT_TRUE(store.isWatched("anything")) << "an empty list chooses every calendar";
    const auto before = store.generation.get();
    store.setWatched(false, "home");
    EXPECT_EQ(calendarWatchedIDs.get(), (std::vector<std::string>{"family", "work"}));
    EXPECT_FALSE(store.isWatched("home"));
    EXPECT_TRUE(store.isWatched("work"));
    EXPECT_EQ(store.generation.get(), before + 1);
    store.setWatched(true, "home");
    EXPECT_EQ(calendarWatchedIDs.get(), (std::vector<std::string>{"family", "home", "work"}));

    calendarWatchedIDs.set({"work"});
    store.setWatched(false, "work");
    EXPECT_TRUE(calendarWatchedIDs.get().empty()) << "unchoosing the last one chooses all again";
    EXPECT_EQ(store.selectableCalendars(),
              (std::vector<CalendarStore::SelectableCalendar>{
                  {"home", "Home", ""}, {"work", "Work", ""}, {"family", "Family", "acme"}}));
}

TEST_F(CalendarStoreTest, MeetingsAndShownEventsKeepTheChosenCalendarsAndDropWhatIsNoMeeting) {
    add("work", "2026-03-20T10:00:00Z", "2026-03-20T11:00:00Z");
    add("home", "2026-03-20T09:00:00Z", "2026-03-20T09:30:00Z", "home");
    add("holiday", "2026-03-20T08:00:00Z", "2026-03-20T09:00:00Z", "subscribed",
        CalendarSourceKind::subscription);
    add("birthday", "2026-03-20T08:00:00Z", "2026-03-20T09:00:00Z", "birthdays",
        CalendarSourceKind::birthday);
    add("zero", "2026-03-20T12:00:00Z", "2026-03-20T12:00:00Z");
    add("longer", "2026-03-20T10:00:00Z", "2026-03-20T12:00:00Z");
    add("allday", "2026-03-20T00:00:00Z", "2026-03-21T00:00:00Z");
    source.eventList.back().isAllDay = true;
    add("canceled", "2026-03-20T14:00:00Z", "2026-03-20T15:00:00Z");
    source.eventList.back().status = platform::CalendarSourceStatus::canceled;
    add("declined", "2026-03-20T15:00:00Z", "2026-03-20T16:00:00Z");
    source.eventList.back().attendees = std::vector<platform::CalendarSourceParticipant>{
        {"Me", "me@x", platform::CalendarParticipantStatus::declined, true, false}};

    const WallTime from = storeAt("2026-03-20T00:00:00Z"), to = storeAt("2026-03-21T00:00:00Z");
    EXPECT_EQ(ids(store.events(from, to)),
              (std::vector<std::string>{"holiday", "home", "work", "longer"}))
        << "subscribed calendars stay; equal starts by their ends";
    EXPECT_EQ(ids(store.meetingsOn(from)), (std::vector<std::string>{"home", "work", "longer"}));

    calendarWatchedIDs.set({"work"});
    store.invalidate();
    EXPECT_EQ(ids(store.events(from, to)), (std::vector<std::string>{"work", "longer"}));
    EXPECT_EQ(ids(store.meetingsOn(from)), (std::vector<std::string>{"work", "longer"}));
}

TEST_F(CalendarStoreTest, AMatchLooksHalfAnHourAroundTheRecordingInTheChosenCalendars) {
    add("a", "2026-03-20T10:00:00Z", "2026-03-20T11:00:00Z");
    add("b", "2026-03-20T10:00:00Z", "2026-03-20T11:00:00Z", "home");
    calendarWatchedIDs.set({"work"});
    const CalendarMatch::Outcome matched =
        store.match(storeAt("2026-03-20T10:02:00Z"), storeAt("2026-03-20T10:58:00Z"));
    EXPECT_EQ(matched.kind, CalendarMatch::Outcome::Kind::attach)
        << "the one chosen meeting covering the recording, not the same one of another calendar";
    ASSERT_TRUE(matched.event);
    EXPECT_EQ(matched.event->seriesID, "a");
    ASSERT_EQ(source.requestedRanges.size(), 1u);
    EXPECT_EQ(source.requestedRanges[0],
              std::pair(storeAt("2026-03-20T09:32:00Z"), storeAt("2026-03-20T11:28:00Z")));

    calendarEnabled.set(false);
    EXPECT_EQ(store.match(storeAt("2026-03-20T10:02:00Z"), storeAt("2026-03-20T10:58:00Z")).kind,
              CalendarMatch::Outcome::Kind::none)
        << "no match while the calendar is switched off";
}

}  // namespace
}  // namespace korvane
