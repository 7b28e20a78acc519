#pragma once

// The meetings family of the program's composition root (app/root/program_root.h): the calendar
// store, the meetings assistant's notes capture, the meeting nudge, the stop service and the
// up-next service, registered under their accessors. Included only by the root's own files. Main
// thread.

#include "app/root/program_root.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/assistant_meeting_notes_capture.h"
#include "core/program_instance.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/services/meeting_nudge_service.h"
#include "meetings/services/meeting_stop_service.h"
#include "meetings/up_next/up_next_service.h"

namespace korvane::app {

struct ProgramRoot::Meetings {
    Meetings(const platform::PlatformPorts& ports, AppSettings& settings);

    CalendarStore calendar;
    ProgramInstance<CalendarStore>::Registration calendarAccessor{calendar,
                                                                  "sharedCalendarStore()"};
    // Reaches the meetings coordinator on each call, so it is made before the coordinator is.
    AssistantMeetingNotesCapture capture{
        []() -> AssistantCoordinator& { return AssistantCoordinator::meetings(); }};
    MeetingNudgeService nudge;
    ProgramInstance<MeetingNudgeService>::Registration nudgeAccessor{
        nudge, "MeetingNudgeService::shared()"};
    MeetingStopService stop;
    ProgramInstance<MeetingStopService>::Registration stopAccessor{stop,
                                                                   "MeetingStopService::shared()"};
    // The meeting live or next, for the island's Home and its Up Next widget.
    UpNextService upNext;
    ProgramInstance<UpNextService>::Registration upNextAccessor{upNext, "UpNextService::shared()"};
};

}  // namespace korvane::app
