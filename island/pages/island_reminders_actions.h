#pragma once

// IslandRemindersActions: what the Reminders page asks of the island beyond the reminders
// service: ask for access to the reminders, open the system's privacy settings for them, open the
// desktop's calendar application (empty where the desktop has none: the page offers no button),
// dictate into the new-reminder field, and carry out a card's answer. The island controller makes
// them for each Reminders window, each holding the controller weakly. Main thread.

#include <functional>

#include "island/pages/island_reminder_answer.h"

namespace korvane {

struct IslandRemindersActions {
    std::function<void()> connect;
    std::function<void()> openPrivacySettings;
    std::function<void()> openRemindersApp;
    std::function<void()> dictate;
    std::function<void(const IslandReminderAnswer&)> answer;
};

}  // namespace korvane
