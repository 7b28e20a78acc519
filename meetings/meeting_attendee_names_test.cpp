#include "meetings/meeting_attendee_names.h"

#include <gtest/gtest.h>

#include "meetings/calendar_event.h"

namespace korvane {
namespace {

using RSVP = CalendarPerson::RSVP;

CalendarPerson person(std::optional<std::string> name, RSVP rsvp = RSVP::accepted,
                      bool isCurrentUser = false) {
    return {.rsvp = rsvp, .isCurrentUser = isCurrentUser, .name = std::move(name)};
}

TEST(MeetingAttendeeNames, KeepsTheOthersWhoDidNotDeclineSortedAndTrimmed) {
    const std::vector<CalendarPerson> attendees{
        person(" Zoe\n"),
        person("Me", RSVP::accepted, true),
        person("Bob", RSVP::declined),
        person("Anna", RSVP::tentative),
        person(std::nullopt, RSVP::pending),
        person("  ", RSVP::unknown),
    };
    EXPECT_EQ(meetingAttendeeNames(attendees),
              (MeetingAttendeeNames{.names = {"Anna", "Zoe"}, .someUnnamed = true, .count = 4}));
}

TEST(MeetingAttendeeNames, NobodyLeftGivesNothing) {
    EXPECT_EQ(
        meetingAttendeeNames({person("Me", RSVP::accepted, true), person("Bob", RSVP::declined)}),
        MeetingAttendeeNames{});
    EXPECT_EQ(meetingAttendeeNames({}), MeetingAttendeeNames{});
}

}  // namespace
}  // namespace korvane
