#include "island/meetings/prompt/soonest_meeting.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

const WallTime kNow = ManualScheduler::defaultStart();

CalendarEvent meeting(std::string id, double startsIn, double lasts = 1800) {
    CalendarEvent event;
    event.seriesID = std::move(id);
    event.start = kNow + seconds(startsIn);
    event.end = event.start + seconds(lasts);
    event.status = CalendarEvent::Status::confirmed;
    return event;
}

std::optional<std::string> chosen(const std::vector<CalendarEvent>& events,
                                  const std::set<std::string>& dismissed = {}) {
    const auto event = soonestMeeting(events, kNow, dismissed);
    if (!event)
        return std::nullopt;
    return event->seriesID;
}

TEST(SoonestMeetingTest, ChoosesWithinTheWindowBoundsIncluded) {
    EXPECT_EQ(chosen({meeting("late", 301), meeting("edge", 300)}), "edge");
    EXPECT_EQ(chosen({meeting("late", 301)}), std::nullopt);
    EXPECT_EQ(chosen({meeting("began", -120)}), "began");
    EXPECT_EQ(chosen({meeting("tooEarly", -121)}), std::nullopt);
    EXPECT_EQ(chosen({meeting("ended", -120, 120)}), std::nullopt);  // ends exactly now
    EXPECT_EQ(chosen({meeting("second", 60), meeting("first", 60), meeting("sooner", 30)}),
              "sooner");
    EXPECT_EQ(chosen({meeting("first", 60), meeting("second", 60)}), "first");
    EXPECT_EQ(chosen({}), std::nullopt);
}

TEST(SoonestMeetingTest, SkipsAllDayCanceledDeclinedAndDismissedMeetings) {
    CalendarEvent allDay = meeting("allDay", 10);
    allDay.isAllDay = true;
    CalendarEvent canceled = meeting("canceled", 10);
    canceled.status = CalendarEvent::Status::canceled;
    CalendarEvent declined = meeting("declined", 10);
    declined.attendees = {{CalendarPerson::RSVP::accepted, false},
                          {CalendarPerson::RSVP::declined, true}};
    EXPECT_EQ(chosen({allDay, canceled, declined, meeting("kept", 200)}), "kept");

    CalendarEvent tentative = meeting("tentative", 10);
    tentative.attendees = {{CalendarPerson::RSVP::tentative, true},
                           {CalendarPerson::RSVP::declined, true}};  // the first one decides
    EXPECT_EQ(chosen({tentative}), "tentative");
    CalendarEvent othersDeclined = meeting("othersDeclined", 10);
    othersDeclined.attendees = {{CalendarPerson::RSVP::declined, false}};
    EXPECT_EQ(chosen({othersDeclined}), "othersDeclined");

    const CalendarEvent dismissed = meeting("dismissed", 10);
    EXPECT_EQ(chosen({dismissed, meeting("next", 100)}, {meetingKey(dismissed)}), "next");
}

TEST(SoonestMeetingTest, MeetingKeyWritesTheStartInShortestPlainDecimal) {
    using std::chrono::sys_days;
    const WallTime reference = sys_days{std::chrono::year{2001} / 1 / 1};
    struct Case {
        std::optional<std::string> occurrenceID;
        WallTime start;
        const char* expected;
    };
    const Case cases[] = {
        {std::nullopt, reference, "series@0.0"},
        {"occ-1", reference + std::chrono::seconds(788'918'400), "occ-1@788918400.0"},
        {std::nullopt, reference + std::chrono::milliseconds(788'918'400'250),
         "series@788918400.25"},
        {std::nullopt, reference - std::chrono::seconds(1800), "series@-1800.0"},
        // Far from the reference date: still plain digits, never an exponent.
        {std::nullopt, reference + std::chrono::hours(24 * 365 * 200), "series@6307200000.0"},
        {std::nullopt, reference + std::chrono::microseconds(1), "series@0.000001"},
    };
    for (const Case& item : cases) {
        CalendarEvent event = meeting("series", 0);
        event.occurrenceID = item.occurrenceID;
        event.start = item.start;
        EXPECT_EQ(meetingKey(event), item.expected);
    }
}

}  // namespace
}  // namespace korvane
