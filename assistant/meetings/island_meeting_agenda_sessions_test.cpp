// The Meetings page's rows over real files: a temporary vdir folder with a
// daily series, a missed and a coming meeting, read through the platform's vdir
// adapter and the calendar store, beside a session store that opens its archive
// in a temporary folder. Local time is New York's; the day is 1 June 2026 and
// it is 14:00 there.

#include "assistant/meetings/island_meeting_agenda_sessions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "assistant/testing/session_store_fixture.h"
#include "core/testing/pinned_time_zone.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/page/island_meeting_plan.h"
#include "platform/linux/files/calendars/calendar_source_vdir.h"
#include "settings/app_settings_targets.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using FilesRow = IslandMeetingRow;

// 1 June 2026 at that local time in New York (EDT, UTC-4).
WallTime filesLocalAt(const char* clock) {
    return *parseIso8601(std::string("2026-06-01T") + clock + "-04:00");
}

std::string agendaEvent(const char* uid, const char* summary, const char* start, const char* end,
                        const char* extra = "") {
    return fmt::format(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Korvane "
        "tests//EN\r\nBEGIN:VEVENT\r\n"
        "UID:{}\r\nSUMMARY:{}\r\nDTSTART;TZID=America/New_York:{}\r\n"
        "DTEND;TZID=America/New_York:{}\r\n{}URL:https://meet.example.org/{}\r\n"
        "END:VEVENT\r\nEND:VCALENDAR\r\n",
        uid, summary, start, end, extra, uid);
}

class MeetingAgendaRowsOverFilesTest : public testing::SessionStoreFixture {
protected:
    MeetingAgendaRowsOverFilesTest() {
        mainQueue.advanceBy(filesLocalAt("14:00:00") - mainQueue.now());
        writeCalendar("daily.ics", agendaEvent("daily@example.org", "Stand-up", "20260525T093000",
                                               "20260525T094500", "RRULE:FREQ=DAILY\r\n"));
        writeCalendar("review.ics", agendaEvent("review@example.org", "Design review",
                                                "20260601T110000", "20260601T120000"));
        writeCalendar("planning.ics", agendaEvent("planning@example.org", "Planning",
                                                  "20260601T160000", "20260601T170000"));
        settings.calendarEnabled.set(true);
        settings.calendarNudgeMode.set(CalendarNudgeMode::automatic);
        source.requestAccess([](platform::CalendarAuthorization) {});
        calendar.refreshAuthorization();
        // The folder is read on the reader's own thread, and a busy machine can take longer than
        // the store waits for a first answer: wait for the three meetings before a test starts.
        for (int i = 0; i < 500 && calendar.meetingsOn(mainQueue.now()).size() < 3; ++i) {
            std::this_thread::sleep_for(10ms);
            mainQueue.runPending();
        }
    }

