#pragma once

// What the Meetings page's detail column shows for a row with no recording to open: a coming
// meeting (on now or still to come), a missed one, and the empty detail when no row is chosen.
// Each is built afresh from the row and the moment of the redraw; the views only lay them out.
// Texts are the program's, looked up in the interface language; titles, names and times come
// from the data. `locale` and `timeZone` as core/format/clock_time_text.h takes them (empty: the
// process's defaults). Plain functions, main thread (the lookups and the localizer are).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/sessions/assistant_session_record.h"
#include "core/time/clock.h"
#include "core/uuid.h"
#include "island/meetings/session/island_meeting_session_lookup.h"
#include "meetings/page/island_meeting_agenda.h"
#include "meetings/page/island_meeting_row.h"

namespace korvane {

struct CalendarEvent;

// The header over a coming or missed meeting's detail.
struct IslandMeetingDetailHeader {
    std::string symbol;
    std::string title;   // "Untitled meeting" for a meeting without a title
    std::string detail;  // the line under the title
    bool operator==(const IslandMeetingDetailHeader&) const = default;
};

struct IslandMeetingComingDetailContent {
    IslandMeetingDetailHeader header;
    bool showsJoin = false;    // the meeting has a link to join
    bool showsRecord = false;  // a calendar meeting that may be recorded now
    std::string attendees;     // the invited names as one list; empty: no attendee line
    std::string plan;          // what happens when it starts; empty: no plan line
    bool operator==(const IslandMeetingComingDetailContent&) const = default;
};

// A saved recording offered for filing under a missed meeting.
struct IslandMeetingAttachable {
    Uuid session;
    std::string title;
    std::string detail;  // its start time, a middle dot and its length
    bool operator==(const IslandMeetingAttachable&) const = default;
};

struct IslandMeetingMissedDetailContent {
    // The most recordings a missed meeting offers.
    static constexpr std::size_t kMaxAttachable = 4;

    IslandMeetingDetailHeader header;
    std::string message;  // what was recorded at that time, or that nothing was
    std::vector<IslandMeetingAttachable> recordings;
    bool operator==(const IslandMeetingMissedDetailContent&) const = default;
};

// The invited people of `event` as the coming detail lists them: not the user, not those who
// declined, organizers first (the calendar's order kept otherwise), each by a name that is
// present and not empty, joined as the locale joins a short list ("Ann, Bob, Cleo" in American
// English); empty when nobody is left to name.
std::string islandMeetingAttendeeLine(const CalendarEvent& event, std::string_view locale);

// The detail of a row whose status is now or upcoming; `plan` is the workspace's for its event.
IslandMeetingComingDetailContent islandMeetingComingDetail(const IslandMeetingRow& row,
                                                           WallTime now,
                                                           IslandMeetingAgenda::Plan plan,
                                                           bool canRecord, std::string_view locale,
                                                           std::string_view timeZone = {});

// The detail of a missed row: its attachable sessions that `record` still finds, the first
// kMaxAttachable of them, offered for a calendar meeting only.
IslandMeetingMissedDetailContent islandMeetingMissedDetail(const IslandMeetingRow& row,
                                                           const std::vector<Uuid>& attachable,
                                                           const IslandMeetingSessionLookup& record,
                                                           std::string_view locale,
                                                           std::string_view timeZone = {});

}  // namespace korvane
