#include "tools/reminders/reminders_service.h"

#include <set>

#include "core/scheduling/scheduler.h"
#include "platform/system/system_events.h"
#include "platform/system/wall_clock_changes.h"
#include "settings/tools/tool_settings.h"
#include "tools/reminders/phrases/reminder_phrase_parser.h"
#include "tools/reminders/reminder_texts.h"

namespace korvane {

RemindersService::RemindersService(RemindersServiceEnvironment environment)
    : env_(std::move(environment)),
      deadline_(env_.mainQueue, [this] { return now(); }),
      dayChange_(env_.mainQueue, [this] { return now(); }) {
    standing.set(env_.store.standing());
}

RemindersService::~RemindersService() {
    *alive_ = false;
    env_.store.onChange = nullptr;
}

WallTime RemindersService::now() const {
    return env_.mainQueue.clock().now();
}

void RemindersService::activate() {
    if (activated_)
        return;
    activated_ = true;
    std::weak_ptr<bool> alive = alive_;
    const auto refresh = [this, alive] {
        if (alive.lock())
            scheduleRefresh(kReloadDelay);
    };
    env_.store.onChange = refresh;
    if (env_.systemEvents) {
        using platform::SystemEvent;
        // The computer and its screens waking are one event on this desktop; the screen
        // unlocking is the other way back to the desk. A wake also works out the day again.
        observers_.push_back(
            env_.systemEvents->observe(SystemEvent::screensDidWake, [this, refresh] {
                refresh();
                armDayChange();
            }));
        observers_.push_back(env_.systemEvents->observe(SystemEvent::screenUnlocked, refresh));
    }
    followDayChanges();
    // A list hidden or shown again is checked for due reminders at once.
    observers_.push_back(env_.settings.remindersHiddenListIDs.subscribe(
        [this, alive, previous = env_.settings.remindersHiddenListIDs.get()](
            const std::vector<std::string>& hidden) mutable {
            if (!alive.lock() || hidden == previous)
                return;
            previous = hidden;
            checkDueReminders();
        }));
    if (standing.get() == ReminderAccessStanding::granted)
        scheduleRefresh(Duration::zero());
}

void RemindersService::followDayChanges() {
    if (env_.clockChanges)
        observers_.push_back(env_.clockChanges->observe([this] {
            scheduleRefresh(kReloadDelay);
            armDayChange();
        }));
    armDayChange();
}

// A wake-up at the next local midnight, which reloads (the agenda's days move) and arms the next.
void RemindersService::armDayChange() {
    const ReminderCalendar calendar = env_.calendar();
    const auto midnight = calendar.addingDays(calendar.startOfDay(now()), 1);
    dayChange_.schedule(midnight, [this] {
        scheduleRefresh(kReloadDelay);
        armDayChange();
    });
}

void RemindersService::scheduleRefresh(Duration delay) {
    pendingRefresh_ = env_.mainQueue.after(delay, [this] {
        pendingRefresh_ = Subscription();
        load();
    });
}

void RemindersService::connect(std::function<void(ReminderAccessStanding)> done) {
    std::weak_ptr<bool> alive = alive_;
    const auto finish = [this, alive, done] {
        if (!alive.lock())
            return;
        if (standing.get() != ReminderAccessStanding::granted) {
            if (done)
                done(standing.get());
            return;
        }
        load([this, alive, done] {
            if (alive.lock() && done)
                done(standing.get());
        });
    };
    if (standing.get() == ReminderAccessStanding::notDetermined) {
        env_.store.requestAccess([this, alive, finish](ReminderAccessStanding answer) {
            if (!alive.lock())
                return;
            standing.set(answer);
            finish();
        });
        return;
    }
    standing.set(env_.store.standing());
    finish();
}

void RemindersService::load(std::function<void()> done) {
    standing.set(env_.store.standing());
    if (standing.get() != ReminderAccessStanding::granted) {
        lists.set({});
        reminders.set({});
        completed.set({});
        alerting.set({});
        hasLoaded.set(false);
        deadline_.schedule(std::nullopt, {});
        if (done)
            done();
        return;
    }
    lists.set(env_.store.lists());
    std::weak_ptr<bool> alive = alive_;
    env_.store.reminders([this, alive, done](std::vector<ReminderItem> items) {
        if (!alive.lock())
            return;
        reminders.set(std::move(items));
        hasLoaded.set(true);
        checkDueReminders();
        loadCompleted(done);
    });
}

void RemindersService::loadCompleted(std::function<void()> done) {
    if (!showsCompleted_ || standing.get() != ReminderAccessStanding::granted) {
        if (done)
            done();
        return;
    }
    const ReminderCalendar calendar = env_.calendar();
    const WallTime since =
        calendar.addingDays(calendar.startOfDay(now()), -kCompletedDays).value_or(now());
    std::weak_ptr<bool> alive = alive_;
    env_.store.completed(since, [this, alive, done](std::vector<ReminderItem> items) {
        if (!alive.lock())
            return;
        // Switched off while the store read: the answer is dropped.
        if (showsCompleted_)
            completed.set(std::move(items));
        if (done)
            done();
    });
}

void RemindersService::setShowsCompleted(bool shows) {
    if (shows == showsCompleted_)
        return;
    showsCompleted_ = shows;
    if (shows)
        loadCompleted();
    else
        completed.set({});
}

std::vector<ReminderItem> RemindersService::visibleItems(
    const std::vector<ReminderItem>& items) const {
    const auto& hidden = env_.settings.remindersHiddenListIDs.get();
    const std::set<std::string> hiddenSet(hidden.begin(), hidden.end());
    std::vector<ReminderItem> visible;
    visible.reserve(items.size());
    for (const ReminderItem& item : items)
        if (!hiddenSet.contains(item.listID))
            visible.push_back(item);
    return visible;
}

std::vector<ReminderList> RemindersService::visibleLists() const {
    const auto& hidden = env_.settings.remindersHiddenListIDs.get();
    const std::set<std::string> hiddenSet(hidden.begin(), hidden.end());
    std::vector<ReminderList> visible;
    for (const ReminderList& one : lists.get())
        if (!hiddenSet.contains(one.id))
            visible.push_back(one);
    return visible;
}

std::optional<ReminderList> RemindersService::list(const std::string& id) const {
    for (const ReminderList& one : lists.get())
        if (one.id == id)
            return one;
    return std::nullopt;
}

int RemindersService::dueToday() const {
    const WallTime moment = now();
    const ReminderCalendar calendar = env_.calendar();
    const WallTime start = calendar.startOfDay(moment);
    const WallTime end = calendar.addingDays(start, 1).value_or(moment);
    int count = 0;
    for (const ReminderItem& item : visibleReminders()) {
        if (item.isCompleted || !item.due)
            continue;
        // A reminder timed at the very start of tomorrow still counts as today's.
        if (item.due->hasTime ? item.due->date <= end : item.due->date < end)
            ++count;
    }
    return count;
}

int RemindersService::scheduledCount() const {
    int count = 0;
    for (const ReminderItem& item : visibleReminders())
        if (item.due)
            ++count;
    return count;
}

ReminderDraft RemindersService::parseReminderPhrase(const std::string& phrase,
                                                    WallTime moment) const {
    return korvane::parseReminderPhrase(phrase, moment, env_.calendar());
}

std::string RemindersService::reminderConfirmation(const ReminderItem& reminder,
                                                   WallTime moment) const {
    return korvane::reminderConfirmation(reminder, moment, env_.calendar());
}

}  // namespace korvane
