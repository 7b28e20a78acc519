// CalendarAccess over the calendar-source sim: access, the calendar list, fetches and the
// mapping of platform events to CalendarEvent.

#include "meetings/calendar/calendar_access.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/time/iso8601.h"
#include "core/testing/pinned_time_zone.h"
#include "platform/sim/files/calendar_source_sim.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using platform::CalendarAuthorization;
using platform::CalendarSourceEvent;

WallTime accessAt(const char* text) {
    return *parseIso8601(text);
}

class CalendarAccessTest : public ::testing::Test {
protected:
    CalendarAccessTest() { source.setAuthorization(CalendarAuthorization::granted); }
    static CalendarSourceEvent sourceEvent(const char* id, const char* start, const char* end) {
        CalendarSourceEvent event;
        event.externalID = id;
        event.eventID = std::string(id) + "/occ";
        event.itemID = std::string("work/") + id + ".ics";
        event.start = accessAt(start);
        event.end = accessAt(end);
        event.calendar = platform::CalendarSourceCalendar{"work", "Work", "", {}};
        return event;
    }

    platform::CalendarSourceSim source;
    CalendarAccess access{source};

private:
    testing::PinnedTimeZone zone{"Europe/Berlin"};
};

TEST_F(CalendarAccessTest, AuthorizationFollowsThePlatformAndOnlyFullAccessReads) {
    const std::pair<CalendarAuthorization, CalendarAccess::Authorization> cases[] = {
        {CalendarAuthorization::notDetermined, CalendarAccess::Authorization::notDetermined},
        {CalendarAuthorization::granted, CalendarAccess::Authorization::granted},
        {CalendarAuthorization::denied, CalendarAccess::Authorization::denied},
        {CalendarAuthorization::restricted, CalendarAccess::Authorization::restricted},
    };
    source.calendarList = {{"work", "Work", "", {}}};
    source.eventList = {sourceEvent("a", "2026-03-20T10:00:00Z", "2026-03-20T11:00:00Z")};
    for (const auto& [platformState, state] : cases) {
        source.setAuthorization(platformState);
        EXPECT_EQ(access.currentAuthorization(), state);
        const bool reads = state == CalendarAccess::Authorization::granted;
        EXPECT_EQ(access.calendars().size(), reads ? 1u : 0u);
        EXPECT_EQ(access.events(accessAt("2026-03-20T00:00:00Z"), accessAt("2026-03-21T00:00:00Z"))
                      .size(),
                  reads ? 1u : 0u);
    }

    source.setAuthorization(CalendarAuthorization::notDetermined);
    source.answer = CalendarAuthorization::denied;
    std::optional<CalendarAccess::Authorization> answered;
    access.requestAccess([&](CalendarAccess::Authorization a) { answered = a; });
    EXPECT_EQ(answered, CalendarAccess::Authorization::denied);
    EXPECT_EQ(source.accessRequests, 1);
}

TEST_F(CalendarAccessTest, ListsCalendarsBySourceThenTitleWithoutSubscriptionsAndBirthdays) {
    using Kind = platform::CalendarSourceKind;
    source.calendarList = {
        {"z", "Zeta", "acme", Kind::local},        {"b", "Birthdays", "", Kind::birthday},
        {"s", "Holidays", "", Kind::subscription}, {"a", "alpha", "acme", Kind::calDAV},
        {"w", "Work", "", Kind::exchange},         {"o", "Other", "acme", Kind::other},
        {"e", "Be\xcc\x81la", "", Kind::local},    {"f", "B\xc3\xa9la", "", Kind::local},
    };
    std::vector<std::string> ids;
    for (const auto& entry : access.calendars())
        ids.push_back(entry.id);
    // No source first; a decomposed "é" sorts as the composed one (stable among equals); plain
    // text order puts upper case before lower case.
    EXPECT_EQ(ids, (std::vector<std::string>{"e", "f", "w", "o", "z", "a"}));
    EXPECT_EQ(
        access.calendars()[3],
        (CalendarAccess::CalendarEntry{"o", "Other", "acme", CalendarEvent::CalendarKind::other}));
}

