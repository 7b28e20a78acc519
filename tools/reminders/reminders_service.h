#pragma once

// RemindersService: the program's one model of the user's reminders. It owns the way to the
// store (ReminderStoring), publishes the access standing, the lists, the open reminders, the ones
// completed in the last 30 days (while they are wanted), the reminders being announced and the
// last change that can be undone, and keeps them fresh: a store change, the computer or its
// screens waking, the screen unlocking, the day changing or the clock being set schedule a reload
// 0.3 s later, a burst giving one. Every load with access ends with the due check, which
// announces reminders that come due through `onDue` (with the alert sound when on time), once,
// also across restarts (ReminderAlertMemory). Every change to a reminder goes through it
// (reminders_service_changes.cpp): it is written to the store, mirrored at once in the published
// lists, recorded for 8 seconds as the last change, and undone within 10 seconds; a refused
// change is logged (category "Reminders").
//
// Main thread: every call, answer and callback runs there. The callbacks it hands out hold it
// weakly and do nothing once it is gone.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"
#include "core/result.h"
#include "core/time/clock.h"
#include "tools/island_deadline_timer.h"
#include "tools/reminders/reminder_calendar.h"
#include "tools/reminders/reminder_change.h"
#include "tools/reminders/reminder_item.h"
#include "tools/reminders/reminder_list.h"
#include "tools/reminders/reminder_quick_time.h"
#include "tools/reminders/store/reminder_storing.h"

namespace korvane {

class ReminderAlertMemory;
class Scheduler;
struct ToolSettings;

namespace platform {
class NamedSounds;
class SystemEvents;
class WallClockChanges;
}  // namespace platform

struct RemindersServiceEnvironment {
    Scheduler& mainQueue;  // the reload, the undo expiry, the due and day-change wake-ups
    ReminderStoring& store;
    ReminderAlertMemory& memory;
    ToolSettings& settings;
    // The calendar every date is reckoned in; the program's follows the process's zone.
    std::function<ReminderCalendar()> calendar = [] { return ReminderCalendar::current(); };
    // Wake, screens waking and unlocking; none: not heard.
    platform::SystemEvents* systemEvents = nullptr;
    // The wall clock set or the zone changed; none: not heard.
    platform::WallClockChanges* clockChanges = nullptr;
    // The alert sound ("Ping"); none: silent.
    platform::NamedSounds* sounds = nullptr;
};

class RemindersService {
public:
    // How long a change can be undone, and how long the undo bar offers it.
    static constexpr Duration kUndoWindow = std::chrono::seconds(10);
    static constexpr Duration kUndoShown = std::chrono::seconds(8);
    static constexpr Duration kReloadDelay = std::chrono::milliseconds(300);
    static constexpr int kCompletedDays = 30;

    explicit RemindersService(RemindersServiceEnvironment environment);
    ~RemindersService();
    RemindersService(const RemindersService&) = delete;
    RemindersService& operator=(const RemindersService&) = delete;

    Observable<ReminderAccessStanding> standing{ReminderAccessStanding::notDetermined};
    Observable<std::vector<ReminderList>> lists;  // every list, hidden ones included
    Observable<std::vector<ReminderItem>> reminders;  // the open ones of every list
    // Completed in the last 30 days; kept only while setShowsCompleted(true).
    Observable<std::vector<ReminderItem>> completed;
    Observable<bool> hasLoaded{false};  // a load with access has published the open reminders
    Observable<std::vector<ReminderItem>> alerting;  // being announced
    Observable<std::optional<ReminderUndo>> lastChange;
    // Asked to announce `alerting` (true: on time); answers whether the island shows it.
    std::function<bool(bool chime)> onDue;

    // Once: follows the store, the desktop's wake and unlock, the day and the hidden lists, and
    // loads when access is granted already.
    void activate();
    // Asks for access when it was never asked (else reads the standing again) and loads when
    // granted; `done` gets the standing.
    void connect(std::function<void(ReminderAccessStanding)> done = {});
    // Reloads everything; `done` once the open (and the wanted completed) reminders are in.
    void load(std::function<void()> done = {});
    void loadCompleted(std::function<void()> done = {});
    void setShowsCompleted(bool shows);
    bool showsCompleted() const { return showsCompleted_; }
    // A reload `delay` from now, in place of one scheduled before that has not run.
    void scheduleRefresh(Duration delay);

    // `items` without the reminders of the lists the user hid.
    std::vector<ReminderItem> visibleItems(const std::vector<ReminderItem>& items) const;
    std::vector<ReminderItem> visibleReminders() const { return visibleItems(reminders.get()); }
    std::vector<ReminderItem> visibleCompleted() const { return visibleItems(completed.get()); }
    std::vector<ReminderList> visibleLists() const;
    // The list with `id`, hidden ones included.
    std::optional<ReminderList> list(const std::string& id) const;
    // Visible open reminders due by the end of today (overdue ones too), and those with a due.
    int dueToday() const;
    int scheduledCount() const;

    // The due check (reminders_service_alerts.cpp), and the wake-up for the next alert moment.
    void checkDueReminders();
    void scheduleNextDueCheck();

    // The changes (reminders_service_changes.cpp). Only add() tells its caller why a change
    // failed; apply() and reopen() say whether the store took it, so that a view showing the
    // change ahead of the store can take it back. The title add() and rename() are given is
    // taken as core/text's withoutControlCharacters makes it: line breaks are spaces and other
    // control characters are left out.
    Result<ReminderItem> add(const ReminderDraft& draft,
                             const std::optional<std::string>& listID = std::nullopt);
    bool apply(const ReminderChange& change, const std::string& id, ReminderUndo::Kind kind);
    void reschedule(const std::string& id, const ReminderQuickTime& time);
    void rename(const std::string& id, const std::string& text);
    bool reopen(const std::string& id);
    void remove(const std::string& id);
    void undo();

    // A phrase read as a draft at `now` in the service's calendar.
    ReminderDraft parseReminderPhrase(const std::string& phrase, WallTime now) const;
    // The confirmation of a reminder just added, at `now`, in the current locale.
    std::string reminderConfirmation(const ReminderItem& reminder, WallTime now) const;
    ReminderCalendar calendar() const { return env_.calendar(); }
    WallTime now() const;

private:
    void followDayChanges();
    void armDayChange();
    // The list an addition without a list goes to.
    std::optional<std::string> targetListID() const;
    void upsertOpen(const ReminderItem& item);
    void moveToCompleted(const ReminderItem& item);
    void removeID(Observable<std::vector<ReminderItem>>& from, const std::string& id);
    void recordUndo(ReminderUndo::Kind kind, std::optional<ReminderItem> before,
                    std::optional<ReminderItem> after);
    void undoChange(const ReminderUndo& change);

    RemindersServiceEnvironment env_;
    IslandDeadlineTimer deadline_;
    IslandDeadlineTimer dayChange_;
    Subscription pendingRefresh_;
    Subscription undoExpiry_;
    std::vector<Subscription> observers_;
    bool activated_ = false;
    bool showsCompleted_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
