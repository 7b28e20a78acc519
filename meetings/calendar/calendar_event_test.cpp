#include "meetings/calendar/calendar_event.h"

#include <gtest/gtest.h>

#include <chrono>

#include "meetings/calendar/calendar_event_snapshot.h"
#include "meetings/calendar/calendar_event_text.h"

namespace korvane {
namespace {

using Rsvp = CalendarPerson::RSVP;
using namespace std::chrono_literals;

// 2001-01-01 00:00:00 UTC.
const WallTime kReferenceDate = WallTime(std::chrono::seconds(978'307'200));

CalendarEvent calendarEventAt(WallTime start) {
    CalendarEvent event;
    event.seriesID = "series";
    event.start = start;
    event.end = start + 30min;
    return event;
}

TEST(CalendarEventTest, IdentityIsTheIdentifierAndTheStartInShortestSeconds) {
    struct Case {
        std::optional<std::string> occurrenceID;
        std::chrono::nanoseconds sinceReference;
        const char* identity;
    };
    const Case cases[] = {
        {std::nullopt, 0s, "series@0.0"},
        {"occ-1", 0s, "occ-1@0.0"},
        {std::nullopt, 789'000'000s, "series@789000000.0"},
        {std::nullopt, 789'000'000s + 500ms, "series@789000000.5"},
        {std::nullopt, 100ms, "series@0.1"},
        {std::nullopt, -3600s, "series@-3600.0"},
        {std::nullopt, -1500ms, "series@-1.5"},
    };
    for (const Case& c : cases) {
        CalendarEvent event = calendarEventAt(kReferenceDate + c.sinceReference);
        event.occurrenceID = c.occurrenceID;
        EXPECT_EQ(calendarEventID(event), c.identity);
    }
}

TEST(CalendarEventTest, EqualityLooksAtEveryFieldAndNotAtIdentity) {
    const CalendarEvent base = [] {
        CalendarEvent event = calendarEventAt(kReferenceDate);
        event.attendees = std::vector<CalendarPerson>{{Rsvp::accepted, false, "Ann", false},
                                                      {Rsvp::pending, true, "Bo", false}};
        return event;
    }();
    CalendarEvent otherCalendarTitle = base;
    otherCalendarTitle.calendarTitle = "Home";
    EXPECT_NE(otherCalendarTitle, base);
    EXPECT_EQ(calendarEventID(otherCalendarTitle), calendarEventID(base));

    CalendarEvent reordered = base;
    std::swap((*reordered.attendees)[0], (*reordered.attendees)[1]);
    EXPECT_NE(reordered, base);

    CalendarEvent noList = base, emptyList = base;
    noList.attendees.reset();
    emptyList.attendees.emplace();
    EXPECT_NE(noList, emptyList);

    for (auto change :
         {+[](CalendarEvent& e) { e.availability = CalendarEvent::Availability::free; },
          +[](CalendarEvent& e) { e.calendarID = "work"; },
          +[](CalendarEvent& e) { e.calendarKind = CalendarEvent::CalendarKind::other; },
          +[](CalendarEvent& e) { e.end += 1ns; }}) {
        CalendarEvent changed = base;
        change(changed);
        EXPECT_NE(changed, base);
    }
}

TEST(CalendarEventTest, OtherAttendeesAndTheUsersReply) {
    CalendarEvent event = calendarEventAt(kReferenceDate);
    EXPECT_EQ(event.otherAttendees(), std::nullopt);
    EXPECT_EQ(event.currentUserRSVP(), Rsvp::unknown);

    event.organizer = CalendarPerson{Rsvp::accepted, true, "Me", true};
    event.attendees = std::vector<CalendarPerson>{{Rsvp::accepted, false, "Ann", false}};
    EXPECT_EQ(event.currentUserRSVP(), Rsvp::unknown) << "the organiser field is not looked at";

    event.attendees = std::vector<CalendarPerson>{{Rsvp::declined, true, "Me", false}};
    EXPECT_EQ(event.otherAttendees(), std::vector<CalendarPerson>{});
    EXPECT_EQ(event.currentUserRSVP(), Rsvp::declined);

    event.attendees = std::vector<CalendarPerson>{{Rsvp::accepted, false, "Ann", false},
                                                  {Rsvp::tentative, true, "Me", false},
                                                  {Rsvp::declined, true, "Me too", false},
                                                  {Rsvp::pending, false, std::nullopt, false}};
    EXPECT_EQ(event.currentUserRSVP(), Rsvp::tentative) << "the first one marked as the user";
    EXPECT_EQ(event.otherAttendees(),
              (std::vector<CalendarPerson>{{Rsvp::accepted, false, "Ann", false},
                                           {Rsvp::pending, false, std::nullopt, false}}));
}

TEST(CalendarBindingTest, ReplacementFollowsStrengthAndAManualChoiceAlwaysWins) {
    using B = CalendarBinding;
    // attached, replacement, allowed
    const std::tuple<B, B, bool> cases[] = {
        {B::started, B::started, false}, {B::started, B::matched, false},
        {B::started, B::manual, true},   {B::matched, B::started, true},
        {B::matched, B::matched, false}, {B::matched, B::manual, true},
        {B::manual, B::started, false},  {B::manual, B::matched, false},
        {B::manual, B::manual, true},
    };
    for (const auto& [attached, replacement, allowed] : cases)
        EXPECT_EQ(calendarBindingCanBeReplaced(attached, replacement), allowed)
            << rawValueIn(kCalendarBindingTexts, replacement) << " over "
            << rawValueIn(kCalendarBindingTexts, attached);
}

TEST(CalendarEventSnapshotTest, ASnapshotCopiesTheEventAndKeepsNoCalendarState) {
    CalendarEvent event = calendarEventAt(kReferenceDate + 100h);
    event.occurrenceID = "occ";
    event.title = "Review";
    event.isRecurring = true;
    event.isAllDay = true;
    event.organizer = CalendarPerson{Rsvp::accepted, false, "Ann", true};
    event.conferenceURL = "https://meet.example.com/x";
    event.calendarTitle = "Work";
    const WallTime now = kReferenceDate + 101h;
    const CalendarEventSnapshot snapshot =
        CalendarEventSnapshot::of(event, CalendarBinding::matched, now);
    EXPECT_EQ(snapshot, (CalendarEventSnapshot{.seriesID = "series",
                                               .occurrenceID = "occ",
                                               .occurrenceStart = event.start,
                                               .title = "Review",
                                               .start = event.start,
                                               .end = event.end,
                                               .isRecurring = true,
                                               .organizer = event.organizer,
                                               .attendees = {},
                                               .conferenceURL = event.conferenceURL,
                                               .calendarTitle = "Work",
                                               .binding = CalendarBinding::matched,
                                               .capturedAt = now}));
}

TEST(CalendarEventTextTest, EveryCaseReadsBackFromItsNameAndNothingElseDoes) {
    auto roundTrips = [](const auto& table) {
        for (const auto& entry : table)
            EXPECT_EQ(caseForRawValue(table, entry.raw), entry.value) << entry.raw;
    };
    roundTrips(kCalendarRsvpTexts);
    roundTrips(kCalendarStatusTexts);
    roundTrips(kCalendarAvailabilityTexts);
    roundTrips(kCalendarKindTexts);
    roundTrips(kCalendarBindingTexts);
    EXPECT_EQ(caseForRawValue(kCalendarKindTexts, "caldav"), std::nullopt);
    EXPECT_EQ(caseForRawValue(kCalendarAvailabilityTexts, "Busy"), std::nullopt);
    EXPECT_EQ(caseForRawValue(kCalendarStatusTexts, ""), std::nullopt);
}

}  // namespace
}  // namespace korvane
