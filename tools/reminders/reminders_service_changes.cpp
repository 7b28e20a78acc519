// The reminders service's changes: each is written to the store, mirrored at once in the
// published lists when the store accepts it, and recorded as the last change, which is dropped 8
// seconds later and can be undone within 10; a refused change is logged.

#include <algorithm>

#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "core/text/text_characters.h"
#include "settings/tools/tool_settings.h"
#include "tools/reminders/reminders_service.h"
#include "tools/reminders/store/reminder_alert_memory.h"

namespace korvane {
namespace {

const Logger& changeLogger() {
    static const Logger logger("app.korvane", "Reminders");
    return logger;
}

void logRefusal(const char* what, const Error& error) {
    changeLogger().error("{}: {} [{}]", what, privateValue(error.message), error.code);
}

std::optional<ReminderItem> firstWithID(const std::vector<ReminderItem>& items,
                                        const std::string& id) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const ReminderItem& item) { return item.id == id; });
    if (found == items.end())
        return std::nullopt;
    return *found;
}

}  // namespace

std::optional<std::string> RemindersService::targetListID() const {
    if (const auto& chosen = env_.settings.remindersListID.get()) {
        const auto named = list(*chosen);
        if (named && named->allowsChanges)
            return chosen;
    }
    return env_.store.defaultListID();
}

void RemindersService::upsertOpen(const ReminderItem& item) {
    auto open = reminders.get();
    const auto found = std::find_if(open.begin(), open.end(),
                                    [&](const ReminderItem& one) { return one.id == item.id; });
    if (found != open.end())
        *found = item;
    else if (!item.isCompleted)
        open.push_back(item);
    else
        return;
    reminders.set(std::move(open));
}

void RemindersService::removeID(Observable<std::vector<ReminderItem>>& from,
                                const std::string& id) {
    auto items = from.get();
    const auto before = items.size();
    std::erase_if(items, [&](const ReminderItem& item) { return item.id == id; });
    if (items.size() != before)
        from.set(std::move(items));
}

void RemindersService::moveToCompleted(const ReminderItem& item) {
    removeID(reminders, item.id);
    removeID(alerting, item.id);
    removeID(completed, item.id);
    if (showsCompleted_) {
        auto done = completed.get();
        done.push_back(item);
        completed.set(std::move(done));
    }
}

void RemindersService::recordUndo(ReminderUndo::Kind kind, std::optional<ReminderItem> before,
                                  std::optional<ReminderItem> after) {
    const Uuid id = Uuid::random();
    lastChange.set(ReminderUndo{id, kind, std::move(before), std::move(after), now()});
    // Only the latest record can still be on show, so its expiry is the one kept.
    std::weak_ptr<bool> alive = alive_;
    undoExpiry_ = env_.mainQueue.after(kUndoShown, [this, alive, id] {
        if (alive.lock() && lastChange.get() && lastChange.get()->id == id)
            lastChange.set(std::nullopt);
    });
}

Result<ReminderItem> RemindersService::add(const ReminderDraft& draft,
                                           const std::optional<std::string>& listID) {
    // A pasted title's control characters have no place in a reminder's file.
    ReminderDraft taken = draft;
    taken.title = withoutControlCharacters(draft.title);
    auto added = env_.store.add(taken, listID ? listID : targetListID());
    if (!added) {
        logRefusal("Couldn't add a reminder", added.error());
        return added;
    }
    const ReminderItem& item = *added;
    // Added for a moment already past: never announced.
    if (const auto alert = item.alertDate(); alert && *alert <= now())
        env_.memory.change([&](std::set<std::string>& said) { said.insert(*item.alertKey()); });
    upsertOpen(item);
    recordUndo(ReminderUndo::Kind::added, std::nullopt, item);
    changeLogger().info("Reminder added: due={} timed={} repeats={}", item.due.has_value(),
                        item.due && item.due->hasTime, item.repeats.has_value());
    return added;
}

bool RemindersService::apply(const ReminderChange& change, const std::string& id,
                             ReminderUndo::Kind kind) {
    auto before = firstWithID(reminders.get(), id);
    if (!before)
        before = firstWithID(alerting.get(), id);
    auto updated = env_.store.apply(change, id);
    if (!updated) {
        logRefusal("Couldn't change a reminder", updated.error());
        return false;
    }
    removeID(alerting, id);
    // A repeating reminder the store moved on to its next date stays open with its new due.
    if (updated->isCompleted)
        moveToCompleted(*updated);
    else
        upsertOpen(*updated);
    recordUndo(kind, before, *updated);
    scheduleNextDueCheck();
    return true;
}

