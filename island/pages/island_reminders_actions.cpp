#include "island/pages/island_reminders_actions.h"

#include "island/actions/island_actions.h"

namespace korvane {

IslandRemindersActions islandRemindersActions(const IslandActions& actions) {
    IslandRemindersActions made{
        .connect =
            [actions] {
                if (auto* page = actions.remindersPage())
                    page->connect();
            },
        .openPrivacySettings =
            [actions] {
                if (auto* settings = actions.settings())
                    settings->openRemindersPrivacy();
            },
        .openRemindersApp = {},
        .dictate =
            [actions] {
                if (auto* page = actions.remindersPage())
                    page->dictate();
            },
        .answer =
            [actions](const IslandReminderAnswer& answer) {
                if (auto* answers = actions.reminderAnswers())
                    answers->answerReminder(answer);
            },
    };
    if (const auto* settings = actions.settings(); settings && settings->hasRemindersApp()) {
        made.openRemindersApp = [actions] {
            if (auto* links = actions.settings())
                links->openRemindersApp();
        };
    }
    return made;
}

}  // namespace korvane