TEST_F(CalendarAccessTest, MapsEveryFieldOfAPlatformEvent) {
    using platform::CalendarParticipantStatus;
    CalendarSourceEvent event = sourceEvent("s", "2026-03-20T10:00:00Z", "2026-03-20T11:00:00Z");
    event.title = "Review";
    event.isAllDay = true;
    event.hasRecurrenceRules = true;
    event.status = platform::CalendarSourceStatus::canceled;
    event.availability = platform::CalendarSourceAvailability::free;
    event.url = "https://example.com/agenda";
    event.location = "Room 4, https://example.com/map";
    event.notes = "Join https://acme.zoom.us/j/1 or https://meet.google.com/x";
    event.organizer = platform::CalendarSourceParticipant{
        "Ann", "ann@x", CalendarParticipantStatus::accepted, false, true};
    event.attendees = std::vector<platform::CalendarSourceParticipant>{
        {"Ann", "ann@x", CalendarParticipantStatus::accepted, false, true},
        {std::nullopt, "me@x", CalendarParticipantStatus::pending, true, false},
        {"Bo", "bo@x", CalendarParticipantStatus::delegated, false, false},
        {"Cy", "cy@x", CalendarParticipantStatus::inProcess, false, false},
    };
    const CalendarEvent mapped = CalendarAccess::eventFrom(event);
    using Rsvp = CalendarPerson::RSVP;
    EXPECT_EQ(
        mapped,
        (CalendarEvent{
            .seriesID = "s",
            .occurrenceID = "s/occ",
            .start = event.start,
            .end = event.end,
            .isAllDay = true,
            .status = CalendarEvent::Status::canceled,
            .attendees = std::vector<CalendarPerson>{{Rsvp::accepted, false, "Ann", true},
                                                     {Rsvp::pending, true, std::nullopt, false},
                                                     {Rsvp::unknown, false, "Bo", false},
                                                     {Rsvp::unknown, false, "Cy", false}},
            .title = "Review",
            .isRecurring = true,
            .organizer = CalendarPerson{Rsvp::accepted, false, "Ann", true},
            .conferenceURL = "https://acme.zoom.us/j/1",
            .calendarTitle = "Work",
            .availability = CalendarEvent::Availability::free,
            .calendarID = "work",
            .calendarKind = CalendarEvent::CalendarKind::local,
        }));

    event.url = "https://whereby.com/room";
    EXPECT_EQ(CalendarAccess::eventFrom(event).conferenceURL, "https://whereby.com/room")
        << "the event's own conference link comes before its notes";
    event.url = "zoommtg://zoom.us/join";
    event.location = "zoom.us/j/5";
    EXPECT_EQ(CalendarAccess::eventFrom(event).conferenceURL, "http://zoom.us/j/5");

    event.calendar.reset();
    event.attendees.reset();
    const CalendarEvent withoutCalendar = CalendarAccess::eventFrom(event);
    EXPECT_EQ(withoutCalendar.calendarKind, CalendarEvent::CalendarKind::other);
    EXPECT_EQ(withoutCalendar.calendarID, "");
    EXPECT_EQ(withoutCalendar.attendees, std::nullopt);
}

TEST_F(CalendarAccessTest, AnEventWithoutIdentifiersKeepsItsItemsSeriesIdAtEveryFetch) {
    CalendarSourceEvent event = sourceEvent("x", "2026-03-20T10:00:00Z", "2026-03-20T11:00:00Z");
    event.externalID.reset();
    EXPECT_EQ(CalendarAccess::eventFrom(event).seriesID, "x/occ");
    event.eventID.reset();
    source.eventList = {event};
    const auto first =
        access.events(accessAt("2026-03-20T00:00:00Z"), accessAt("2026-03-21T00:00:00Z"));
    const auto second =
        access.events(accessAt("2026-03-20T00:00:00Z"), accessAt("2026-03-21T00:00:00Z"));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].seriesID, "work/x.ics");
    EXPECT_EQ(first[0].occurrenceID, std::nullopt);
    EXPECT_EQ(first, second);
}

TEST_F(CalendarAccessTest, DayFetchesSortByStartAndLookupsFindOccurrencesWithinAMinute) {
    source.eventList = {
        sourceEvent("late", "2026-03-29T20:00:00Z", "2026-03-29T21:00:00Z"),
        sourceEvent("early", "2026-03-29T06:00:00Z", "2026-03-29T07:00:00Z"),
        sourceEvent("same", "2026-03-29T06:00:00Z", "2026-03-29T06:30:00Z"),
        sourceEvent("before", "2026-03-28T22:30:00Z", "2026-03-28T22:45:00Z"),
        sourceEvent("after", "2026-03-29T22:00:00Z", "2026-03-29T22:30:00Z"),
    };
    // 29 March 2026 in Berlin: 23 hours, from 23:00 UTC the day before to 22:00 UTC.
    const WallTime noon = accessAt("2026-03-29T10:00:00Z");
    EXPECT_EQ(CalendarAccess::startOfLocalDay(noon), accessAt("2026-03-28T23:00:00Z"));
    EXPECT_EQ(CalendarAccess::startOfNextLocalDay(noon), accessAt("2026-03-29T22:00:00Z"));
    std::vector<std::string> ids;
    for (const CalendarEvent& event : access.eventsOn(noon))
        ids.push_back(event.seriesID);
    EXPECT_EQ(ids, (std::vector<std::string>{"early", "same", "late"}));

    const WallTime start = accessAt("2026-03-29T06:00:00Z");
    EXPECT_EQ(access.event("same", start + 59s)->seriesID, "same");
    EXPECT_EQ(access.event("same", start - 59s)->seriesID, "same");
    EXPECT_EQ(access.event("same", start + 60s), std::nullopt) << "exactly a minute away";
    EXPECT_EQ(access.event("unknown", start), std::nullopt);
    EXPECT_TRUE(access.events(start, start).empty());
}

}  // namespace
}  // namespace korvane
