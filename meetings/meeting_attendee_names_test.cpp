#include "meetings/meeting_attendee_names.h"

#include <gtest/gtest.h>

#include "meetings/calendar_event.h"

namespace korvane {
namespace {

using CalendarPersonRSVP = CalendarPerson::RSVP;

CalendarPerson person(std::optional<std::string> name,
                      CalendarPersonRSVP rsvp = CalendarPersonRSVP::accepted,
                      bool isCurrentUser = false) {
    return {.rsvp = rsvp, .isCurrentUser = isCurrentUser, .name = std::move(name)};
}

TEST(MeetingAttendeeNames, KeepsTheOthersWhoDidNotDeclineSortedAndTrimmed) {
    const std::vector<CalendarPerson> attendees{
        person(" Zoe\n"),
        person("Me", CalendarPersonRSVP::accepted, true),
        person("Bob", CalendarPersonRSVP::declined),
        person("Anna", CalendarPersonRSVP::tentative),
        person(std::nullopt, CalendarPersonRSVP::pending),
        person("  ", CalendarPersonRSVP::unknown),
    };
    EXPECT_EQ(meetingAttendeeNames(attendees),
              (MeetingAttendeeNames{.names = {"Anna", "Zoe"}, .someUnnamed = true, .count = 4}));
}

TEST(MeetingAttendeeNames, NobodyLeftGivesNothing) {
    EXPECT_EQ(meetingAttendeeNames({person("Me", CalendarPersonRSVP::accepted, true),
                                    person("Bob", CalendarPersonRSVP::declined)}),
              MeetingAttendeeNames{});
    EXPECT_EQ(meetingAttendeeNames({}), MeetingAttendeeNames{});
}

}  // namespace
}  // namespace korvane
