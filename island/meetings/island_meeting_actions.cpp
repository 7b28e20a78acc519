#include "island/meetings/island_meeting_actions.h"

#include <utility>
#include <vector>

#include "assistant/coordinator/assistant_coordinator_controls.h"
#include "assistant/sessions/assistant_session_store.h"
#include "island/actions/island_action_stage.h"
#include "island/island_model.h"
#include "meetings/calendar/calendar_event_snapshot.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/countdown/meeting_countdown_controller.h"
#include "meetings/services/meeting_soon_service.h"
#include "platform/windows/workspace.h"

namespace korvane {

CalendarEventSnapshot manualSnapshot(const CalendarEvent& event, WallTime capturedAt) {
    CalendarEventSnapshot snapshot;
    snapshot.seriesID = event.seriesID;
    snapshot.occurrenceID = event.occurrenceID;
    snapshot.occurrenceStart = event.start;
    snapshot.title = event.title;
    snapshot.start = event.start;
    snapshot.end = event.end;
    snapshot.isRecurring = event.isRecurring;
    snapshot.organizer = event.organizer;
    snapshot.attendees = event.attendees.value_or(std::vector<CalendarPerson>{});
    snapshot.conferenceURL = event.conferenceURL;
    snapshot.calendarTitle = event.calendarTitle;
    snapshot.binding = CalendarBinding::manual;
    snapshot.capturedAt = capturedAt;
    return snapshot;
}

IslandMeetingActions::IslandMeetingActions(IslandModel& model, IslandActionStage& stage,
                                           IslandMeetingActionServices services,
                                           IslandMeetingActionEffects effects)
    : model_(model), stage_(stage), services_(services), effects_(std::move(effects)) {}

void IslandMeetingActions::foldOpenUnlessPinned() {
    if (isOpen(stage_.presentation()))
        foldUnlessPinned(model_, stage_);
}

void IslandMeetingActions::meeting(const IslandMeetingAction& action) {
    using Kind = IslandMeetingAction::Kind;
    switch (action.kind) {
        case Kind::join:
            if (action.url.empty())
                return;
            (void)services_.workspace.open(action.url);
            // The meeting prompt ends by itself; the island and the soon notice stay for it.
            if (model_.meetingPromptActive.get())
                return;
            services_.meetingSoon.dismissCurrent();
            return foldOpenUnlessPinned();
        case Kind::record:
            if (!action.event)
                return;
            services_.meetingsCoordinator.startMeeting(*action.event);
            services_.meetingSoon.dismissCurrent();
            if (stage_.presentation() == IslandPresentation::peek)
                foldUnlessPinned(model_, stage_);
            return;
        case Kind::attach:
            if (action.event && action.session)
                services_.sessions.setCalendarEvent(
                    manualSnapshot(*action.event, services_.clock.now()), *action.session);
            return;
        case Kind::showPage:
            if (effects_.meetings)
                effects_.meetings->openMeetings(action.focus, /*preferActiveDisplay=*/true);
            return;
        case Kind::answer:
            if (action.countdownAnswer)
                services_.countdown.answer(*action.countdownAnswer);
            return;
        case Kind::recordUnscheduled:
            if (effects_.meetings)
                effects_.meetings->startMeetingNotes();
            return;
        case Kind::connectCalendar:
            // The calendar follows the access by itself; the island needs nothing of the answer.
            return services_.calendar.requestAccess([](bool) {});
        case Kind::openCalendarSettings:
            if (effects_.openCalendarSettings)
                effects_.openCalendarSettings();
            return;
        case Kind::dismissSoon:
            services_.meetingSoon.dismissCurrent();
            return foldFromPeek(stage_);
    }
}

}  // namespace korvane
