#include <gtest/gtest.h>

#include "meetings/calendar/calendar_event.h"

namespace korvane {
namespace {

// The meeting-soon row offers Record only for a meeting somebody else can join.
TEST(MeetingSoonRecordableTest, NeedsAConferenceLinkOrAnotherAttendee) {
    CalendarPerson user;
    user.isCurrentUser = true;
    CalendarPerson guest;
    guest.name = "Ann";

    struct Case {
        const char* name;
        std::optional<std::string> link;
        std::optional<std::vector<CalendarPerson>> attendees;
        bool recordable;
    };
    const Case cases[] = {
        {"a link, no attendees", "https://meet.google.com/abc", std::nullopt, true},
        {"no link, one other attendee", std::nullopt, std::vector{user, guest}, true},
        {"no link, only the user", std::nullopt, std::vector{user}, false},
        {"no link, an empty list", std::nullopt, std::vector<CalendarPerson>{}, false},
        {"no link, no list", std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarEvent event;
        event.conferenceURL = c.link;
        event.attendees = c.attendees;
        EXPECT_EQ(event.isRecordable(), c.recordable);
    }
}

}  // namespace
}  // namespace korvane
