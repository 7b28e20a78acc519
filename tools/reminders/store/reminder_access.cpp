#include "tools/reminders/store/reminder_access.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/localized.h"
#include "core/logger.h"
#include "platform/files/reminder_store.h"

namespace korvane {

using platform::ReminderStoreAlarm;
using platform::ReminderStoreDate;
using platform::ReminderStoreItem;
using platform::ReminderStoreRule;

namespace {

const Logger& accessLogger() {
    static const Logger logger("app.korvane", "Reminders");
    return logger;
}

// The colour of a list that gives none.
constexpr ReminderColor kUncolouredList{0.04, 0.52, 1.0};

// The calendars the dates of one pass are read in: the given one, and one per zone the records
// name (an unknown zone reads in the given one, as a floating time does).
class ReminderDateReader {
public:
    explicit ReminderDateReader(const ReminderCalendar& calendar) : calendar_(calendar) {}

    std::optional<ReminderDue> due(const ReminderStoreDate& date) {
        const ReminderCalendar& calendar = date.timeZone ? zoned(*date.timeZone) : calendar_;
        const auto day = calendar.date(date.year, date.month, date.day);
        if (!day)
            return std::nullopt;
        if (!date.hour)
            return ReminderDue{*day, false};
        const auto at = calendar.atTime(*day, *date.hour, date.minute, date.second);
        if (!at)
            return std::nullopt;
        return ReminderDue{*at, true};
    }

private:
    const ReminderCalendar& zoned(const std::string& zone) {
        auto found = zones_.find(zone);
        if (found == zones_.end()) {
            ReminderCalendar made(zone, {});
            found = zones_.emplace(zone, made.timeZone() == "Etc/Unknown" ? calendar_ : made).first;
        }
        return found->second;
    }

