#pragma once

// IslandRemindersWorkspace: what the Reminders window shows its page over: the reminders
// service, the island model's page state, the settings and the page's outward actions, which the
// island controller makes afresh each time the window is built. Main thread; the service, the
// page state and the settings outlive every window built over them.

#include "island/pages/island_reminders_actions.h"

namespace korvane {

class AppSettings;
class IslandRemindersNavigation;
class RemindersService;

struct IslandRemindersWorkspace {
    RemindersService& service;
    IslandRemindersNavigation& navigation;
    AppSettings& settings;
    IslandRemindersActions actions;
};

}  // namespace korvane
