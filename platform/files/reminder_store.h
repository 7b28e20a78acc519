#pragma once

// ReminderStore: the user's reminders database as the platform keeps it: lists of reminders, and
// in them reminders with a title, notes, a due (a date, with a time of day or without, in a time
// zone or floating), alarms (at a moment, some time from the due, or at a place), repeat rules,
// a priority 0 to 9 (1 highest, 0 none) and a completion. It answers whether the user let the
// program use it, reads the lists and the reminders, writes a reminder and removes one, each
// committed at once, and tells when its data may have changed (a burst of changes, the program's
// own writes included, gives one call).
//
// Reading the reminders is slow for a large database: those reads answer later, on the main
// thread. Whatever a write does not model (other properties, location alarms, rules as written)
// is kept as it stands.
//
// Main thread only: every call and every answer runs there.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"
#include "core/result.h"
#include "core/time/clock.h"

namespace korvane::platform {

enum class ReminderStoreAuthorization { notDetermined, restricted, denied, fullAccess, writeOnly };

struct ReminderStoreColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    bool operator==(const ReminderStoreColor&) const = default;
};

struct ReminderStoreList {
    std::string id;     // stable while the list exists
    std::string title;  // may be empty
    std::optional<ReminderStoreColor> color;  // none when the list gives none that reads
    std::optional<std::string> source;        // the account it lives in; none without one
    bool allowsModifications = true;
    bool operator==(const ReminderStoreList&) const = default;
};

// A date as the database writes it: a day alone (no hour), or a day and a time of day in
// `timeZone` (an IANA id, "UTC"), or floating (no zone: read in the reader's own).
struct ReminderStoreDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    std::optional<int> hour;
    int minute = 0;
    int second = 0;
    std::optional<std::string> timeZone;
    bool operator==(const ReminderStoreDate&) const = default;
};

struct ReminderStoreAlarm {
    enum class Kind { absolute, relative, location };
    Kind kind = Kind::absolute;
    WallTime date{};           // for `absolute`
    double offsetSeconds = 0;  // for `relative`: after the due (negative: before)
    // The alarm as the database holds it; a save writes it back as it stands. Empty for an alarm
    // the program makes.
    std::string original;
    bool operator==(const ReminderStoreAlarm&) const = default;
};

struct ReminderStoreRule {
    enum class Frequency { secondly, minutely, hourly, daily, weekly, monthly, yearly };
    Frequency frequency = Frequency::daily;
    int interval = 1;
    std::vector<int> daysOfWeek;  // 1 = Sunday ... 7 = Saturday
    bool hasDaysOfMonth = false;
    bool hasMonthsOfYear = false;
    bool hasWeeksOfYear = false;
    bool hasDaysOfYear = false;
    bool hasSetPositions = false;
    // The rule as the database holds it; a save writes it back as it stands. Empty for a rule
    // the program makes.
    std::string original;
    bool operator==(const ReminderStoreRule&) const = default;
};

struct ReminderStoreItem {
    std::string id;      // empty for a reminder not saved yet
    std::string listID;  // empty when it is in no list
    std::string title;   // empty when it has none
    std::optional<std::string> notes;
    std::optional<ReminderStoreDate> due;
    std::optional<ReminderStoreDate> start;
    std::vector<ReminderStoreAlarm> alarms;
    std::vector<ReminderStoreRule> rules;
    int priority = 0;  // 0 none, 1 highest ... 9 lowest
    bool completed = false;
    std::optional<WallTime> completionDate;
    bool operator==(const ReminderStoreItem&) const = default;
};

class ReminderStore {
public:
    virtual ~ReminderStore() = default;

    virtual ReminderStoreAuthorization authorization() const = 0;
    // Asks the user for access (on Linux: records the user's consent, and makes a first list when
    // there is none); `done` gets a failure's text, or none, once, on the main thread.
    virtual void requestAccess(std::function<void(std::optional<std::string> error)> done) = 0;
    // The lists, in the database's order; empty without full access.
    virtual std::vector<ReminderStoreList> lists() = 0;
    // The list new reminders go to when the program names none; none without one.
    virtual std::optional<std::string> defaultListID() = 0;
    // Every reminder not completed, or every one completed at or after `since`, in the
    // database's order; `done` runs once, later, on the main thread. Empty without full access.
    virtual void fetchIncomplete(std::function<void(std::vector<ReminderStoreItem>)> done) = 0;
    virtual void fetchCompleted(WallTime since,
                                std::function<void(std::vector<ReminderStoreItem>)> done) = 0;
    // The reminder with `id` as the database holds it now; none when there is none.
    virtual std::optional<ReminderStoreItem> item(const std::string& id) = 0;
    // Writes `item` (a new reminder into its list when its id is empty) and commits it: the
    // reminder as saved, or why it could not be.
    virtual Result<ReminderStoreItem> save(const ReminderStoreItem& item) = 0;
    virtual Result<void> remove(const std::string& id) = 0;
    // Calls `changed` when the data may have changed; one call for a burst.
    [[nodiscard]] virtual Subscription observeChanges(std::function<void()> changed) = 0;
    // Where the reminders are kept, as the user is told (an absolute folder); empty for a store
    // that keeps them elsewhere.
    virtual std::string folder() const = 0;
};

}  // namespace korvane::platform
