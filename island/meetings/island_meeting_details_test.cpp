#include "island/meetings/island_meeting_details.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assistant/sessions/assistant_session_record.h"
#include "meetings/calendar/calendar_event.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Plan = IslandMeetingAgenda::Plan;
using RSVP = CalendarPerson::RSVP;

constexpr const char* kLocale = "en_US";
constexpr const char* kZone = "America/New_York";
// 2026-03-09 14:00 UTC, 10:00 in New York (summer time began the day before).
const WallTime kStart = WallTime(std::chrono::seconds(1773064800));

CalendarPerson person(std::optional<std::string> name, RSVP rsvp = RSVP::accepted,
                      bool organizer = false, bool user = false) {
    return CalendarPerson{
        .rsvp = rsvp, .isCurrentUser = user, .name = std::move(name), .isOrganizer = organizer};
}

CalendarEvent event(std::optional<std::string> link = std::nullopt,
                    std::optional<std::vector<CalendarPerson>> attendees = std::nullopt) {
    return CalendarEvent{.seriesID = "series",
                         .occurrenceID = "occurrence",
                         .start = kStart,
                         .end = kStart + 30min,
                         .isAllDay = false,
                         .status = CalendarEvent::Status::confirmed,
                         .attendees = std::move(attendees),
                         .title = "Design review",
                         .isRecurring = false,
                         .organizer = std::nullopt,
                         .conferenceURL = std::move(link),
                         .calendarTitle = "Work"};
}

IslandMeetingRow coming(CalendarEvent meeting, std::string title = "Design review") {
    return {"event:occurrence", meeting,     std::move(title),
            meeting.start,      meeting.end, IslandMeetingRow::Upcoming{}};
}