    const ReminderCalendar& calendar_;
    std::map<std::string, ReminderCalendar> zones_;
};

ReminderPriority priorityOf(int stored) {
    if (stored >= 1 && stored <= 4)
        return ReminderPriority::high;
    if (stored == 5)
        return ReminderPriority::medium;
    if (stored >= 6 && stored <= 9)
        return ReminderPriority::low;
    return ReminderPriority::none;
}

ReminderRepeat repeatOf(const ReminderStoreRule& rule) {
    using F = ReminderStoreRule::Frequency;
    if (rule.hasDaysOfMonth || rule.hasMonthsOfYear || rule.hasWeeksOfYear ||
        rule.hasDaysOfYear || rule.hasSetPositions)
        return ReminderRepeat::custom;
    const std::set<int> days(rule.daysOfWeek.begin(), rule.daysOfWeek.end());
    if (rule.frequency == F::daily && rule.interval == 1 && days.empty())
        return ReminderRepeat::daily;
    if (rule.frequency == F::weekly && rule.interval == 1 && days == std::set<int>{2, 3, 4, 5, 6})
        return ReminderRepeat::weekdays;
    if (rule.frequency == F::weekly && rule.interval == 1 && days.size() <= 1)
        return ReminderRepeat::weekly;
    if (rule.frequency == F::weekly && rule.interval == 2 && days.size() <= 1)
        return ReminderRepeat::everyOtherWeek;
    if (rule.frequency == F::monthly && rule.interval == 1 && days.empty())
        return ReminderRepeat::monthly;
    if (rule.frequency == F::yearly && rule.interval == 1 && days.empty())
        return ReminderRepeat::yearly;
    return ReminderRepeat::custom;
}

std::optional<ReminderStoreRule> ruleFor(ReminderRepeat repeat) {
    using F = ReminderStoreRule::Frequency;
    switch (repeat) {
        case ReminderRepeat::daily:
            return ReminderStoreRule{.frequency = F::daily};
        case ReminderRepeat::weekdays:
            return ReminderStoreRule{.frequency = F::weekly, .daysOfWeek = {2, 3, 4, 5, 6}};
        case ReminderRepeat::weekly:
            return ReminderStoreRule{.frequency = F::weekly};
        case ReminderRepeat::everyOtherWeek:
            return ReminderStoreRule{.frequency = F::weekly, .interval = 2};
        case ReminderRepeat::monthly:
            return ReminderStoreRule{.frequency = F::monthly};
        case ReminderRepeat::yearly:
            return ReminderStoreRule{.frequency = F::yearly};
        case ReminderRepeat::custom:
            break;
    }
    return std::nullopt;
}

ReminderItem itemFrom(const ReminderStoreItem& stored, ReminderDateReader& dates) {
    ReminderItem item;
    item.id = stored.id;
    item.title = stored.title;
    if (stored.notes && !stored.notes->empty())
        item.notes = stored.notes;
    if (stored.due)
        item.due = dates.due(*stored.due);
    for (const ReminderStoreAlarm& alarm : stored.alarms) {
        std::optional<WallTime> moment;
        if (alarm.kind == ReminderStoreAlarm::Kind::absolute)
            moment = alarm.date;
        else if (alarm.kind == ReminderStoreAlarm::Kind::relative && item.due && item.due->hasTime)
            moment = movedBy(item.due->date, alarm.offsetSeconds);
        if (moment && (!item.alarm || *moment < *item.alarm))
            item.alarm = moment;
    }
    if (!stored.rules.empty())
        item.repeats = repeatOf(stored.rules.front());
    item.priority = priorityOf(stored.priority);
    item.listID = stored.listID;
    item.isCompleted = stored.completed;
    item.completedAt = stored.completionDate;
    return item;
}

// Writes `due` on the record: the alarms not at a place give way to one at a timed due's
// moment; a timed due is kept to the minute in the calendar's zone, a day alone without a zone.
// No due also takes the start and the repeat rules away.
void writeDue(ReminderStoreItem& item, const std::optional<ReminderDue>& due,
              const ReminderCalendar& calendar) {
    std::erase_if(item.alarms, [](const ReminderStoreAlarm& alarm) {
        return alarm.kind != ReminderStoreAlarm::Kind::location;
    });
    if (!due) {
        item.due.reset();
        item.start.reset();
        item.rules.clear();
        return;
    }
    const ReminderCalendar::Fields fields = calendar.fields(due->date);
    ReminderStoreDate date{.year = fields.year, .month = fields.month, .day = fields.day};
    if (due->hasTime) {
        date.hour = fields.hour;
        date.minute = fields.minute;
        date.timeZone = calendar.timeZone();
        item.alarms.push_back({.kind = ReminderStoreAlarm::Kind::absolute, .date = due->date});
    }
    item.due = date;
}

std::vector<ReminderList> listsFrom(const std::vector<platform::ReminderStoreList>& stored) {
    std::vector<ReminderList> lists;
    lists.reserve(stored.size());
    for (const auto& list : stored) {
        lists.push_back({
            .id = list.id,
            .title = list.title,
            .color = list.color ? ReminderColor{list.color->red, list.color->green,
                                                list.color->blue}
                                : kUncolouredList,
            .account = list.source.value_or(std::string()),
            .allowsChanges = list.allowsModifications,
        });
    }
    return lists;
}

}  // namespace

Error reminderAccessError(ReminderAccessError error) {
    switch (error) {
        case ReminderAccessError::notGranted:
            return {"reminders.notGranted",
                    localized("ReminderAccess", "Korvane can't reach your reminders.")};
        case ReminderAccessError::notFound:
            return {"reminders.notFound", localized("ReminderAccess", "That reminder is gone.")};
        case ReminderAccessError::readOnlyList:
            return {"reminders.readOnlyList",
                    localized("ReminderAccess", "That list can't be changed.")};
    }
    return {};
}

ReminderAccess::ReminderAccess(platform::ReminderStore& store, std::function<WallTime()> clock,
                               std::function<ReminderCalendar()> calendar)
    : store_(store), clock_(std::move(clock)), calendar_(std::move(calendar)) {
    changes_ = store_.observeChanges([this] {
        if (onChange)
            onChange();
    });
}

ReminderAccess::~ReminderAccess() {
    *alive_ = false;
}

bool ReminderAccess::granted() const {
    return store_.authorization() == platform::ReminderStoreAuthorization::fullAccess;
}

ReminderAccessStanding ReminderAccess::standing() const {
    using A = platform::ReminderStoreAuthorization;
    switch (store_.authorization()) {
        case A::notDetermined:
            return ReminderAccessStanding::notDetermined;
        case A::restricted:
            return ReminderAccessStanding::restricted;
        case A::fullAccess:
            return ReminderAccessStanding::granted;
        case A::denied:
        case A::writeOnly:
            break;
    }
    return ReminderAccessStanding::denied;
}

void ReminderAccess::requestAccess(std::function<void(ReminderAccessStanding)> done) {
    store_.requestAccess([this, done = std::move(done)](std::optional<std::string> error) {
        if (error)
            accessLogger().error("Reminders access request failed: {} [reminder-store]",
                                 privateValue(*error));
        done(standing());
    });
}

std::vector<ReminderList> ReminderAccess::lists() {
    if (!granted())
        return {};
    return listsFrom(store_.lists());
}

std::optional<std::string> ReminderAccess::defaultListID() {
    if (!granted())
        return std::nullopt;
    return store_.defaultListID();
}

ReminderItem ReminderAccess::item(const ReminderStoreItem& stored,
                                  const ReminderCalendar& calendar) {
    ReminderDateReader dates(calendar);
    return itemFrom(stored, dates);
}

void ReminderAccess::reminders(std::function<void(std::vector<ReminderItem>)> done) {
    if (!granted()) {
        done({});
        return;
    }
    store_.fetchIncomplete(
        [calendar = calendar_(), done = std::move(done)](std::vector<ReminderStoreItem> stored) {
            ReminderDateReader dates(calendar);
            std::vector<ReminderItem> items;
            items.reserve(stored.size());
            for (const auto& one : stored)
                items.push_back(itemFrom(one, dates));
            done(std::move(items));
        });
}

void ReminderAccess::completed(WallTime since,
                               std::function<void(std::vector<ReminderItem>)> done) {
    if (!granted()) {
        done({});
        return;
    }
    store_.fetchCompleted(since, [calendar = calendar_(), done = std::move(done)](
                                     std::vector<ReminderStoreItem> stored) {
        ReminderDateReader dates(calendar);
        std::vector<ReminderItem> items;
        items.reserve(stored.size());
        for (const auto& one : stored)
            items.push_back(itemFrom(one, dates));
        done(std::move(items));
    });
}

Result<ReminderItem> ReminderAccess::saved(const ReminderStoreItem& item) {
    auto result = store_.save(item);
    if (!result)
        return fail(result.error());
    return ReminderAccess::item(*result, calendar_());
}

Result<ReminderItem> ReminderAccess::add(const ReminderDraft& draft,
                                         const std::optional<std::string>& listID) {
    if (!granted())
        return fail(reminderAccessError(ReminderAccessError::notGranted));
    const auto lists = store_.lists();
    const auto named = [&](const std::optional<std::string>& id) {
        return std::find_if(lists.begin(), lists.end(),
                            [&](const auto& list) { return id && list.id == *id; });
    };
    // A list the store does not know falls back to its default list.
    auto list = named(listID);
    if (list == lists.end())
        list = named(store_.defaultListID());
    if (list == lists.end())
        return fail(reminderAccessError(ReminderAccessError::notFound));
    if (!list->allowsModifications)
        return fail(reminderAccessError(ReminderAccessError::readOnlyList));

    const ReminderCalendar calendar = calendar_();
    ReminderStoreItem item;
    item.title = draft.title;
    item.listID = list->id;
    writeDue(item, draft.due, calendar);
    // A repeat rule needs a due to repeat from; without one it is dropped.
    if (draft.repeats && draft.due)
        if (auto rule = ruleFor(*draft.repeats))
            item.rules.push_back(std::move(*rule));
    return saved(item);
}

Result<ReminderItem> ReminderAccess::apply(const ReminderChange& change, const std::string& id) {
    if (!granted())
        return fail(reminderAccessError(ReminderAccessError::notGranted));
    auto found = store_.item(id);
    if (!found)
        return fail(reminderAccessError(ReminderAccessError::notFound));
    ReminderStoreItem item = std::move(*found);
    const ReminderCalendar calendar = calendar_();
    const auto markDone = [&] {
        item.completed = true;
        item.completionDate = clock_();
    };
    std::visit(
        [&](const auto& value) {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, ReminderChange::CompletedAt>) {
                item.completed = true;
                item.completionDate = value.date;
            } else if constexpr (std::is_same_v<Value, ReminderChange::Due>) {
                writeDue(item, value.due, calendar);
            } else if constexpr (std::is_same_v<Value, ReminderChange::Title>) {
                item.title = value.title;
            } else if constexpr (std::is_same_v<Value, ReminderChange::DueWithRepeat>) {
                writeDue(item, value.due, calendar);
                if (item.rules.empty())
                    if (auto rule = ruleFor(value.repeats))
                        item.rules.push_back(std::move(*rule));
            } else if constexpr (std::is_same_v<Value, ReminderChange::Reopen>) {
                item.completed = false;
                item.completionDate.reset();
            } else {
                const ReminderItem current = ReminderAccess::item(item, calendar);
                if (!current.repeats || !current.due) {
                    markDone();
                    return;
                }
                // A repeating reminder moves on to its first occurrence after now (after today
                // for a day alone) and stays open.
                const WallTime now = clock_();
                const WallTime threshold =
                    current.due->hasTime ? now : calendar.startOfDay(now);
                auto next = nextDate(*current.repeats, current.due->date, calendar);
                for (int step = 0; next && *next <= threshold && step < 1000; ++step)
                    next = nextDate(*current.repeats, *next, calendar);
                if (!next) {
                    markDone();
                    return;
                }
                writeDue(item, ReminderDue{*next, current.due->hasTime}, calendar);
            }
        },
        change.value);
    return saved(item);
}

Result<void> ReminderAccess::remove(const std::string& id) {
    if (!granted())
        return fail(reminderAccessError(ReminderAccessError::notGranted));
    if (!store_.item(id))
        return fail(reminderAccessError(ReminderAccessError::notFound));
    return store_.remove(id);
}

}  // namespace korvane
