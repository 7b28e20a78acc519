#include "island/reminders/island_reminder_texts.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/localized.h"
#include "core/text/outside_line.h"
#include "island/tools/texts/duration_text.h"
#include "tools/reminders/reminder_calendar.h"
#include "tools/reminders/reminder_days.h"
#include "tools/reminders/reminder_texts.h"

namespace korvane {
namespace {

constexpr std::string_view kReminderSeparator = " \u00B7 ";

// The parts joined by the separator, each keeping a direction it leaves open (a list's name, a
// title) to itself.
std::string joinedParts(const std::vector<std::string>& parts) {
    std::string line;
    for (const std::string& part : parts) {
        if (part.empty())
            continue;
        if (!line.empty())
            line += kReminderSeparator;
        line += withDirectionsClosed(part);
    }
    return line;
}

// The name the list is shown under, when `show` says to name it and it is known.
std::string listPart(const ReminderItem& item, bool show, const std::vector<ReminderList>& lists) {
    if (!show)
        return {};
    const auto list = std::find_if(lists.begin(), lists.end(),
                                   [&](const ReminderList& one) { return one.id == item.listID; });
    return list == lists.end() ? std::string() : list->displayName(lists);
}

}  // namespace

std::string reminderScopeName(ReminderScope::Kind kind, WallTime now,
                              const ReminderCalendar& calendar, std::string_view locale) {
    switch (kind) {
        case ReminderScope::Kind::today:
            return ReminderAgenda::Section{ReminderAgenda::Section::Kind::today, {}}.title(
                now, calendar, locale);
        case ReminderScope::Kind::scheduled:
            // The Reminders page's list of every reminder with a date, as the Reminders app
            // names its smart list.
            return localized("ReminderScope", "Scheduled");
        case ReminderScope::Kind::completed:
            // The Reminders page's list of the reminders already done, as the Reminders app
            // names its smart list.
            return localized("ReminderScope", "Completed");
        case ReminderScope::Kind::all:
        case ReminderScope::Kind::list:
            // The Reminders page's list of every reminder in every list, as the Reminders app
            // names it.
            return localized("ReminderScope", "All");
    }
    return {};
}

std::string reminderQuickTimeTitle(const ReminderQuickTime& time, std::string_view locale) {
    using Kind = ReminderQuickTime::Kind;
    switch (time.kind) {
        case Kind::inMinutes:
            return fullDurationText(time.amount * 60.0, locale);
        case Kind::inHours:
            return fullDurationText(time.amount * 3600.0, locale);
        case Kind::thisEvening:
            return localized("ReminderQuickTime", "This Evening");
        case Kind::tomorrowMorning:
            return localized("ReminderQuickTime", "Tomorrow");
        case Kind::thisWeekend:
            return localized("ReminderQuickTime", "This Weekend");
        case Kind::nextWeek:
            return localized("ReminderQuickTime", "Next Week");
        case Kind::noDate:
            return localized("ReminderQuickTime", "No Date");
    }
    return {};
}

std::string reminderUndoMessage(const ReminderUndo& change, WallTime now,
                                const ReminderCalendar& calendar, std::string_view locale) {
    using Kind = ReminderUndo::Kind;
    const ReminderItem* shown = change.after    ? &*change.after
                                : change.before ? &*change.before
                                                : nullptr;
    const std::string title = shown ? shown->title : std::string();
    const auto dateOf = [&](const ReminderDue& due) {
        return reminderDueText(due, now, calendar, locale, ReminderTextPlace::middleOfSentence);
    };
    switch (change.kind) {
        case Kind::added:
            return fmt::format(fmt::runtime(localized("ReminderUndo", "Added \u201C{}\u201D")),
                               title);
        case Kind::completed:
            // A repeating reminder the store moved on instead of marking it done.
            if (change.after && !change.after->isCompleted && change.after->due)
                return fmt::format(fmt::runtime(localized(
                                       "ReminderUndo", "Completed \u201C{}\u201D \u2014 next {}")),
                                   title, dateOf(*change.after->due));
            return fmt::format(fmt::runtime(localized("ReminderUndo", "Completed \u201C{}\u201D")),
                               title);
        case Kind::moved:
            if (change.after && change.after->due)
                return fmt::format(
                    fmt::runtime(localized("ReminderUndo", "Moved \u201C{}\u201D to {}")), title,
                    dateOf(*change.after->due));
            return fmt::format(
                fmt::runtime(localized("ReminderUndo", "\u201C{}\u201D has no date now")), title);
        case Kind::renamed:
            return fmt::format(fmt::runtime(localized("ReminderUndo", "Renamed to \u201C{}\u201D")),
                               title);
        case Kind::deleted:
            return fmt::format(fmt::runtime(localized("ReminderUndo", "Deleted \u201C{}\u201D")),
                               title);
        case Kind::reopened:
            return fmt::format(
                fmt::runtime(localized("ReminderUndo", "\u201C{}\u201D marked as incomplete")),
                title);
    }
    return {};
}

bool reminderIsOverdue(const ReminderDue& due, WallTime now, const ReminderCalendar& calendar) {
    return due.hasTime ? due.date <= now : due.date < calendar.startOfDay(now);
}

std::optional<ReminderRowDate> reminderRowDate(const ReminderItem& item,
                                               const ReminderAgenda::Section& section, WallTime now,
                                               const ReminderCalendar& calendar,
                                               std::string_view locale) {
    using SectionKind = ReminderAgenda::Section::Kind;
    if (item.isCompleted) {
        if (!item.completedAt)
            return std::nullopt;
        // A week ago or more: the day and month, with the year when it was another year.
        if (section.kind == SectionKind::earlier)
            return ReminderRowDate{
                reminderDueText(ReminderDue{*item.completedAt, false}, now, calendar, locale),
                false};
        return ReminderRowDate{reminderTimeText(*item.completedAt, calendar, locale), false};
    }
    if (!item.due)
        return std::nullopt;
    const ReminderDue& due = *item.due;
    const bool overdue = reminderIsOverdue(due, now, calendar);
    if (section.kind == SectionKind::day || section.kind == SectionKind::today ||
        section.kind == SectionKind::tomorrow) {
        if (!due.hasTime)
            return std::nullopt;
        return ReminderRowDate{reminderTimeText(due.date, calendar, locale), overdue};
    }
    return ReminderRowDate{reminderDueText(due, now, calendar, locale), overdue};
}

std::string reminderDueCardDetail(const ReminderItem& item, WallTime now,
                                  const std::vector<ReminderList>& visibleLists,
                                  const std::vector<ReminderList>& lists,
                                  const ReminderCalendar& calendar, std::string_view locale) {
    return joinedParts(
        {item.due ? reminderDueText(*item.due, now, calendar, locale) : std::string(),
         listPart(item, visibleLists.size() > 1, lists)});
}

std::string reminderReceiptDetail(const ReminderItem& item, bool added, WallTime now,
                                  const std::vector<ReminderList>& lists,
                                  const ReminderCalendar& calendar, std::string_view locale) {
    std::string first;
    if (item.due)
        first = reminderDueText(*item.due, now, calendar, locale);
    else
        first = added ? localized("IslandReminderReceipt", "No date \u2014 pick a time below")
                      : localized("IslandReminderReceipt", "No Date");
    return joinedParts({first, item.repeats ? reminderRepeatTitle(*item.repeats) : std::string(),
                        listPart(item, lists.size() > 1, lists)});
}

std::string reminderWidgetCaption(const ReminderItem& item, WallTime now,
                                  const ReminderCalendar& calendar, std::string_view locale) {
    return joinedParts(
        {item.title, item.due ? reminderDueText(*item.due, now, calendar, locale) : std::string()});
}

std::vector<ReminderItem> reminderWidgetRows(const std::vector<ReminderItem>& items, WallTime now,
                                             const ReminderCalendar& calendar) {
    std::vector<ReminderItem> ordered =
        ReminderAgenda(items, ReminderScope{}, now, calendar).items();
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const ReminderItem& item) { return item.due.has_value(); });
    return ordered;
}

}  // namespace korvane