TEST(IslandMeetingDetailsTest, AComingMeetingMayBeRecordedFromFifteenMinutesBeforeItsStart) {
    struct Case {
        const char* name;
        Duration before;
        std::optional<std::string> link;
        bool canRecord;
        bool join;
        bool record;
    };
    const Case cases[] = {
        {"900 s before, no link", 900s, std::nullopt, true, false, true},
        {"901 s before, no link: no buttons", 901s, std::nullopt, true, false, false},
        {"901 s before, a link", 901s, "https://meet.example/abc", true, true, false},
        {"due, but a capture runs", 60s, "https://meet.example/abc", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto detail = islandMeetingComingDetail(coming(event(c.link)), kStart - c.before,
                                                      Plan::nothing, c.canRecord, kLocale, kZone);
        EXPECT_EQ(detail.showsJoin, c.join);
        EXPECT_EQ(detail.showsRecord, c.record);
        EXPECT_EQ(detail.header.symbol, c.link ? "video.fill" : "calendar");
    }
}

TEST(IslandMeetingDetailsTest, TheHeaderCountsDownToTheStartThenSaysItStarted) {
    const IslandMeetingRow row = coming(event());
    EXPECT_EQ(
        islandMeetingComingDetail(row, kStart - 30s, Plan::ask, true, kLocale, kZone).header.detail,
        "10:00\u202fAM – 10:30\u202fAM · in 1 min");
    EXPECT_EQ(islandMeetingComingDetail(row, kStart, Plan::ask, true, kLocale, kZone).header.detail,
              "10:00\u202fAM – 10:30\u202fAM · started");
}

TEST(IslandMeetingDetailsTest, TheLineUnderAComingMeetingStatesItsPlan) {
    const IslandMeetingRow row = coming(event());
    const std::map<Plan, std::string> plans = {
        {Plan::ask, "Korvane will ask whether to record it when it starts."},
        {Plan::record, "Korvane will record it when it starts."},
        {Plan::nothing, ""},
    };
    for (const auto& [plan, text] : plans)
        EXPECT_EQ(islandMeetingComingDetail(row, kStart - 1h, plan, true, kLocale, kZone).plan,
                  text);
}

TEST(IslandMeetingDetailsTest, ARecordingWithoutAMeetingShowsItsOwnSpanAndNothingToDo) {
    const IslandMeetingRow row{"recording",    IslandMeetingRow::Unscheduled{}, "", kStart,
                               kStart + 20min, IslandMeetingRow::Upcoming{}};
    const auto detail =
        islandMeetingComingDetail(row, kStart - 60s, Plan::ask, true, kLocale, kZone);
    EXPECT_EQ(detail.header, (IslandMeetingDetailHeader{"calendar", "Untitled meeting",
                                                        "10:00\u202fAM – 10:20\u202fAM"}));
    EXPECT_FALSE(detail.showsJoin);
    EXPECT_FALSE(detail.showsRecord);
    EXPECT_EQ(detail.attendees, "");
    EXPECT_EQ(detail.plan, "");
}

TEST(IslandMeetingDetailsTest, TitlesShowAsTheCalendarHasThemAndAMissingOneIsNamed) {
    EXPECT_EQ(islandMeetingComingDetail(coming(event(), ""), kStart, Plan::ask, true, kLocale)
                  .header.title,
              "Untitled meeting");
    EXPECT_EQ(islandMeetingComingDetail(coming(event(), "   "), kStart, Plan::ask, true, kLocale)
                  .header.title,
              "   ");
}

TEST(IslandMeetingDetailsTest, AttendeesAreTheInvitedOthersOrganizersFirst) {
    struct Case {
        const char* name;
        std::optional<std::vector<CalendarPerson>> people;
        std::string expected;
    };
    const Case cases[] = {
        {"no list", std::nullopt, ""},
        {"only the user and unnamed people",
         std::vector{person("Me", RSVP::accepted, false, true), person(std::nullopt), person("")},
         ""},
        {"declined and unnamed left out",
         std::vector{person("Ann"), person("Bob", RSVP::declined), person(std::nullopt),
                     person("Cleo", RSVP::tentative)},
         "Ann, Cleo"},
        {"an organizer listed last comes first; two keep their order",
         std::vector{person("Ann"), person("Oz", RSVP::accepted, true), person("Bob"),
                     person("Pia", RSVP::pending, true)},
         "Oz, Pia, Ann, Bob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(islandMeetingAttendeeLine(event(std::nullopt, c.people), kLocale), c.expected);
    }
}

TEST(IslandMeetingDetailsTest, AMissedMeetingOffersUpToFourRecordingsThatStillExist) {
    const CalendarEvent meeting = event();
    std::map<Uuid, AssistantSessionRecord> saved;
    std::vector<Uuid> attachable;
    for (int i = 0; i < 6; ++i) {
        AssistantSessionRecord record{.id = Uuid::random(),
                                      .startedAt = kStart + std::chrono::minutes(i),
                                      .endedAt = kStart + std::chrono::minutes(i) + 90s};
        record.title = "Recording " + std::to_string(i);
        saved[record.id] = record;
        attachable.push_back(record.id);
    }
    const IslandMeetingSessionLookup record = [&](const Uuid& id) -> const AssistantSessionRecord* {
        const auto found = saved.find(id);
        return found == saved.end() ? nullptr : &found->second;
    };
    const IslandMeetingRow row{"event:occurrence", meeting,
                               "Design review",    meeting.start,
                               meeting.end,        IslandMeetingRow::Missed{attachable}};

    // The second one is gone: the first four that are left show.
    saved.erase(attachable[1]);
    const auto detail = islandMeetingMissedDetail(row, attachable, record, kLocale, kZone);
    EXPECT_EQ(detail.header,
              (IslandMeetingDetailHeader{"exclamationmark", "Design review",
                                         "10:00\u202fAM – 10:30\u202fAM · Not recorded"}));
    EXPECT_EQ(detail.message, "A recording from that time isn't linked to it.");
    ASSERT_EQ(detail.recordings.size(), 4u);
    EXPECT_EQ(detail.recordings[0].session, attachable[0]);
    EXPECT_EQ(detail.recordings[1].session, attachable[2]);
    EXPECT_EQ(detail.recordings[0].title, "Recording 0");
    EXPECT_EQ(detail.recordings[0].detail, "10:00\u202fAM · 2 min");

    saved.clear();
    const auto vanished = islandMeetingMissedDetail(row, attachable, record, kLocale, kZone);
    EXPECT_EQ(vanished.message, "Nothing was recorded.");
    EXPECT_TRUE(vanished.recordings.empty());
}

}  // namespace
}  // namespace korvane
