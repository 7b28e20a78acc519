#pragma once

// IslandMeetingListRowLook: how one row of the Meetings page's day list reads: its start time and
// title with their brightness, the one-line status (the running clock of a recording, or words in
// a tone: "Now", "Not recorded", "Writing the notes…", the time before a coming meeting, the
// kind of notes written, the number of recordings) and its trailing mark. Derived afresh from the
// row, the page's facts, the present moment and one lookup of the row's session. Pure function;
// main thread, like the session lookup.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock.h"
#include "core/uuid.h"
#include "island/meetings/session/island_meeting_session_lookup.h"
#include "meetings/page/island_meeting_row.h"
#include "meetings/page/island_meetings_facts.h"
#include "meetings/page/meeting_day_calendar.h"

namespace korvane {

struct AssistantSessionRecord;
class TextMeasurer;

struct IslandMeetingListRowLook {
    // The status words' look: grey, meeting blue and semibold, notes green, orange.
    enum class Tone { quiet, live, ready, missed };
    // What closes the row on the right.
    enum class Mark { none, recordingDot, liveDot, checkmark };

    std::string time{};
    double timeOpacity = 0.5;
    std::string title{};
    double titleOpacity = 1;
    // Set while a capture records for the row: the status shows "Recording" and its clock.
    std::optional<WallTime> recordingSince{};
    std::string statusText{};
    Tone tone = Tone::quiet;
    Mark mark = Mark::none;

    bool operator==(const IslandMeetingListRowLook&) const = default;
};

// The width of the list's time column: the widest of 10:00, 12:30, 22:45 and 23:59 today as
// short times, measured by `semiboldEleven` (the 11-point semibold system font), rounded up plus 2
// points; 42 when none could be measured.
double islandMeetingListTimeWidth(const TextMeasurer& semiboldEleven, WallTime now,
                                  const MeetingDayCalendar& calendar, std::string_view locale = {});

// Times in `locale` (empty: the process's) and `calendar`'s time zone.
IslandMeetingListRowLook islandMeetingListRowLook(const IslandMeetingRow& row,
                                                  const IslandMeetingsFacts& facts, WallTime now,
                                                  const IslandMeetingSessionLookup& record,
                                                  const MeetingDayCalendar& calendar,
                                                  std::string_view locale = {});

}  // namespace korvane
