#include "tools/reminders/reminder_agenda.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <numeric>
#include <optional>

#include "core/localized.h"
#include "tools/reminders/reminder_calendar.h"
#include "tools/reminders/reminder_texts.h"

namespace korvane {
namespace {

using Section = ReminderAgenda::Section;
using SectionKind = ReminderAgenda::Section::Kind;

// 1 January 2001, from which a day section's order counts its seconds.
constexpr std::chrono::seconds kAgendaReferenceDate{978'307'200};

// What orders the reminders of one open section: taken once per reminder, so a sort compares
// numbers, and titles only when due and priority tie.
struct AgendaEntry {
    const ReminderItem* item;
    Section section;
    double sectionOrder;
    bool hasDue;
    WallTime instant;  // a due on a day alone counts one second before that day's start
};

// Titles as a file browser sorts them: case-insensitive, numbers by value ("Item 2" before
// "Item 10"); each title's key is made once, when a sort first needs it.
class AgendaTitleKeys {
public:
    explicit AgendaTitleKeys(std::size_t count) : keys_(count) {
        UErrorCode status = U_ZERO_ERROR;
        // The POSIX locale (no language set) orders by character codes, upper case first; a
        // file browser there still sorts by the root order.
        const icu::Locale& current = icu::Locale::getDefault();
        const icu::Locale where =
            std::string_view(current.getName()) == "en_US_POSIX" ? icu::Locale::getRoot() : current;
        collator_.reset(icu::Collator::createInstance(where, status));
        if (U_FAILURE(status)) {
            collator_.reset();
            return;
        }
        collator_->setStrength(icu::Collator::SECONDARY);
        collator_->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    }

    int compare(std::size_t a, const std::string& titleA, std::size_t b,
                const std::string& titleB) {
        if (!collator_)
            return titleA.compare(titleB);
        const std::string& first = key(a, titleA);
        const std::string& second = key(b, titleB);
        return first.compare(second);
    }

private:
    const std::string& key(std::size_t index, const std::string& title) {
        auto& held = keys_[index];
        if (!held) {
            const icu::UnicodeString text = icu::UnicodeString::fromUTF8(title);
            // A guess at the key's length first, so that most keys are written in one pass; a
            // longer key is written again into the room it asked for.
            std::string bytes(static_cast<std::size_t>(text.length()) * 4 + 16, '\0');
            const auto write = [&] {
                return static_cast<std::size_t>(
                    collator_->getSortKey(text, reinterpret_cast<uint8_t*>(bytes.data()),
                                          static_cast<int32_t>(bytes.size())));
            };
            const std::size_t length = write();
            if (length > bytes.size()) {
                bytes.assign(length, '\0');
                write();
            }
            bytes.resize(length);
            held = std::move(bytes);
        }
        return *held;
    }

    std::unique_ptr<icu::Collator> collator_;
    std::vector<std::optional<std::string>> keys_;
};

bool selects(const ReminderScope& scope, const ReminderItem& item, WallTime startOfTomorrow) {
    switch (scope.kind) {
        case ReminderScope::Kind::all:
            return true;
        case ReminderScope::Kind::today:
            // A reminder timed at the very start of tomorrow still counts as today's.
            return item.due && (item.due->hasTime ? item.due->date <= startOfTomorrow
                                                  : item.due->date < startOfTomorrow);
        case ReminderScope::Kind::scheduled:
            return item.due.has_value();
        case ReminderScope::Kind::list:
            return item.listID == scope.listID;
        case ReminderScope::Kind::completed:
            break;
    }
    return false;
}

// The starts of today and of the next seven days, taken once for the whole agenda: a reminder's
// section is then found by comparing its due with them, not by asking the calendar again for
// every reminder.
class AgendaDays {
public:
    AgendaDays(WallTime now, const ReminderCalendar& calendar)
        : now_(now), starts_{calendar.startOfDay(now)} {
        for (int day = 1; day < static_cast<int>(starts_.size()); ++day)
            starts_[day] = calendar.addingDays(starts_[0], day).value_or(WallTime::max());
    }

    WallTime startOfToday() const { return starts_[0]; }
    WallTime startOfTomorrow() const { return starts_[1]; }

