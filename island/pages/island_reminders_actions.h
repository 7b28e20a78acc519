#pragma once

// IslandRemindersActions: what the Reminders page asks of the island beyond the reminders
// service: ask for access to the reminders, show where access is given, open the desktop's
// application for them (empty where the desktop has none: the page offers no button), dictate
// into the new-reminder field, and carry out a card's answer. The island controller makes them
// for each Reminders window over its page actions (islandRemindersActions), each holding the
// controller weakly. Main thread.

#include <functional>

#include "island/pages/island_reminder_answer.h"

namespace korvane {

struct IslandActions;

struct IslandRemindersActions {
    std::function<void()> connect;
    std::function<void()> openPrivacySettings;
    std::function<void()> openRemindersApp;
    std::function<void()> dictate;
    std::function<void(const IslandReminderAnswer&)> answer;
};

// The actions through the island's page actions `actions`: nothing once its controller is gone;
// no application button when the desktop has no application for reminders now.
IslandRemindersActions islandRemindersActions(const IslandActions& actions);

}  // namespace korvane
