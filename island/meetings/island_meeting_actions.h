#pragma once

// IslandMeetingActions: what the meeting prompt, the meeting-soon strip and the Meetings page ask
// for: join a meeting by its link, record a meeting's notes, file a saved session under a calendar
// meeting, open the Meetings page, answer the meeting countdown, record an unscheduled meeting,
// connect the calendar, open the calendar settings and dismiss the meeting-soon notice.
// Afterwards the island folds as each action asks.
//
// The island controller owns one over its model, its action stage, the meeting services, the
// workspace and the outside steps; the pages reach it as IslandMeetingRequests through
// IslandActions::meetings(). Main thread only.

#include <functional>
#include <optional>

#include "core/time/clock.h"
#include "island/actions/island_page_actions.h"
#include "island/meetings/island_meeting_opener.h"
#include "island/meetings/island_meeting_requests.h"

namespace korvane {

class AssistantCoordinatorControls;
class AssistantSessionStore;
class CalendarStore;
class IslandActionStage;
class IslandModel;
class MeetingCountdownController;
class MeetingSoonService;
struct CalendarEventSnapshot;

namespace platform {
class Workspace;
}

// The services the actions call; each outlives them.
struct IslandMeetingActionServices {
    AssistantCoordinatorControls& meetingsCoordinator;
    AssistantSessionStore& sessions;
    MeetingSoonService& meetingSoon;
    MeetingCountdownController& countdown;
    CalendarStore& calendar;
    // Opens meeting links.
    platform::Workspace& workspace;
    const Clock& clock;
};

// The steps outside these actions; an empty field does nothing.
struct IslandMeetingActionEffects {
    // The Meetings page's openings (IslandMeetingOpenings); none: nothing opens.
    IslandMeetingOpener* meetings = nullptr;
    // The calendar settings link (IslandSettingsLinks::openCalendarSettings).
    std::function<void()> openCalendarSettings;
};

// The copy of a calendar meeting that a saved session keeps when the user files it under the
// meeting by hand at `capturedAt`.
CalendarEventSnapshot manualSnapshot(const CalendarEvent& event, WallTime capturedAt);

class IslandMeetingActions final : public IslandMeetingRequests {
public:
    IslandMeetingActions(IslandModel& model, IslandActionStage& stage,
                         IslandMeetingActionServices services, IslandMeetingActionEffects effects);
    IslandMeetingActions(const IslandMeetingActions&) = delete;
    IslandMeetingActions& operator=(const IslandMeetingActions&) = delete;

    // An action missing the value its kind needs (a link, an event, a session, an answer) does
    // nothing.
    void meeting(const IslandMeetingAction& action) override;

private:
    // From peek or expanded, fold unless pinned.
    void foldOpenUnlessPinned();

    IslandModel& model_;
    IslandActionStage& stage_;
    IslandMeetingActionServices services_;
    IslandMeetingActionEffects effects_;
};

}  // namespace korvane