    void writeCalendar(const char* name, const std::string& text) {
        const auto file = temp.path() / "calendars" / "work" / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    AssistantSessionRecord meetingSession(WallTime start, WallTime end, std::string title,
                                          const CalendarEvent* filedUnder = nullptr) {
        AssistantSessionRecord made{.id = Uuid::random(), .startedAt = start, .endedAt = end};
        made.mode = AssistantMode::meetingNotes;
        made.title = std::move(title);
        made.lines.push_back({AssistantSessionLine::Kind::them, "Hello", end, std::nullopt});
        if (filedUnder)
            made.calendarEvent =
                CalendarEventSnapshot::of(*filedUnder, CalendarBinding::started, start);
        return made;
    }

    std::vector<FilesRow> rowsNow() {
        const WallTime now = mainQueue.now();
        return meetingAgendaRows(now, calendar.meetingsOn(now), sessions->sessions.get(),
                                 std::nullopt, now, dayCalendar);
    }

    korvane::testing::PinnedTimeZone zone{"America/New_York"};
    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    platform::VdirCalendarSource source{
        mainQueue,
        {.root = temp.path() / "calendars",
         .consentFile = temp.path() / "consent" / "calendar-access",
         .ownAddressesFile = temp.path() / "consent" / "calendar-addresses"}};
    CalendarStore calendar{source, {settings.calendarEnabled, settings.calendarWatchedIDs}};
    MeetingDayCalendar dayCalendar{"America/New_York"};
    std::unique_ptr<AssistantSessionStore> sessions;
};

TEST_F(MeetingAgendaRowsOverFilesTest, ListsTheDaysMeetingsBesideTheirRecordingsWithPlans) {
    const std::vector<CalendarEvent> meetings = calendar.meetingsOn(mainQueue.now());
    ASSERT_EQ(meetings.size(), 3u);
    const CalendarEvent& standUp = meetings[0];
    const CalendarEvent& review = meetings[1];
    const CalendarEvent& planning = meetings[2];
    ASSERT_EQ(standUp.title, "Stand-up");
    ASSERT_EQ(standUp.start, filesLocalAt("09:30:00"));
    const CalendarEvent yesterdaysStandUp = [&] {
        auto yesterday = calendar.meetingsOn(mainQueue.now() - 24h);
        EXPECT_EQ(yesterday.size(), 1u);
        return yesterday.at(0);
    }();

    const auto todaysStandUp = meetingSession(filesLocalAt("09:31:00"), filesLocalAt("09:46:00"),
                                              "Stand-up notes", &standUp);
    const auto earlierStandUp =
        meetingSession(filesLocalAt("09:30:00") - 24h, filesLocalAt("09:45:00") - 24h, "Yesterday",
                       &yesterdaysStandUp);
    const auto nearReview =
        meetingSession(filesLocalAt("10:40:00"), filesLocalAt("10:50:00"), "Prep");
    const auto afterLunch =
        meetingSession(filesLocalAt("13:00:00"), filesLocalAt("13:20:00"), "Chat with Bo");
    AssistantSessionRecord chat =
        meetingSession(filesLocalAt("12:30:00"), filesLocalAt("12:40:00"), "A chat");
    chat.mode = AssistantMode::chat;
    writeArchive({afterLunch, chat, nearReview, todaysStandUp, earlierStandUp});
    sessions = open();
    settle();
    ASSERT_EQ(sessions->sessions.get().size(), 5u);

    const auto rows = rowsNow();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].id, "event:" + calendarEventID(standUp));
    EXPECT_EQ(rows[0].status, FilesRow::Status{FilesRow::Recorded{{todaysStandUp.id}}})
        << "yesterday's stand-up session stays with yesterday's occurrence";
    EXPECT_EQ(rows[1].id, "session:" + nearReview.id.toString());
    EXPECT_EQ(rows[1].title, "Prep");
    EXPECT_EQ(rows[1].end, filesLocalAt("10:50:00")) << "its start plus its duration";
    EXPECT_EQ(rows[2].title, "Design review");
    EXPECT_EQ(rows[2].status, FilesRow::Status{FilesRow::Missed{{nearReview.id}}});
    EXPECT_EQ(rows[3].title, "Chat with Bo");
    EXPECT_EQ(rows[4].title, "Planning");
    EXPECT_EQ(rows[4].status, FilesRow::Status{FilesRow::Upcoming{}});
    EXPECT_EQ(IslandMeetingAgenda::defaultRowID(rows), rows[4].id);

    EXPECT_EQ(islandMeetingPlan(planning, settings), IslandMeetingAgenda::Plan::record);
    updateSeriesPreference(settings, CalendarSeriesPreference{.mode = CalendarNudgeMode::ask},
                           standUp.seriesID);
    EXPECT_EQ(islandMeetingPlan(standUp, settings), IslandMeetingAgenda::Plan::ask);
    EXPECT_EQ(islandMeetingPlan(planning, settings), IslandMeetingAgenda::Plan::record);
    EXPECT_EQ(review.title, "Design review");
}

TEST_F(MeetingAgendaRowsOverFilesTest, AMeetingMovedOnDiskShowsOnceTheStoreRaisesItsGeneration) {
    sessions = open();
    settle();
    auto rows = rowsNow();
    ASSERT_EQ(rows.size(), 3u);
    const std::string before = rows[2].id;
    const std::uint64_t generation = calendar.generation.get();

    writeCalendar("planning.ics", agendaEvent("planning@example.org", "Planning (moved)",
                                              "20260601T163000", "20260601T170000"));
    // The kernel's events reach the main queue from the watch's thread; the burst
    // then goes quiet for 300 ms.
    for (int i = 0; i < 200 && calendar.generation.get() == generation; ++i) {
        std::this_thread::sleep_for(10ms);
        mainQueue.runPending();
        if (mainQueue.pendingTimerCount() > 0)
            mainQueue.advanceBy(300ms);
    }
    ASSERT_GT(calendar.generation.get(), generation);

    rows = rowsNow();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].title, "Planning (moved)");
    EXPECT_EQ(rows[2].start, filesLocalAt("16:30:00"));
    EXPECT_NE(rows[2].id, before) << "a meeting moved to another start gets a new id";
}

// A saved session shows on the day of the meeting it is filed under, which may not be the day it
// was recorded; an unfiled one on the day it started.
TEST(MeetingSessionDateTest, TheFiledMeetingsStartElseTheSessionsOwn) {
    AssistantSessionRecord filed{.id = Uuid::random(), .startedAt = filesLocalAt("09:00:00")};
    filed.calendarEvent = CalendarEventSnapshot{.seriesID = "review",
                                                .occurrenceStart = filesLocalAt("09:00:00") - 24h};
    const AssistantSessionRecord unfiled{.id = Uuid::random(),
                                         .startedAt = filesLocalAt("11:30:00")};
    const std::vector<AssistantSessionRecord> records{filed, unfiled};
    EXPECT_EQ(meetingSessionDate(records, filed.id), filesLocalAt("09:00:00") - 24h);
    EXPECT_EQ(meetingSessionDate(records, unfiled.id), filesLocalAt("11:30:00"));
    EXPECT_EQ(meetingSessionDate(records, Uuid::random()), std::nullopt);
}

}  // namespace
}  // namespace korvane
