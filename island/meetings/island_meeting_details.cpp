#include "island/meetings/island_meeting_details.h"

#include <algorithm>

#include "assistant/sessions/assistant_session_record.h"
#include "core/format/clock_time_text.h"
#include "core/format/list_text.h"
#include "core/localized.h"
#include "island/meetings/prompt/island_meeting_soon_look.h"
#include "island/tools/texts/duration_text.h"
#include "meetings/calendar/calendar_event.h"
#include "meetings/calendar/meeting_time_range.h"

namespace korvane {
namespace {

// The row's title, or the program's name for a meeting that has none; a title of blanks is the
// calendar's own and shows as it is.
std::string islandMeetingDetailTitle(const IslandMeetingRow& row) {
    if (!row.title.empty())
        return row.title;
    return localized("IslandMeetingDetails", "Untitled meeting");
}

std::string islandMeetingPlanText(IslandMeetingAgenda::Plan plan) {
    switch (plan) {
        case IslandMeetingAgenda::Plan::ask:
            return localized("IslandMeetingDetails",
                             "Korvane will ask whether to record it when it starts.");
        case IslandMeetingAgenda::Plan::record:
            return localized("IslandMeetingDetails", "Korvane will record it when it starts.");
        case IslandMeetingAgenda::Plan::nothing:
            break;
    }
    return {};
}

}  // namespace

std::string islandMeetingAttendeeLine(const CalendarEvent& event, std::string_view locale) {
    std::vector<CalendarPerson> people =
        event.otherAttendees().value_or(std::vector<CalendarPerson>{});
    std::erase_if(people, [](const CalendarPerson& person) {
        return person.rsvp == CalendarPerson::RSVP::declined;
    });
    std::stable_partition(people.begin(), people.end(),
                          [](const CalendarPerson& person) { return person.isOrganizer; });
    std::vector<std::string> names;
    for (const CalendarPerson& person : people)
        if (person.name && !person.name->empty())
            names.push_back(*person.name);
    return conjunctionList(names, locale, ListWidth::narrow);
}

IslandMeetingComingDetailContent islandMeetingComingDetail(const IslandMeetingRow& row,
                                                           WallTime now,
                                                           IslandMeetingAgenda::Plan plan,
                                                           bool canRecord, std::string_view locale,
                                                           std::string_view timeZone) {
    IslandMeetingComingDetailContent content;
    const CalendarEvent* event = row.event();
    const bool hasLink = event && event->conferenceURL.has_value();
    content.header = {
        .symbol = hasLink ? "video.fill" : "calendar",
        .title = islandMeetingDetailTitle(row),
        .detail = event ? islandMeetingSoonTimeLine(*event, now, locale, timeZone)
                        : meetingTimeRange(row.start, row.end, locale, timeZone),
    };
    content.showsJoin = hasLink;
    content.showsRecord = event && canRecord && row.isDueSoon(now);
    if (event) {
        content.attendees = islandMeetingAttendeeLine(*event, locale);
        content.plan = islandMeetingPlanText(plan);
    }
    return content;
}

IslandMeetingMissedDetailContent islandMeetingMissedDetail(const IslandMeetingRow& row,
                                                           const std::vector<Uuid>& attachable,
                                                           const IslandMeetingSessionLookup& record,
                                                           std::string_view locale,
                                                           std::string_view timeZone) {
    IslandMeetingMissedDetailContent content;
    content.header = {
        .symbol = "exclamationmark",
        .title = islandMeetingDetailTitle(row),
        .detail = meetingTimeRange(row.start, row.end, locale, timeZone) + " · " +
                  localized("IslandMeetingDetails", "Not recorded"),
    };
    std::vector<AssistantSessionRecord> found;
    if (record)
        for (const Uuid& id : attachable)
            if (const AssistantSessionRecord* session = record(id))
                found.push_back(*session);
    if (!row.event() || found.empty()) {
        content.message = localized("IslandMeetingDetails", "Nothing was recorded.");
        return content;
    }
    content.message =
        localized("IslandMeetingDetails", "A recording from that time isn't linked to it.");
    for (const AssistantSessionRecord& session : found) {
        if (content.recordings.size() == IslandMeetingMissedDetailContent::kMaxAttachable)
            break;
        content.recordings.push_back({
            .session = session.id,
            .title = session.displayTitle().first,
            .detail = shortTimeText(session.startedAt, locale, timeZone) + " · " +
                      shortDurationText(session.duration(), locale),
        });
    }
    return content;
}

}  // namespace korvane
