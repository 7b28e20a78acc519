#pragma once

// UnavailableRemindersService: the program's reminders until the local reminder store is built:
// access is restricted, nothing alerts, a phrase reads as a draft titled with the phrase, and
// adding fails. It records nothing. Main thread.

#include <functional>
#include <optional>
#include <string>

#include "core/localized.h"
#include "tools/reminders/reminders_service.h"

namespace korvane {

class UnavailableRemindersService final : public RemindersService {
public:
    UnavailableRemindersService() { accessStanding.set(ReminderAccessStanding::restricted); }

    ReminderDraft parseReminderPhrase(const std::string& phrase, WallTime) override {
        return ReminderDraft{.title = phrase};
    }
    void add(ReminderDraft, std::function<void(Result<ReminderItem>)> done) override {
        done(fail("reminders.unavailable",
                  localized("UnavailableRemindersService", "Reminders are not available.")));
    }
    std::string reminderConfirmation(const ReminderItem&, WallTime) override { return {}; }
    void start() override {}
    void connect() override {}
    void apply(const ReminderChange&, const std::string&, ReminderUndo::Kind) override {}
    void reschedule(const std::string&, const ReminderQuickTime&) override {}
    void undo() override {}
    std::optional<ReminderDue> dueDate(const ReminderQuickTime&, WallTime) override {
        return std::nullopt;
    }
};

}  // namespace korvane
