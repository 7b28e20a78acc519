// chooseUpNext over hand-made events: the filter, the live and next choices with their ties,
// the hand-over from a meeting ending soon to one starting soon, the one-day horizon; and the
// identity of an item.

#include "meetings/up_next/up_next_item.h"

#include <gtest/gtest.h>

#include "core/time/iso8601.h"

namespace korvane {
namespace {

WallTime upNextAt(const char* text) {
    return *parseIso8601(text);
}

CalendarEvent upNextEvent(const char* title, const char* start, const char* end) {
    CalendarEvent event;
    event.seriesID = title;
    event.title = title;
    event.start = upNextAt(start);
    event.end = upNextAt(end);
    event.calendarID = "work";
    return event;
}

struct UpNextChoiceCase {
    const char* what;
    std::vector<CalendarEvent> events;
    const char* now;
    std::optional<std::string> title;  // none: no item
    UpNextItem::Relation relation = UpNextItem::Relation::upcoming;
    double seconds = 0;
};

TEST(UpNextChoiceTest, PicksTheLiveOrNextMeeting) {
    const std::vector<UpNextChoiceCase> cases = {
        {"the shorter of two live meetings",
         {upNextEvent("Long", "2026-03-20T10:00:00Z", "2026-03-20T11:00:00Z"),
          upNextEvent("Short", "2026-03-20T10:30:00Z", "2026-03-20T10:45:00Z")},
         "2026-03-20T10:35:00Z",
         "Short",
         UpNextItem::Relation::live,
         600},
        {"a live meeting ending soon gives way to one starting soon",
         {upNextEvent("Now", "2026-03-20T10:00:00Z", "2026-03-20T11:00:00Z"),
          upNextEvent("Next", "2026-03-20T11:10:00Z", "2026-03-20T11:40:00Z")},
         "2026-03-20T10:56:00Z",
         "Next",
         UpNextItem::Relation::upcoming,
         840},
        {"not to one starting later",
         {upNextEvent("Now", "2026-03-20T10:00:00Z", "2026-03-20T11:00:00Z"),
          upNextEvent("Next", "2026-03-20T11:20:00Z", "2026-03-20T11:40:00Z")},
         "2026-03-20T10:56:00Z",
         "Now",
         UpNextItem::Relation::live,
         240},
        {"same start: the one ending first",
         {upNextEvent("Later end", "2026-03-20T12:00:00Z", "2026-03-20T13:00:00Z"),
          upNextEvent("Early end", "2026-03-20T12:00:00Z", "2026-03-20T12:30:00Z")},
         "2026-03-20T11:00:00Z",
         "Early end",
         UpNextItem::Relation::upcoming,
         3600},
        {"same start and end: the title sorting first",
         {upNextEvent("b", "2026-03-20T12:00:00Z", "2026-03-20T12:30:00Z"),
          upNextEvent("a", "2026-03-20T12:00:00Z", "2026-03-20T12:30:00Z")},
         "2026-03-20T11:00:00Z",
         "a",
         UpNextItem::Relation::upcoming,
         3600},
        {"a day ahead exactly still counts",
         {upNextEvent("Tomorrow", "2026-03-21T11:00:00Z", "2026-03-21T12:00:00Z")},
         "2026-03-20T11:00:00Z",
         "Tomorrow",
         UpNextItem::Relation::upcoming,
         86400},
        {"a second past a day does not",
         {upNextEvent("Too far", "2026-03-21T11:00:01Z", "2026-03-21T12:00:00Z")},
         "2026-03-20T11:00:00Z",
         std::nullopt},
        {"nothing", {}, "2026-03-20T11:00:00Z", std::nullopt},
    };
    for (const UpNextChoiceCase& c : cases) {
        const auto item = chooseUpNext(c.events, upNextAt(c.now), {});
        ASSERT_EQ(item.has_value(), c.title.has_value()) << c.what;
        if (!item)
            continue;
        EXPECT_EQ(item->event.title, *c.title) << c.what;
        EXPECT_EQ(item->relation, c.relation) << c.what;
        EXPECT_DOUBLE_EQ(item->seconds, c.seconds) << c.what;
    }
}

TEST(UpNextChoiceTest, LeavesOutEventsThatAreNoMeetingOfTheUser) {
    auto allDay = upNextEvent("All day", "2026-03-20T12:00:00Z", "2026-03-20T13:00:00Z");
    allDay.isAllDay = true;
    auto birthday = upNextEvent("Birthday", "2026-03-20T12:00:00Z", "2026-03-20T13:00:00Z");
    birthday.calendarKind = CalendarEvent::CalendarKind::birthday;
    auto cancelled = upNextEvent("Cancelled", "2026-03-20T12:00:00Z", "2026-03-20T13:00:00Z");
    cancelled.status = CalendarEvent::Status::canceled;
    auto declined = upNextEvent("Declined", "2026-03-20T12:00:00Z", "2026-03-20T13:00:00Z");
    declined.attendees = std::vector<CalendarPerson>{
        CalendarPerson{.rsvp = CalendarPerson::RSVP::declined, .isCurrentUser = true}};
    auto backwards = upNextEvent("Backwards", "2026-03-20T12:00:00Z", "2026-03-20T12:00:00Z");
    auto elsewhere = upNextEvent("Elsewhere", "2026-03-20T12:00:00Z", "2026-03-20T13:00:00Z");
    elsewhere.calendarID = "home";
    const WallTime now = upNextAt("2026-03-20T11:00:00Z");
    for (const CalendarEvent& event : {allDay, birthday, cancelled, declined, backwards})
        EXPECT_FALSE(chooseUpNext({event}, now, {})) << event.title;
    EXPECT_FALSE(chooseUpNext({elsewhere}, now, {"work"}));
    // With no calendar chosen every calendar counts.
    EXPECT_TRUE(chooseUpNext({elsewhere}, now, {}));
}

TEST(UpNextChoiceTest, IdentityIsTheOccurrenceOrTheSeriesAtItsStart) {
    auto event = upNextEvent("Sync", "2001-01-01T00:01:00Z", "2001-01-01T00:30:00Z");
    EXPECT_EQ(upNextIdentity(event), "Sync@60.0");
    event.start += std::chrono::milliseconds(500);
    EXPECT_EQ(upNextIdentity(event), "Sync@60.5");
    event.occurrenceID = "sync-1";
    EXPECT_EQ((UpNextItem{event}.id()), "sync-1");
}

}  // namespace
}  // namespace korvane
