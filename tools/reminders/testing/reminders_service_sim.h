#pragma once

// RemindersServiceSim: a RemindersService for tests that records every call and answers what the
// test sets: each phrase becomes a draft titled with the phrase as given, `add` answers
// `addResult` (by default the draft as reminder "reminder-<n>"), and the confirmation is
// `confirmationText`. Answers at once, on the calling thread.

#include <string>
#include <vector>

#include "tools/reminders/reminders_service.h"

namespace korvane::testing {

class RemindersServiceSim final : public RemindersService {
public:
    ReminderDraft parseReminderPhrase(const std::string& phrase, WallTime now) override {
        parsed.push_back({phrase, now});
        return ReminderDraft{phrase, std::nullopt, std::nullopt};
    }

    void add(ReminderDraft draft, std::function<void(Result<Reminder>)> done) override {
        added.push_back(draft);
        if (addResult) {
            done(*addResult);
            return;
        }
        done(Reminder{"reminder-" + std::to_string(added.size()), std::move(draft)});
    }

    std::string reminderConfirmation(const Reminder& reminder, WallTime) override {
        confirmed.push_back(reminder);
        return confirmationText;
    }

    struct ParsedPhrase {
        std::string phrase;
        WallTime now;
    };
    std::vector<ParsedPhrase> parsed;
    std::vector<ReminderDraft> added;
    std::vector<Reminder> confirmed;
    std::optional<Result<Reminder>> addResult;
    std::string confirmationText = "Reminder added.";
};

}  // namespace korvane::testing
