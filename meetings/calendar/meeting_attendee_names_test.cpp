#include "meetings/calendar/meeting_attendee_names.h"

#include <gtest/gtest.h>

#include "meetings/calendar/calendar_event.h"

namespace korvane {
namespace {

using CalendarPersonRSVP = CalendarPerson::RSVP;

CalendarPerson person(std::optional<std::string> name,
                      CalendarPersonRSVP rsvp = CalendarPersonRSVP::accepted,
                      bool isCurrentUser = false) {
    return {.rsvp = rsvp, .isCurrentUser = isCurrentUser, .name = std::move(name)};
}

CalendarPerson organizer(std::string name, CalendarPersonRSVP rsvp) {
    CalendarPerson organizer = person(std::move(name), rsvp);
    organizer.isOrganizer = true;
    return organizer;
}

TEST(MeetingAttendeeNames, CountsTheOthersWhoDidNotDeclineAndNamesThemByRank) {
    using RSVP = CalendarPersonRSVP;
    struct Case {
        const char* name;
        std::vector<CalendarPerson> attendees;
        MeetingAttendeeNames expected;
    };
    const Case cases[] = {
        {"the user, a decline and the unnamed",
         {person(" Zoe\n"), person("Me", RSVP::accepted, true), person("Bob", RSVP::declined),
          person("Anna", RSVP::tentative), person(std::nullopt, RSVP::pending),
          person("  ", RSVP::unknown)},
         {.names = {"Zoe", "Anna"}, .hasUnnamed = true, .count = 4}},
        {"accepted, then tentative, then the rest, each in order",
         {person("Tia", RSVP::tentative), person("Ada", RSVP::accepted),
          person("Pim", RSVP::pending), person("Ben", RSVP::accepted),
          person("Una", RSVP::unknown)},
         {.names = {"Ada", "Ben", "Tia", "Pim", "Una"}, .hasUnnamed = false, .count = 5}},
        {"the organizer first, whatever the replies",
         {person("Ada", RSVP::accepted), organizer("Olga", RSVP::pending),
          person("Ben", RSVP::accepted), organizer("Otto", RSVP::tentative)},
         {.names = {"Olga", "Otto", "Ada", "Ben"}, .hasUnnamed = false, .count = 4}},
        {"an organizer who declined is left out",
         {organizer("Olga", RSVP::declined), person("Ada", RSVP::tentative)},
         {.names = {"Ada"}, .hasUnnamed = false, .count = 1}},
        {"the same name twice stays twice",
         {person("Ada"), person(" Ada")},
         {.names = {"Ada", "Ada"}, .hasUnnamed = false, .count = 2}},
        {"nobody left", {person("Me", RSVP::accepted, true), person("Bob", RSVP::declined)}, {}},
        {"no attendees", {}, {}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(meetingAttendeeNames(test.attendees), test.expected) << test.name;
}

}  // namespace
}  // namespace korvane
