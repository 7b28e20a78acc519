#pragma once

// IslandMeetingsWorkspace: the content of the Meetings window, as the island builds it for a
// placement: the Meetings page's navigation, the calendar and session stores, the island's
// assistant glance and settings, the meetings coordinator, the island's meeting actions and how
// the window closes. The referenced objects outlive the workspace (they are the island's and the
// shared instances). Main thread.

#include <functional>

#include "meetings/island_meeting_agenda.h"
#include "meetings/island_meetings_window_controller.h"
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

// What the workspace asks its host (the island) to do.
struct IslandMeetingsActions {
    std::function<void(const IslandMeetingAction&)> meeting;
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

    // What the program will do when `event` starts, by the settings (islandMeetingPlan).
    IslandMeetingAgenda::Plan plan(const CalendarEvent& event) const;
};

}  // namespace korvane
