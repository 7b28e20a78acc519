#include "island/meetings/island_meeting_list_row_look.h"

#include <fmt/core.h>

#include <cmath>

#include "assistant/meetings/assistant_meeting_write_up.h"
#include "assistant/sessions/assistant_session_record.h"
#include "core/format/clock_time_text.h"
#include "core/format/plural_text.h"
#include "core/localized.h"
#include "core/overloaded.h"
#include "core/text/text_measurer.h"
#include "island/tools/texts/duration_text.h"

namespace korvane {
namespace {

using Look = IslandMeetingListRowLook;
using Row = IslandMeetingRow;

Look listRowRecordedWords(const Row::Recorded& recorded, const IslandMeetingsFacts& facts,
                          const IslandMeetingSessionLookup& record) {
    Look look;
    if (recorded.sessions.size() > 1) {
        look.statusText =
            pluralText(localized("IslandMeetingsDayList",
                                 "{count, plural, one {# recording} other {# recordings}}"),
                       static_cast<std::int64_t>(recorded.sessions.size()));
        look.tone = Look::Tone::ready;
        return look;
    }
    if (recorded.sessions.empty())
        return look;
    const Uuid id = recorded.sessions.front();
    const AssistantSessionRecord* session = record ? record(id) : nullptr;
    if (!session)
        return look;
    if (facts.writingUp == id) {
        look.statusText = localized("IslandMeetingsDayList", "Writing the notes…");
        return look;
    }
    const AssistantSessionAnswer* writeUp = meetingWriteUp(*session);
    if (!writeUp) {
        look.statusText = localized("IslandMeetingsDayList", "No notes yet");
        return look;
    }
    look.statusText = title(writeUp->meetingOutput.value_or(AssistantMeetingOutput::notes));
    look.tone = Look::Tone::ready;
    return look;
}

}  // namespace

IslandMeetingListRowLook islandMeetingListRowLook(const IslandMeetingRow& row,
                                                  const IslandMeetingsFacts& facts, WallTime now,
                                                  const IslandMeetingSessionLookup& record,
                                                  const MeetingDayCalendar& calendar,
                                                  std::string_view locale) {
    Look look = std::visit(
        Overloaded{
            [](const Row::Recording& recording) {
                return Look{.recordingSince = recording.since, .mark = Look::Mark::recordingDot};
            },
            [&](const Row::Recorded& recorded) {
                Look words = listRowRecordedWords(recorded, facts, record);
                if (words.tone == Look::Tone::ready)
                    words.mark = Look::Mark::checkmark;
                return words;
            },
            [](const Row::Missed&) {
                return Look{.statusText = localized("IslandMeetingsDayList", "Not recorded"),
                            .tone = Look::Tone::missed};
            },
            [](const Row::Now&) {
                return Look{.statusText = localized("IslandMeetingsDayList", "Now"),
                            .tone = Look::Tone::live,
                            .mark = Look::Mark::liveDot};
            },
            [&](const Row::Upcoming&) {
                Look coming;
                if (calendar.isSameDay(row.start, now)) {
                    const double seconds = std::chrono::duration<double>(row.start - now).count();
                    const double minutes = std::max(std::ceil(seconds / 60), 0.0);
                    coming.statusText =
                        fmt::format(fmt::runtime(localized("IslandMeetingsDayList", "in {}")),
                                    shortDurationText(minutes * 60, locale));
                } else {
                    coming.statusText = shortDurationText(
                        std::chrono::duration<double>(row.end - row.start).count(), locale);
                }
                return coming;
            },
        },
        row.status);
    const bool bright = std::holds_alternative<Row::Recording>(row.status) ||
                        std::holds_alternative<Row::Now>(row.status);
    const bool dimmed = std::holds_alternative<Row::Recorded>(row.status) ||
                        std::holds_alternative<Row::Missed>(row.status);
    look.time = shortTimeText(row.start, locale, calendar.timeZone());
    look.timeOpacity = bright ? 0.9 : 0.5;
    look.title =
        row.title.empty() ? localized("IslandMeetingsDayList", "Untitled meeting") : row.title;
    look.titleOpacity = dimmed ? 0.75 : 1;
    return look;
}

double islandMeetingListTimeWidth(const TextMeasurer& semiboldEleven, WallTime now,
                                  const MeetingDayCalendar& calendar, std::string_view locale) {
    constexpr std::pair<int, int> kSampleTimes[] = {{10, 0}, {12, 30}, {22, 45}, {23, 59}};
    std::optional<double> widest;
    for (const auto& [hour, minute] : kSampleTimes) {
        const std::optional<WallTime> sample = calendar.atTime(now, hour, minute);
        if (!sample)
            continue;
        const std::string text = shortTimeText(*sample, locale, calendar.timeZone());
        if (text.empty())
            continue;
        widest = std::max(widest.value_or(0.0), semiboldEleven.width(text));
    }
    return widest ? std::ceil(*widest) + 2 : 42;
}

}  // namespace korvane