void RemindersService::reschedule(const std::string& id, const ReminderQuickTime& time) {
    apply(ReminderChange::due(time.due(now(), env_.calendar())), id, ReminderUndo::Kind::moved);
}

void RemindersService::rename(const std::string& id, const std::string& text) {
    const std::string title = trimmed(withoutControlCharacters(text), CharacterClass::WhiteSpace);
    if (title.empty())
        return;
    if (const auto held = firstWithID(reminders.get(), id); held && held->title == title)
        return;
    apply(ReminderChange::title(title), id, ReminderUndo::Kind::renamed);
}

bool RemindersService::reopen(const std::string& id) {
    const auto item = firstWithID(completed.get(), id);
    if (!item)
        return false;
    auto updated = env_.store.apply(ReminderChange::reopen(), id);
    if (!updated) {
        logRefusal("Couldn't mark a reminder incomplete", updated.error());
        return false;
    }
    removeID(completed, id);
    upsertOpen(*updated);
    recordUndo(ReminderUndo::Kind::reopened, item, *updated);
    scheduleNextDueCheck();
    return true;
}

void RemindersService::remove(const std::string& id) {
    auto item = firstWithID(reminders.get(), id);
    if (!item)
        item = firstWithID(completed.get(), id);
    if (!item)
        return;
    if (auto removed = env_.store.remove(id); !removed) {
        logRefusal("Couldn't delete a reminder", removed.error());
        return;
    }
    removeID(reminders, id);
    removeID(completed, id);
    removeID(alerting, id);
    recordUndo(ReminderUndo::Kind::deleted, item, std::nullopt);
    scheduleNextDueCheck();
}

void RemindersService::undo() {
    const auto change = lastChange.get();
    if (!change)
        return;
    // A moment before the change counts as within the window (the clock was set back).
    if (now() - change->at > kUndoWindow)
        return;
    lastChange.set(std::nullopt);
    undoExpiry_ = Subscription();
    undoChange(*change);
}

void RemindersService::undoChange(const ReminderUndo& change) {
    using Kind = ReminderUndo::Kind;
    const auto& before = change.before;
    const auto& after = change.after;
    const auto refused = [](const Error& error) {
        logRefusal("Couldn't undo a reminder change", error);
    };
    const auto completionOf = [this](const ReminderItem& item) {
        return ReminderChange::completedAt(item.completedAt.value_or(now()));
    };
    switch (change.kind) {
        case Kind::added: {
            if (!after)
                return;
            if (auto removed = env_.store.remove(after->id); !removed)
                return refused(removed.error());
            removeID(reminders, after->id);
            removeID(alerting, after->id);
            break;
        }
        case Kind::completed: {
            if (!before || !after)
                return;
            // A reminder that was marked done opens again; one the store moved on to its next
            // date gets its old date back.
            const bool reopens = after->isCompleted ||
                                 (after->id == before->id && after->due == before->due);
            auto updated = env_.store.apply(
                reopens ? ReminderChange::reopen() : ReminderChange::due(before->due), before->id);
            if (!updated)
                return refused(updated.error());
            removeID(completed, updated->id);
            upsertOpen(*updated);
            break;
        }
        case Kind::moved:
        case Kind::renamed: {
            if (!before)
                return;
            // A repeating reminder moved to no date lost its rule with its due: it gets both
            // back.
            const ReminderChange back =
                change.kind == Kind::renamed ? ReminderChange::title(before->title)
                : before->repeats && before->due
                    ? ReminderChange::dueWithRepeat(*before->due, *before->repeats)
                    : ReminderChange::due(before->due);
            auto updated = env_.store.apply(back, before->id);
            if (!updated)
                return refused(updated.error());
            upsertOpen(*updated);
            break;
        }
        case Kind::deleted: {
            if (!before)
                return;
            // It comes back as a new reminder: its title, due, repeat rule, list and completion;
            // its notes and priority are not restored.
            auto added = env_.store.add(
                ReminderDraft{.title = before->title, .due = before->due, .repeats = before->repeats},
                before->listID);
            if (!added)
                return refused(added.error());
            if (before->isCompleted) {
                auto done = env_.store.apply(completionOf(*before), added->id);
                if (!done)
                    return refused(done.error());
                moveToCompleted(*done);
            } else {
                upsertOpen(*added);
            }
            break;
        }
        case Kind::reopened: {
            if (!before)
                return;
            auto done = env_.store.apply(completionOf(*before), before->id);
            if (!done)
                return refused(done.error());
            moveToCompleted(*done);
            break;
        }
    }
    scheduleNextDueCheck();
}

}  // namespace korvane
