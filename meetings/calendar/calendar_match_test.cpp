#include "meetings/calendar/calendar_match.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace korvane {
namespace {

using Eligibility = CalendarEvent::MeetingEligibility;
using Skip = CalendarEvent::SkipReason;
using RSVP = CalendarPerson::RSVP;
using OutcomeKind = CalendarMatch::Outcome::Kind;

// 10:00 on a working day, the clock of every case below.
const WallTime kMatchTen = WallTime{} + std::chrono::seconds(1'798'000'000);

WallTime matchAt(double minutesAfterTen) {
    return kMatchTen + std::chrono::duration_cast<WallTime::duration>(
                           std::chrono::duration<double>(minutesAfterTen * 60));
}

CalendarPerson theUser(RSVP rsvp = RSVP::accepted) {
    return {.rsvp = rsvp, .isCurrentUser = true};
}
CalendarPerson aGuest(RSVP rsvp = RSVP::accepted) {
    return {.rsvp = rsvp, .name = "Ana"};
}

// A confirmed busy event of the "work" calendar from `from` to `to` minutes after ten, with no
// attendee list and no link.
CalendarEvent matchEvent(double from, double to, std::string title = "Planning") {
    CalendarEvent event;
    event.seriesID = "series-" + title;
    event.title = std::move(title);
    event.start = matchAt(from);
    event.end = matchAt(to);
    event.status = CalendarEvent::Status::confirmed;
    event.calendarID = "work";
    event.calendarTitle = "Work";
    return event;
}

CalendarEvent changedEvent(CalendarEvent event, const std::function<void(CalendarEvent&)>& change) {
    change(event);
    return event;
}

TEST(CalendarEventMeetingEligibility, TheFirstCheckThatAppliesDecides) {
    const auto seconds = [](double length) {
        CalendarEvent event = matchEvent(0, 0);
        event.end = event.start + std::chrono::seconds(static_cast<long>(length));
        return event;
    };
    const std::set<std::string> everyCalendar;
    const std::set<std::string> homeOnly{"home"};
    struct Case {
        const char* name;
        CalendarEvent event;
        std::set<std::string> calendars;
        Eligibility expected;
    };
    const Case cases[] = {
        {"exactly five minutes", seconds(300), everyCalendar, Eligibility::eligible(false)},
        {"a second short of five minutes", seconds(299), everyCalendar,
         Eligibility::skipped(Skip::tooShort)},
        {"exactly four hours", seconds(4 * 3600), everyCalendar, Eligibility::eligible(false)},
        {"four hours and a second", seconds(4 * 3600 + 1), everyCalendar,
         Eligibility::skipped(Skip::tooLong)},
        {"reversed", matchEvent(30, 0), everyCalendar, Eligibility::skipped(Skip::tooShort)},
        {"canceled all-day event is all-day first",
         changedEvent(matchEvent(0, 60),
                      [](CalendarEvent& e) {
                          e.isAllDay = true;
                          e.status = CalendarEvent::Status::canceled;
                      }),
         everyCalendar, Eligibility::skipped(Skip::allDay)},
        {"canceled",
         changedEvent(matchEvent(0, 60),
                      [](CalendarEvent& e) { e.status = CalendarEvent::Status::canceled; }),
         everyCalendar, Eligibility::skipped(Skip::canceled)},
        {"subscription",
         changedEvent(
             matchEvent(0, 60),
             [](CalendarEvent& e) { e.calendarKind = CalendarEvent::CalendarKind::subscription; }),
         everyCalendar, Eligibility::skipped(Skip::subscriptionOrBirthday)},
        {"birthday",
         changedEvent(
             matchEvent(0, 60),
             [](CalendarEvent& e) { e.calendarKind = CalendarEvent::CalendarKind::birthday; }),
         everyCalendar, Eligibility::skipped(Skip::subscriptionOrBirthday)},
        {"declined by the user",
         changedEvent(matchEvent(0, 60),
                      [](CalendarEvent& e) {
                          e.attendees = {{aGuest(), theUser(RSVP::declined)}};
                      }),
         everyCalendar, Eligibility::skipped(Skip::declined)},
        {"organised by the user with no attendee entry for the user",
         changedEvent(matchEvent(0, 60),
                      [](CalendarEvent& e) {
                          e.organizer = CalendarPerson{
                              .rsvp = RSVP::declined, .isCurrentUser = true, .isOrganizer = true};
                          e.attendees = {{aGuest()}};
                      }),
         everyCalendar, Eligibility::eligible(false)},
        {"no attendee list and no link", matchEvent(0, 60), everyCalendar,
         Eligibility::eligible(false)},
        {"only the user and no link",
         changedEvent(matchEvent(0, 60), [](CalendarEvent& e) { e.attendees = {{theUser()}}; }),
         everyCalendar, Eligibility::skipped(Skip::noLinkOrGuests)},
        {"an empty attendee list and no link",
         changedEvent(matchEvent(0, 60),
                      [](CalendarEvent& e) { e.attendees = std::vector<CalendarPerson>{}; }),
         everyCalendar, Eligibility::skipped(Skip::noLinkOrGuests)},
        {"only the user with a link",
         changedEvent(matchEvent(0, 60),
                      [](CalendarEvent& e) {
                          e.attendees = {{theUser()}};
                          e.conferenceURL = "https://meet.example.com/abc";
                      }),
         everyCalendar, Eligibility::eligible(false)},
        {"marked free",
         changedEvent(matchEvent(0, 60),
                      [](CalendarEvent& e) { e.availability = CalendarEvent::Availability::free; }),
         everyCalendar, Eligibility::eligible(true)},
        {"every calendar takes a local one", matchEvent(0, 60), everyCalendar,
         Eligibility::eligible(false)},
        {"a calendar not chosen, however perfect",
         changedEvent(matchEvent(0, 60),
                      [](CalendarEvent& e) {
                          e.attendees = {{aGuest(), theUser()}};
                          e.conferenceURL = "https://meet.example.com/abc";
                      }),
         homeOnly, Eligibility::skipped(Skip::calendarNotChosen)},
        {"a calendar not chosen comes before a birthday",
         changedEvent(
             matchEvent(0, 60),
             [](CalendarEvent& e) { e.calendarKind = CalendarEvent::CalendarKind::birthday; }),
         homeOnly, Eligibility::skipped(Skip::calendarNotChosen)},
        {"the chosen calendar",
         changedEvent(matchEvent(0, 60), [](CalendarEvent& e) { e.calendarID = "home"; }), homeOnly,
         Eligibility::eligible(false)},
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.event.meetingEligibility(test.calendars), test.expected) << test.name;
}

std::vector<std::string> termLabels(const CalendarMatch::Candidate& candidate) {
    std::vector<std::string> labels;
    for (const auto& term : candidate.terms)
        labels.push_back(term.label);
    return labels;
}

TEST(CalendarMatchCandidate, ScoresTheOverlapAndItsTerms) {
    const auto linkedWithGuests = [](CalendarEvent event) {
        event.conferenceURL = "https://meet.example.com/abc";
        event.attendees = {{aGuest(), theUser(RSVP::accepted)}};
        return event;
    };
    struct Case {
        const char* name;
        CalendarEvent event;
        double from, to;  // the recording, minutes after ten
        std::vector<std::string> labels;
        double score;
    };
    const Case cases[] = {
        {"the last forty minutes of an hour",
         matchEvent(20, 60),
         0,
         60,
         {"base"},
         0.6 * 2400 / 3600 + 0.4},
        {"the same, marked free",
         changedEvent(matchEvent(20, 60),
                      [](CalendarEvent& e) { e.availability = CalendarEvent::Availability::free; }),
         0,
         60,
         {"base", "markedFree"},
         0.6 * 2400 / 3600 + 0.4 - 0.25},
        {"five minutes at the start of a two-hour meeting",
         changedEvent(matchEvent(0, 120),
                      [](CalendarEvent& e) { e.attendees = {{aGuest(RSVP::pending)}}; }),
         0,
         5,
         {"base", "startsTogether", "hasGuests"},
         0.6 + 0.4 * 300 / 7200 + 0.2},
        {"every bonus on a full overlap is clamped to one",
         linkedWithGuests(matchEvent(0, 60)),
         0,
         60,
         {"base", "startsTogether", "hasLink", "hasGuests", "accepted"},
         1.0},
        {"starts five minutes apart still start together",
         matchEvent(5, 40),
         0,
         60,
         {"base", "startsTogether"},
         0.6 * 2100 / 3600 + 0.4 + 0.1},
        {"the overlap exactly as large as required",
         matchEvent(48, 120),
         0,
         60,
         {"base"},
         0.6 * 720 / 3600 + 0.4 * 720 / 4320},
        {"a small overlap marked free is clamped to zero",
         changedEvent(matchEvent(48, 120),
                      [](CalendarEvent& e) { e.availability = CalendarEvent::Availability::free; }),
         0,
         60,
         {"base", "markedFree"},
         0.0},
    };
    for (const Case& test : cases) {
        const auto candidate =
            CalendarMatch::candidate(test.event, matchAt(test.from), matchAt(test.to));
        ASSERT_TRUE(candidate) << test.name;
        EXPECT_EQ(termLabels(*candidate), test.labels) << test.name;
        EXPECT_NEAR(candidate->score, test.score, 1e-9) << test.name;
        EXPECT_EQ(candidate->event, test.event) << test.name;
    }
    // The terms keep their own values when the total is clamped.
    const auto full =
        CalendarMatch::candidate(linkedWithGuests(matchEvent(0, 60)), matchAt(0), matchAt(60));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->score, 1.0);
    EXPECT_EQ(full->terms.front(), (CalendarMatch::Term{"base", 1.0}));
    EXPECT_EQ(full->terms.back(), (CalendarMatch::Term{"accepted", 0.05}));
}

TEST(CalendarMatchCandidate, EmptySpansAndSmallOverlapsAreNoCandidates) {
    struct Case {
        const char* name;
        CalendarEvent event;
        double from, to;
    };
    const Case cases[] = {
        {"a recording of zero length", matchEvent(0, 60), 10, 10},
        {"a reversed recording", matchEvent(0, 60), 30, 10},
        {"an event of zero length", matchEvent(10, 10), 0, 60},
        {"an event that ends before it starts", matchEvent(40, 20), 0, 60},
        {"half a minute of two short spans", matchEvent(0, 5), 4.5, 5.5},
        {"half a minute of two hours", matchEvent(59.5, 120), 0, 60},
        {"just under the required fifth", matchEvent(48.05, 120), 0, 60},
        {"spans that do not meet", matchEvent(70, 130), 0, 60},
    };
    for (const Case& test : cases)
        EXPECT_FALSE(CalendarMatch::candidate(test.event, matchAt(test.from), matchAt(test.to)))
            << test.name;
}

TEST(CalendarMatchOutcome, ThresholdsLeadAndOrderDecide) {
    const CalendarEvent lastForty = matchEvent(20, 60, "Last forty");  // 0.8 against 10:00-11:00
    const CalendarEvent linked = changedEvent(matchEvent(20, 60, "Linked"), [](CalendarEvent& e) {
        e.conferenceURL = "https://meet.example.com/abc";  // 0.9
    });
    const CalendarEvent free = changedEvent(lastForty, [](CalendarEvent& e) {
        e.availability = CalendarEvent::Availability::free;  // 0.55
    });
    const CalendarEvent declined =
        changedEvent(matchEvent(0, 60, "Declined"), [](CalendarEvent& e) {
            e.attendees = {{aGuest(), theUser(RSVP::declined)}};
        });
    // Overlaps the recording by 44% of both hours: 0.44.
    const CalendarEvent weak = changedEvent(matchEvent(0, 60, "Weak"), [](CalendarEvent& e) {
        e.start = kMatchTen + std::chrono::seconds(2016);
        e.end = e.start + std::chrono::hours(1);
    });
    const CalendarEvent twin = changedEvent(lastForty, [](CalendarEvent& e) { e.title = "Twin"; });
    const CalendarEvent otherCalendar =
        changedEvent(matchEvent(0, 60, "Home"), [](CalendarEvent& e) { e.calendarID = "home"; });
    struct Case {
        const char* name;
        std::vector<CalendarEvent> events;
        std::set<std::string> calendars;
        CalendarMatch::Outcome expected;
    };
    const Case cases[] = {
        {"nothing", {}, {}, CalendarMatch::Outcome::none()},
        {"the only candidate at 0.8 is attached",
         {lastForty},
         {},
         CalendarMatch::Outcome::attach(lastForty)},
        {"marked free it is only suggested", {free}, {}, CalendarMatch::Outcome::suggest(free)},
        {"0.9 over 0.8 leads by too little",
         {lastForty, linked},
         {},
         CalendarMatch::Outcome::suggest(linked)},
        {"0.44 alone is nothing", {weak}, {}, CalendarMatch::Outcome::none()},
        {"equal scores keep the calendar's order",
         {twin, lastForty},
         {},
         CalendarMatch::Outcome::suggest(twin)},
        {"a declined meeting takes no part",
         {declined, lastForty},
         {},
         CalendarMatch::Outcome::attach(lastForty)},
        {"a calendar not chosen takes no part",
         {otherCalendar, lastForty},
         {"work"},
         CalendarMatch::Outcome::attach(lastForty)},
        {"every calendar chosen lets the better one win",
         {otherCalendar, weak},
         {},
         CalendarMatch::Outcome::attach(otherCalendar)},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(CalendarMatch::outcome(test.events, matchAt(0), matchAt(60), test.calendars),
                  test.expected)
            << test.name;
    }
    EXPECT_EQ(CalendarMatch::outcome({lastForty}, matchAt(0), matchAt(0), {}).kind,
              OutcomeKind::none);
}

}  // namespace
}  // namespace korvane
