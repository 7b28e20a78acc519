#pragma once

// IslandMeetingsWorkspace: the content of the Meetings window, as the island builds it for a
// placement: the Meetings page's navigation, the calendar and session stores, the island's
// assistant glance and settings, the meetings coordinator, the island's meeting actions and how
// the window closes. The referenced objects outlive the workspace (they are the island's and the
// shared instances). Main thread.

#include <functional>
#include <optional>

#include "meetings/page/island_meeting_agenda.h"
#include "meetings/page/island_meetings_window_controller.h"
#include "settings/settings_destination.h"

namespace korvane {

class AppSettings;
class AssistantCoordinatorControls;
class AssistantSessionStore;
class CalendarStore;
class IslandAssistantGlance;
class IslandMeetingsNavigation;
struct CalendarEvent;
struct IslandMeetingAction;

// The only way the Meetings page's views act on the rest of the program; the host (the island)
// supplies both, each holding the island weakly and doing nothing once it is gone, and the
// workspace hands them unchanged to every view of the page.
struct IslandMeetingsActions {
    // Carries out a meeting action: join opens the meeting link, record starts a capture tied to
    // the event, attach files a saved recording under a meeting, recordUnscheduled starts a
    // capture without an event and points the page at it, connectCalendar asks for calendar
    // access.
    std::function<void(const IslandMeetingAction&)> meeting;
    // Folds the island when its event monitors are installed, then opens the settings window at
    // the destination.
    std::function<void(SettingsDestination)> openSettingsAt;
};

struct IslandMeetingsWorkspace {
    IslandMeetingsWindowController::Placement placement;
    IslandMeetingsNavigation& navigation;
    CalendarStore& calendar;
    AssistantSessionStore& sessions;
    IslandAssistantGlance& glance;
    AppSettings& settings;
    AssistantCoordinatorControls& coordinator;
    IslandMeetingsActions actions;
    std::function<void()> onClose;
    // The calendar meeting whose capture the program started by itself; none when it started
    // none, or without this.
    std::function<std::optional<CalendarEvent>()> autoStartedEvent{};

    // What the program will do when `event` starts, by the settings (islandMeetingPlan).
    IslandMeetingAgenda::Plan plan(const CalendarEvent& event) const;
};

}  // namespace korvane
