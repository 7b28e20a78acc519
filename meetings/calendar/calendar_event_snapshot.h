#pragma once

// CalendarEventSnapshot: the copy of a calendar meeting kept with a saved session, and how it came
// to be attached (CalendarBinding). Plain values, any thread.

#include <optional>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "meetings/calendar/calendar_event.h"

namespace korvane {

// How an event came to be attached to a recording: the recording started from it, it was matched
// afterwards, or the user chose it.
enum class CalendarBinding { started, matched, manual };

// Whether an event attached with `attached` may give way to one with `replacement`: a stronger
// binding (matched < started < manual) always may, and a manual choice may replace another.
constexpr bool calendarBindingCanBeReplaced(CalendarBinding attached, CalendarBinding replacement) {
    const auto rank = [](CalendarBinding binding) {
        switch (binding) {
            case CalendarBinding::matched: return 0;
            case CalendarBinding::started: return 1;
            case CalendarBinding::manual: return 2;
        }
        return 0;
    };
    return rank(replacement) > rank(attached) ||
           (attached == CalendarBinding::manual && replacement == CalendarBinding::manual);
}

struct CalendarEventSnapshot {
    std::string seriesID{};
    std::optional<std::string> occurrenceID{};
    WallTime occurrenceStart{};
    std::string title{};
    WallTime start{};
    WallTime end{};
    bool isRecurring = false;
    std::optional<CalendarPerson> organizer{};
    std::vector<CalendarPerson> attendees{};
    std::optional<std::string> conferenceURL{};
    std::string calendarTitle{};
    CalendarBinding binding = CalendarBinding::manual;
    WallTime capturedAt{};

    bool operator==(const CalendarEventSnapshot&) const = default;

    // The copy of `event` taken at `capturedAt`; the calendar's id and kind, the all-day flag,
    // the status and the availability are not kept.
    static CalendarEventSnapshot of(const CalendarEvent& event, CalendarBinding binding,
                                    WallTime capturedAt) {
        return CalendarEventSnapshot{
            .seriesID = event.seriesID,
            .occurrenceID = event.occurrenceID,
            .occurrenceStart = event.start,
            .title = event.title,
            .start = event.start,
            .end = event.end,
            .isRecurring = event.isRecurring,
            .organizer = event.organizer,
            .attendees = event.attendees.value_or(std::vector<CalendarPerson>{}),
            .conferenceURL = event.conferenceURL,
            .calendarTitle = event.calendarTitle,
            .binding = binding,
            .capturedAt = capturedAt,
        };
    }
};

}  // namespace korvane