    Section openSection(const ReminderItem& item) const {
        if (!item.due)
            return {SectionKind::noDate};
        const ReminderDue& due = *item.due;
        if ((due.hasTime && due.date <= now_) || (!due.hasTime && due.date < starts_[0]))
            return {SectionKind::overdue};
        // Today, tomorrow, then a section for each of the next days up to the sixth.
        for (std::size_t day = 1; day < starts_.size(); ++day) {
            if (due.date >= starts_[day])
                continue;
            if (day == 1)
                return {SectionKind::today};
            if (day == 2)
                return {SectionKind::tomorrow};
            return {SectionKind::day, starts_[day - 1]};
        }
        return {SectionKind::later};
    }

private:
    WallTime now_;
    std::array<WallTime, 8> starts_;
};

Section completionSection(const ReminderItem& item, WallTime now,
                          const ReminderCalendar& calendar) {
    if (!item.completedAt)
        return {SectionKind::earlier};
    const WallTime day = calendar.startOfDay(*item.completedAt);
    const auto days = calendar.dayCount(day, calendar.startOfDay(now));
    if (!days || *days < 1)
        return {SectionKind::today};
    if (*days == 1)
        return {SectionKind::yesterday};
    if (*days <= 6)
        return {SectionKind::day, day};
    return {SectionKind::earlier};
}

// A missing completion counts as the distant past.
bool completedBefore(const ReminderItem& a, const ReminderItem& b) {
    const WallTime first = a.completedAt.value_or(WallTime::min());
    const WallTime second = b.completedAt.value_or(WallTime::min());
    if (first != second)
        return first > second;
    return a.id < b.id;
}

}  // namespace

double ReminderAgenda::Section::order() const {
    switch (kind) {
        case Kind::overdue:
            return 0;
        case Kind::today:
            return 1;
        case Kind::tomorrow:
            return 2;
        case Kind::day: {
            const auto since = std::chrono::duration_cast<std::chrono::duration<double>>(
                date.time_since_epoch() - kAgendaReferenceDate);
            return 3 + since.count() / 1e12;
        }
        case Kind::later:
            return 4;
        case Kind::noDate:
            return 5;
        case Kind::yesterday:
        case Kind::earlier:
            return 6;
    }
    return 6;
}

std::string ReminderAgenda::Section::title(WallTime now, const ReminderCalendar& calendar,
                                           std::string_view locale) const {
    switch (kind) {
        case Kind::overdue:
            return localized("ReminderAgenda", "Overdue");
        case Kind::today:
            return relativeDayTitle(now, now, calendar, locale);
        case Kind::tomorrow:
            return relativeDayTitle(calendar.addingDays(now, 1).value_or(now), now, calendar,
                                    locale);
        case Kind::day:
            return reminderWeekdayText(date, calendar, locale);
        case Kind::later:
            return localized("ReminderAgenda", "Later");
        case Kind::noDate:
            return localized("ReminderAgenda", "No Date");
        case Kind::yesterday:
            return relativeDayTitle(calendar.addingDays(now, -1).value_or(now), now, calendar,
                                    locale);
        case Kind::earlier:
            // Translators: completed reminders' last heading: the ones done a week ago or more.
            return localized("ReminderAgenda", "Earlier");
    }
    return {};
}

ReminderAgenda::ReminderAgenda(const std::vector<ReminderItem>& items, const ReminderScope& scope,
                               WallTime now, const ReminderCalendar& calendar) {
    if (scope.kind == ReminderScope::Kind::completed) {
        *this = completed(items, now, calendar);
        return;
    }
    const AgendaDays days(now, calendar);

    std::vector<AgendaEntry> entries;
    entries.reserve(items.size());
    for (const ReminderItem& item : items) {
        if (item.isCompleted || !selects(scope, item, days.startOfTomorrow()))
            continue;
        const Section section = days.openSection(item);
        AgendaEntry entry{&item, section, section.order(), false, {}};
        if (item.due) {
            entry.hasDue = true;
            entry.instant =
                item.due->hasTime ? item.due->date : item.due->date - std::chrono::seconds(1);
        }
        entries.push_back(entry);
    }

    AgendaTitleKeys titles(entries.size());
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const AgendaEntry& x = entries[a];
        const AgendaEntry& y = entries[b];
        if (x.sectionOrder != y.sectionOrder)
            return x.sectionOrder < y.sectionOrder;
        if (x.hasDue != y.hasDue)
            return x.hasDue;
        if (x.hasDue && x.instant != y.instant)
            return x.instant < y.instant;
        if (x.item->priority != y.item->priority)
            return x.item->priority > y.item->priority;
        if (const int titled = titles.compare(a, x.item->title, b, y.item->title); titled != 0)
            return titled < 0;
        return x.item->id < y.item->id;
    });
    for (const std::size_t index : order) {
        const AgendaEntry& entry = entries[index];
        if (groups.empty() || !(groups.back().section == entry.section))
            groups.push_back({entry.section, {}});
        groups.back().items.push_back(*entry.item);
    }
}

ReminderAgenda ReminderAgenda::completed(const std::vector<ReminderItem>& items, WallTime now,
                                         const ReminderCalendar& calendar) {
    std::vector<Group> made;
    for (const ReminderItem& item : items) {
        if (!item.isCompleted)
            continue;
        const Section section = completionSection(item, now, calendar);
        auto found = std::find_if(made.begin(), made.end(),
                                  [&](const Group& group) { return group.section == section; });
        if (found == made.end()) {
            made.push_back({section, {}});
            found = std::prev(made.end());
        }
        found->items.push_back(item);
    }
    for (Group& group : made)
        std::sort(group.items.begin(), group.items.end(), completedBefore);
    // The group that holds the latest completion comes first.
    std::sort(made.begin(), made.end(), [](const Group& a, const Group& b) {
        return completedBefore(a.items.front(), b.items.front());
    });
    ReminderAgenda agenda;
    agenda.groups = std::move(made);
    return agenda;
}

std::size_t ReminderAgenda::itemCount() const {
    std::size_t count = 0;
    for (const Group& group : groups)
        count += group.items.size();
    return count;
}

std::vector<ReminderItem> ReminderAgenda::items() const {
    std::vector<ReminderItem> all;
    all.reserve(itemCount());
    for (const Group& group : groups)
        all.insert(all.end(), group.items.begin(), group.items.end());
    return all;
}

}  // namespace korvane
