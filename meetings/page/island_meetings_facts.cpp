#include "meetings/page/island_meetings_facts.h"

#include "meetings/calendar/calendar_store.h"

namespace korvane {

IslandMeetingsFacts IslandMeetingsFacts::read(
    const CalendarStore& calendar, const std::optional<IslandMeetingAgenda::Capture>& capture,
    const std::optional<Uuid>& writingUp, const std::optional<CalendarEvent>& autoStartedEvent) {
    return IslandMeetingsFacts{.isCalendarConnected = calendar.isConnected(),
                               .isRecording = capture.has_value(),
                               .writingUp = writingUp,
                               .startedByItself = autoStartedEvent.has_value()};
}

}  // namespace korvane
