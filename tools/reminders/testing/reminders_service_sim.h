#pragma once

// RemindersServiceSim: a RemindersService for tests that records every call and answers what the
// test sets: each phrase becomes a draft titled with the phrase as given, `add` answers
// `addResult` (by default the draft as reminder "reminder-<n>"), and the confirmation is
// `confirmationText`. Answers at once, on the calling thread.
//
// Changes act on `alerting` like a store would: unless `refusesChanges`, a change to an alerting
// reminder takes it out of the list and records `lastChange` (before and after, at `now`); a
// change to any other id records nothing. Due dates: minutes and hours from the moment asked,
// `laterDue` after it for the other choices, none for no date.

#include <algorithm>
#include <string>
#include <vector>

#include "tools/reminders/reminders_service.h"

namespace korvane::testing {

class RemindersServiceSim final : public RemindersService {
public:
    ReminderDraft parseReminderPhrase(const std::string& phrase, WallTime now) override {
        parsed.push_back({phrase, now});
        return ReminderDraft{.title = phrase};
    }

    void add(ReminderDraft draft, std::function<void(Result<ReminderItem>)> done) override {
        added.push_back(draft);
        if (addResult) {
            done(*addResult);
            return;
        }
        done(ReminderItem{.id = "reminder-" + std::to_string(added.size()),
                          .title = draft.title,
                          .due = draft.due,
                          .repeats = draft.repeats});
    }

    std::string reminderConfirmation(const ReminderItem& reminder, WallTime) override {
        confirmed.push_back(reminder);
        return confirmationText;
    }

    void start() override { ++starts; }
    void connect() override { ++connects; }
    void apply(const ReminderChange& change, const std::string& id,
               ReminderUndo::Kind undoKind) override {
        applied.push_back({change, id, undoKind});
        if (refusesChanges)
            return;
        auto list = alerting.get();
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&](const ReminderItem& item) { return item.id == id; });
        if (found == list.end())
            return;
        ReminderItem after = *found;
        if (const auto* due = std::get_if<ReminderChange::Due>(&change.value))
            after.due = due->due;
        lastChange.set(ReminderUndo{Uuid::random(), undoKind, *found, after, now});
        list.erase(found);
        alerting.set(std::move(list));
    }
    void reschedule(const std::string& id, const ReminderQuickTime& time) override {
        rescheduled.push_back({id, time});
        apply(ReminderChange::due(dueDate(time, now)), id, ReminderUndo::Kind::moved);
    }
    void undo() override { ++undos; }
    std::optional<ReminderDue> dueDate(const ReminderQuickTime& time, WallTime from) override {
        switch (time.kind) {
            case ReminderQuickTime::Kind::inMinutes:
                return ReminderDue{from + std::chrono::minutes(time.amount), true};
            case ReminderQuickTime::Kind::inHours:
                return ReminderDue{from + std::chrono::hours(time.amount), true};
            case ReminderQuickTime::Kind::noDate:
                return std::nullopt;
            default:
                return ReminderDue{from + laterDue, true};
        }
    }

    struct Applied {
        ReminderChange change;
        std::string id;
        ReminderUndo::Kind undoKind;
    };
    struct Rescheduled {
        std::string id;
        ReminderQuickTime time;
    };
    int starts = 0;
    int connects = 0;
    int undos = 0;
    std::vector<Applied> applied;
    std::vector<Rescheduled> rescheduled;
    bool refusesChanges = false;
    WallTime now{};
    std::chrono::hours laterDue{24};

    struct ParsedPhrase {
        std::string phrase;
        WallTime now;
    };
    std::vector<ParsedPhrase> parsed;
    std::vector<ReminderDraft> added;
    std::vector<ReminderItem> confirmed;
    std::optional<Result<ReminderItem>> addResult;
    std::string confirmationText = "Reminder added.";
};

}  // namespace korvane::testing
