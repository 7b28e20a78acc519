#pragma once

// IslandReminderAnswerRequests: the answer of a reminders card. IslandReminderNotices carries them
// out; the views reach it through IslandActions::reminderAnswers(). Main thread only.

#include "island/pages/island_reminder_answer.h"

namespace korvane {

class IslandReminderAnswerRequests {
public:
    virtual ~IslandReminderAnswerRequests() = default;

    virtual void answerReminder(const IslandReminderAnswer& answer) = 0;
};

}  // namespace korvane
