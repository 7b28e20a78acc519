// The looks of the Meetings list's rows in en_US, days counted in New York (10 March 2026).

#include "island/meetings/island_meeting_list_row_look.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "assistant/sessions/assistant_session_record.h"
#include "core/testing/icu_defaults.h"
#include "core/text/text_measurer.h"

namespace korvane {
namespace {

using namespace std::chrono;
using Look = IslandMeetingListRowLook;
using ListRow = IslandMeetingRow;

WallTime lookAt(int hour, int minute = 0, int second = 0) {
    return sys_days(2026y / March / 10) + hours(hour + 4) + minutes(minute) + seconds(second);
}

ListRow lookRow(WallTime start, ListRow::Status status, std::string title = "Sync") {
    CalendarEvent event;
    event.seriesID = "sync";
    event.start = start;
    event.end = start + 30min;
    return ListRow{.id = "event:" + calendarEventID(event),
                   .source = event,
                   .title = std::move(title),
                   .start = start,
                   .end = start + 30min,
                   .status = std::move(status)};
}

struct ListRowLookFixture : ::testing::Test {
    Look look(const ListRow& row) {
        return islandMeetingListRowLook(
            row, facts, now,
            [this](Uuid id) -> const AssistantSessionRecord* {
                const auto found = sessions.find(id);
                return found == sessions.end() ? nullptr : &found->second;
            },
            calendar, "en_US");
    }
    Uuid addSession(std::vector<AssistantSessionAnswer> answers) {
        AssistantSessionRecord record;
        record.id = Uuid::random();
        record.mode = AssistantMode::meetingNotes;
        record.answers = std::move(answers);
        sessions.emplace(record.id, record);
        return record.id;
    }

    korvane::testing::ScopedIcuDefaults defaults{"en_US", "America/New_York"};
    MeetingDayCalendar calendar{"America/New_York"};
    WallTime now = lookAt(12);
    IslandMeetingsFacts facts{.isCalendarConnected = true};
    std::map<Uuid, AssistantSessionRecord> sessions;
};

using IslandMeetingListRowLookTest = ListRowLookFixture;

TEST_F(IslandMeetingListRowLookTest, RecordedRowsCountTheirRecordingsOrNameTheirNotes) {
    const AssistantSessionAnswer notes{.text = "- done",
                                       .meetingOutput = AssistantMeetingOutput::notes};
    const AssistantSessionAnswer minutes{.text = "Minutes",
                                         .origin = "Full Minutes",
                                         .meetingOutput = AssistantMeetingOutput::minutes};
    const Uuid withNotes = addSession({notes});
    const Uuid withMinutes = addSession({minutes});
    const Uuid without = addSession({});
    const Uuid writing = addSession({notes});
    facts.writingUp = writing;
    struct Case {
        const char* what;
        std::vector<Uuid> ids;
        std::string text;
        Look::Tone tone;
        Look::Mark mark;
    };
    const Case cases[] = {
        {"three recordings",
         {withNotes, without, writing},
         "3 recordings",
         Look::Tone::ready,
         Look::Mark::checkmark},
        {"one with notes", {withNotes}, "Notes", Look::Tone::ready, Look::Mark::checkmark},
        {"one with refined minutes",
         {withMinutes},
         "Full Minutes",
         Look::Tone::ready,
         Look::Mark::checkmark},
        {"one being written up, older notes or not",
         {writing},
         "Writing the notes…",
         Look::Tone::quiet,
         Look::Mark::none},
        {"one without notes", {without}, "No notes yet", Look::Tone::quiet, Look::Mark::none},
        {"one the store lost", {Uuid::random()}, "", Look::Tone::quiet, Look::Mark::none},
        {"none", {}, "", Look::Tone::quiet, Look::Mark::none},
    };
    for (const Case& item : cases) {
        const Look shown = look(lookRow(lookAt(9), ListRow::Recorded{item.ids}));
        EXPECT_EQ(shown.statusText, item.text) << item.what;
        EXPECT_EQ(shown.tone, item.tone) << item.what;
        EXPECT_EQ(shown.mark, item.mark) << item.what;
        EXPECT_EQ(shown.titleOpacity, 0.75) << item.what;
        EXPECT_EQ(shown.timeOpacity, 0.5) << item.what;
    }
}

TEST_F(IslandMeetingListRowLookTest, MeetingsSayWhenTheyAreAndRecordingsShowTheirClock) {
    struct Case {
        const char* what;
        ListRow row;
        std::string text;
        Look::Tone tone;
        Look::Mark mark;
        double timeOpacity;
        double titleOpacity;
    };
    const Case cases[] = {
        {"starts in 30 s: one minute, rounded up", lookRow(now + 30s, ListRow::Upcoming{}),
         "in 1 min", Look::Tone::quiet, Look::Mark::none, 0.5, 1},
        {"starts in 90 s", lookRow(now + 90s, ListRow::Upcoming{}), "in 2 min", Look::Tone::quiet,
         Look::Mark::none, 0.5, 1},
        {"tomorrow: its length", lookRow(now + 24h, ListRow::Upcoming{}), "30 min",
         Look::Tone::quiet, Look::Mark::none, 0.5, 1},
        {"under way", lookRow(now - 5min, ListRow::Now{}), "Now", Look::Tone::live,
         Look::Mark::liveDot, 0.9, 1},
        {"missed", lookRow(lookAt(9), ListRow::Missed{}), "Not recorded", Look::Tone::missed,
         Look::Mark::none, 0.5, 0.75},
        {"recording", lookRow(now - 2min, ListRow::Recording{now - 2min}), "", Look::Tone::quiet,
         Look::Mark::recordingDot, 0.9, 1},
    };
    for (const Case& item : cases) {
        const Look shown = look(item.row);
        EXPECT_EQ(shown.statusText, item.text) << item.what;
        EXPECT_EQ(shown.tone, item.tone) << item.what;
        EXPECT_EQ(shown.mark, item.mark) << item.what;
        EXPECT_EQ(shown.timeOpacity, item.timeOpacity) << item.what;
        EXPECT_EQ(shown.titleOpacity, item.titleOpacity) << item.what;
    }
    const Look recording = look(lookRow(now - 2min, ListRow::Recording{now - 2min}));
    EXPECT_EQ(recording.recordingSince, now - 2min);
    EXPECT_EQ(look(lookRow(lookAt(9), ListRow::Missed{})).time, "9:00\u202FAM");
    EXPECT_EQ(look(lookRow(lookAt(9), ListRow::Missed{}, "")).title, "Untitled meeting");
}

// Six points a character, so that widths follow the texts' lengths.
struct CharacterWidths final : TextMeasurer {
    double width(std::string_view text) const override {
        return 6.5 * static_cast<double>(text.size());
    }
};

TEST_F(IslandMeetingListRowLookTest, TheTimeColumnFitsTheWidestSampleTime) {
    // "10:00 AM" with a narrow no-break space is 10 bytes; "12:30 PM" too; ceil(65) + 2.
    EXPECT_EQ(islandMeetingListTimeWidth(CharacterWidths(), now, calendar, "en_US"), 67);
    // "22:45" is 5 bytes: ceil(32.5) + 2.
    EXPECT_EQ(islandMeetingListTimeWidth(CharacterWidths(), now, calendar, "de_DE"), 35);
}

}  // namespace
}  // namespace korvane
