#include "island/meetings/prompt/soonest_meeting.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace korvane {
namespace {

// 2001-01-01 00:00:00 UTC, the origin of the seconds in a meeting key.
constexpr auto kReferenceDate = std::chrono::sys_days{std::chrono::year{2001} / 1 / 1};

bool declinedByUser(const CalendarEvent& event) {
    if (!event.attendees)
        return false;
    const auto user =
        std::find_if(event.attendees->begin(), event.attendees->end(),
                     [](const CalendarPerson& person) { return person.isCurrentUser; });
    return user != event.attendees->end() && user->rsvp == CalendarPerson::RSVP::declined;
}

}  // namespace

std::string meetingKey(const CalendarEvent& event) {
    const double seconds = std::chrono::duration<double>(event.start - kReferenceDate).count();
    // Fixed notation without a precision is the shortest text that reads back exactly.
    char buffer[512];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed);
    std::string number(buffer, result.ptr);
    if (number.find('.') == std::string::npos)
        number += ".0";
    return event.occurrenceID.value_or(event.seriesID) + "@" + number;
}

std::optional<CalendarEvent> soonestMeeting(std::span<const CalendarEvent> events, WallTime now,
                                            const std::set<std::string>& dismissed) {
    const WallTime latestStart = now + std::chrono::seconds(300);
    const WallTime earliestStart = now - std::chrono::seconds(120);
    const CalendarEvent* soonest = nullptr;
    for (const CalendarEvent& event : events) {
        if (event.isAllDay || event.status == CalendarEvent::Status::canceled)
            continue;
        if (declinedByUser(event) || dismissed.contains(meetingKey(event)))
            continue;
        if (event.start > latestStart || event.start < earliestStart)
            continue;
        if (event.end <= now)
            continue;
        // Strictly earlier, so that among equal starts the first listed stays.
        if (!soonest || event.start < soonest->start)
            soonest = &event;
    }
    if (!soonest)
        return std::nullopt;
    return *soonest;
}

}  // namespace korvane
