#include "platform/linux/files/internal/ics_todo_file.h"

#include <libical/ical.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/text/ascii_text.h"
#include "core/text/utf8_sequence.h"
#include "platform/linux/files/internal/ics_text_parser.h"
#include "platform/linux/files/internal/ics_todo_lines.h"

namespace korvane::platform::internal {
namespace {

namespace chrono = std::chrono;

// A zone as the file names it, without the prefixes that libical's own zones carry
// ("/freeassociation.sourceforge.net/Tzfile/Europe/Berlin").
std::string icsPlainZone(std::string_view tzid) {
    if (!tzid.starts_with('/'))
        return std::string(tzid);
    if (const auto at = tzid.find("/Tzfile/"); at != std::string_view::npos)
        return std::string(tzid.substr(at + 8));
    const auto second = tzid.find('/', 1);
    return std::string(second == std::string_view::npos ? tzid.substr(1) : tzid.substr(second + 1));
}

std::optional<ReminderStoreDate> icsStoreDate(icalproperty* property, icaltimetype time) {
    if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time) || time.year <= 0)
        return std::nullopt;
    ReminderStoreDate date{.year = time.year, .month = time.month, .day = time.day};
    if (time.is_date)
        return date;
    date.hour = time.hour;
    date.minute = time.minute;
    date.second = time.second;
    if (icaltime_is_utc(time)) {
        date.timeZone = "UTC";
    } else if (icalparameter* zone = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER)) {
        if (const char* tzid = icalparameter_get_tzid(zone))
            date.timeZone = icsPlainZone(tzid);
    }
    return date;
}

// A UTC reading as a moment; none outside the wall clock's years.
std::optional<WallTime> icsUtcMoment(const icaltimetype& time) {
    if (icaltime_is_null_time(time) || time.year < 1678 || time.year > 2261)
        return std::nullopt;
    const chrono::year_month_day day{chrono::year(time.year),
                                     chrono::month(static_cast<unsigned>(time.month)),
                                     chrono::day(static_cast<unsigned>(time.day))};
    if (!day.ok())
        return std::nullopt;
    return WallTime(chrono::sys_days(day)) + chrono::hours(time.hour) +
           chrono::minutes(time.minute) + chrono::seconds(time.second);
}

icaltimetype icsUtcTime(WallTime moment) {
    const auto seconds = chrono::floor<chrono::seconds>(moment);
    const auto days = chrono::floor<chrono::days>(seconds);
    const chrono::year_month_day day(days);
    const chrono::hh_mm_ss clock(seconds - days);
    icaltimetype time = icaltime_null_time();
    time.year = static_cast<int>(day.year());
    time.month = static_cast<int>(static_cast<unsigned>(day.month()));
    time.day = static_cast<int>(static_cast<unsigned>(day.day()));
    time.hour = static_cast<int>(clock.hours().count());
    time.minute = static_cast<int>(clock.minutes().count());
    time.second = static_cast<int>(clock.seconds().count());
    time.zone = icaltimezone_get_utc_timezone();
    return time;
}

ReminderStoreRule::Frequency icsFrequency(icalrecurrencetype_frequency frequency) {
    using F = ReminderStoreRule::Frequency;
    switch (frequency) {
        case ICAL_SECONDLY_RECURRENCE:
            return F::secondly;
        case ICAL_MINUTELY_RECURRENCE:
            return F::minutely;
        case ICAL_HOURLY_RECURRENCE:
            return F::hourly;
        case ICAL_WEEKLY_RECURRENCE:
            return F::weekly;
        case ICAL_MONTHLY_RECURRENCE:
            return F::monthly;
        case ICAL_YEARLY_RECURRENCE:
            return F::yearly;
        default:
            return F::daily;
    }
}

icalrecurrencetype_frequency icsFrequency(ReminderStoreRule::Frequency frequency) {
    using F = ReminderStoreRule::Frequency;
    switch (frequency) {
        case F::secondly:
            return ICAL_SECONDLY_RECURRENCE;
        case F::minutely:
            return ICAL_MINUTELY_RECURRENCE;
        case F::hourly:
            return ICAL_HOURLY_RECURRENCE;
        case F::daily:
            return ICAL_DAILY_RECURRENCE;
        case F::weekly:
            return ICAL_WEEKLY_RECURRENCE;
        case F::monthly:
            return ICAL_MONTHLY_RECURRENCE;
        case F::yearly:
            return ICAL_YEARLY_RECURRENCE;
    }
    return ICAL_DAILY_RECURRENCE;
}

template <std::size_t N>
bool icsHasParts(const short (&parts)[N]) {
    return parts[0] != ICAL_RECURRENCE_ARRAY_MAX;
}

ReminderStoreRule icsStoreRule(const icalrecurrencetype& rule, std::string original) {
    ReminderStoreRule read;
    read.frequency = icsFrequency(rule.freq);
    read.interval = std::max<int>(1, rule.interval);
    for (const short day : rule.by_day) {
        if (day == ICAL_RECURRENCE_ARRAY_MAX)
            break;
        read.daysOfWeek.push_back(static_cast<int>(icalrecurrencetype_day_day_of_week(day)));
    }
    read.hasDaysOfMonth = icsHasParts(rule.by_month_day);
    read.hasMonthsOfYear = icsHasParts(rule.by_month);
    read.hasWeeksOfYear = icsHasParts(rule.by_week_no);
    read.hasDaysOfYear = icsHasParts(rule.by_year_day);
    read.hasSetPositions = icsHasParts(rule.by_set_pos);
    read.original = std::move(original);
    return read;
}

ReminderStoreAlarm icsStoreAlarm(icalcomponent* alarm, bool atPlace, std::string original) {
    ReminderStoreAlarm read;
    read.original = std::move(original);
    if (atPlace) {
        read.kind = ReminderStoreAlarm::Kind::location;
        return read;
    }
    icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
    if (!trigger) {
        read.kind = ReminderStoreAlarm::Kind::relative;
        return read;
    }
    const icaltriggertype when = icalproperty_get_trigger(trigger);
    if (!icaltime_is_null_time(when.time)) {
        // A moment of an alarm is UTC; one written without its "Z" reads as UTC all the same.
        if (const auto moment = icsUtcMoment(when.time)) {
            read.kind = ReminderStoreAlarm::Kind::absolute;
            read.date = *moment;
            return read;
        }
    }
    read.kind = ReminderStoreAlarm::Kind::relative;
    read.offsetSeconds = icaldurationtype_as_int(when.duration);
    return read;
}

// Owns what libical hands back as its own string.
std::string icsOwnedText(char* text) {
    std::string owned = text ? text : "";
    icalmemory_free_buffer(text);
    while (!owned.empty() && (owned.back() == '\n' || owned.back() == '\r'))
        owned.pop_back();
    return owned;
}

std::string icsPropertyText(icalproperty* property) {
    std::string text = icsOwnedText(icalproperty_as_ical_string_r(property));
    icalproperty_free(property);
    return text;
}

icaltimetype icsTime(const ReminderStoreDate& date) {
    icaltimetype time = icaltime_null_time();
    time.year = date.year;
    time.month = date.month;
    time.day = date.day;
    if (!date.hour) {
        time.is_date = 1;
        return time;
    }
    time.hour = *date.hour;
    time.minute = date.minute;
    time.second = date.second;
    if (date.timeZone == "UTC")
        time.zone = icaltimezone_get_utc_timezone();
    return time;
}

std::string icsDateText(const ReminderStoreDate& date, bool due) {
    const icaltimetype time = icsTime(date);
    icalproperty* property = due ? icalproperty_new_due(time) : icalproperty_new_dtstart(time);
    if (date.hour && date.timeZone && *date.timeZone != "UTC")
        icalproperty_add_parameter(property, icalparameter_new_tzid(date.timeZone->c_str()));
    return icsPropertyText(property);
}

std::string icsRuleText(const ReminderStoreRule& rule) {
    if (!rule.original.empty())
        return rule.original;
    icalrecurrencetype made;
    icalrecurrencetype_clear(&made);
    made.freq = icsFrequency(rule.frequency);
    made.interval = static_cast<short>(rule.interval);
    std::size_t at = 0;
    for (const int day : rule.daysOfWeek)
        if (at + 1 < std::size(made.by_day))
            made.by_day[at++] = static_cast<short>(day);
    made.by_day[at] = ICAL_RECURRENCE_ARRAY_MAX;
    return icsPropertyText(icalproperty_new_rrule(made));
}

// A text as an iCalendar file holds it: a line break as LF alone, which libical writes "\n" (a
// CR has no place in iCalendar text: "a\r\nb" is written "a\nb").
std::string icsFileText(std::string_view text) {
    std::string held;
    held.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            held += text[i];
            continue;
        }
        held += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return held;
}

std::string icsAlarmText(const ReminderStoreAlarm& alarm, const std::string& title) {
    if (!alarm.original.empty())
        return alarm.original;
    icalcomponent* made = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(made, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalcomponent_add_property(made, icalproperty_new_description(icsFileText(title).c_str()));
    icaltriggertype when = icaltriggertype_from_int(0);
    if (alarm.kind == ReminderStoreAlarm::Kind::absolute)
        when.time = icsUtcTime(alarm.date);
    else
        when.duration = icaldurationtype_from_int(static_cast<int>(alarm.offsetSeconds));
    icalcomponent_add_property(made, icalproperty_new_trigger(when));
    std::string text = icsOwnedText(icalcomponent_as_ical_string_r(made));
    icalcomponent_free(made);
    return text;
}

// The VTIMEZONE of `zone` as libical's zone data has it, named `zone` itself; empty when there
// is none.
std::string icsZoneText(const std::string& zone) {
    icaltimezone* builtin = icaltimezone_get_builtin_timezone(zone.c_str());
    if (!builtin)
        return {};
    icalcomponent* component = icaltimezone_get_component(builtin);
    if (!component)
        return {};
    icalcomponent* copy = icalcomponent_new_clone(component);
    if (icalproperty* tzid = icalcomponent_get_first_property(copy, ICAL_TZID_PROPERTY))
        icalproperty_set_tzid(tzid, zone.c_str());
    std::string text = icsOwnedText(icalcomponent_as_ical_string_r(copy));
    icalcomponent_free(copy);
    return text;
}

// The TZIDs of the file's VTIMEZONEs.
std::set<std::string> icsFileZones(const std::vector<IcsTodoLine>& lines) {
    std::set<std::string> zones;
    bool inZone = false;
    for (const IcsTodoLine& line : lines) {
        if (line.begins("VTIMEZONE"))
            inZone = true;
        else if (line.ends("VTIMEZONE"))
            inZone = false;
        else if (inZone && line.name == "TZID")
            zones.insert(icsPlainZone(trimmedAscii(line.value())));
    }
    return zones;
}

using IcsComponent = std::unique_ptr<icalcomponent, void (*)(icalcomponent*)>;

// A component of the file as libical reads its lines alone: the calendar around it, none when
// libical takes those lines for anything but one component of `kind` ("BEGIN;X=1:VTODO" begins
// no to-do, "BEGIN: VALARM" no alarm).
IcsComponent icsComponentAlone(const std::vector<IcsTodoLine>& lines, IcsTodoSpan span,
                               icalcomponent_kind kind) {
    std::string ignored;
    IcsComponent calendar(
        icsParseCalendarText(
            "BEGIN:VCALENDAR\r\n" + icsSpanText(lines, span) + "\r\nEND:VCALENDAR\r\n", ignored),
        icalcomponent_free);
    if (calendar && (icalcomponent_count_components(calendar.get(), ICAL_ANY_COMPONENT) != 1 ||
                     !icalcomponent_get_first_component(calendar.get(), kind)))
        calendar.reset();
    return calendar;
}

// The file's reminder: its VTODO's lines, and the VTODO as libical reads those lines alone, so
// that what the program is given and what a save edits are one and the same lines.
struct IcsChosenTodo {
    std::vector<IcsTodoLine> lines;
    IcsTodoSpan span;
    IcsComponent calendar{nullptr, icalcomponent_free};
    icalcomponent* todo = nullptr;
};

// The first VTODO right inside the file's calendar that is no changed occurrence of another (no
// RECURRENCE-ID), else the first. A VTODO deeper down (inside an event, say) is none of the
// file's reminders, nor is a block that libical reads as another component. None when the text
// is no calendar (the reason in `problem`) or holds no reminder.
std::optional<IcsChosenTodo> icsChosenTodo(std::string_view text, std::string& problem) {
    if (const IcsComponent whole(icsParseCalendarText(text, problem), icalcomponent_free); !whole)
        return std::nullopt;
    IcsChosenTodo chosen;
    chosen.lines = icsTodoLines(text);
    const auto root = icsRootSpan(chosen.lines);
    if (!root)
        return std::nullopt;
    for (const IcsTodoSpan& span : icsChildSpans(chosen.lines, *root, "VTODO")) {
        IcsComponent calendar = icsComponentAlone(chosen.lines, span, ICAL_VTODO_COMPONENT);
        if (!calendar)
            continue;
        icalcomponent* todo =
            icalcomponent_get_first_component(calendar.get(), ICAL_VTODO_COMPONENT);
        const bool changedOccurrence =
            icalcomponent_get_first_property(todo, ICAL_RECURRENCEID_PROPERTY) != nullptr;
        if (changedOccurrence && chosen.todo)
            continue;
        chosen.span = span;
        chosen.calendar = std::move(calendar);
        chosen.todo = todo;
        if (!changedOccurrence)
            break;
    }
    if (!chosen.todo)
        return std::nullopt;
    return chosen;
}

// The reminder's alarms: the blocks right inside its VTODO that libical reads as one VALARM
// each, with what they read as.
struct IcsAlarmBlock {
    IcsTodoSpan span;
    ReminderStoreAlarm alarm;
};

std::vector<IcsAlarmBlock> icsAlarmBlocks(const IcsChosenTodo& chosen) {
    std::vector<IcsAlarmBlock> blocks;
    for (const IcsTodoSpan& span : icsChildSpans(chosen.lines, chosen.span, "VALARM")) {
        const IcsComponent calendar = icsComponentAlone(chosen.lines, span, ICAL_VALARM_COMPONENT);
        if (!calendar)
            continue;
        blocks.push_back({span, icsStoreAlarm(icalcomponent_get_first_component(
                                                  calendar.get(), ICAL_VALARM_COMPONENT),
                                              icsSpanHasLine(chosen.lines, span, "PROXIMITY"),
                                              icsSpanText(chosen.lines, span))});
    }
    return blocks;
}

// The reminder's own lines named `name` (upper case): those right inside its VTODO, none of its
// alarms', in the file's order.
std::vector<const IcsTodoLine*> icsOwnLines(const IcsChosenTodo& chosen, std::string_view name) {
    std::vector<const IcsTodoLine*> found;
    int depth = 0;
    for (std::size_t i = chosen.span.begin + 1; i < chosen.span.end; ++i) {
        const IcsTodoLine& line = chosen.lines[i];
        if (line.name == "BEGIN")
            ++depth;
        else if (line.name == "END")
            --depth;
        if (depth == 0 && line.name == name)
            found.push_back(&line);
    }
    return found;
}

// The reminder's repeat rules: its own RRULE lines that libical reads as a rule.
std::vector<ReminderStoreRule> icsRules(const IcsChosenTodo& chosen) {
    std::vector<ReminderStoreRule> rules;
    for (const IcsTodoLine* line : icsOwnLines(chosen, "RRULE")) {
        icalproperty* rule = icalproperty_new_from_string(line->logical.c_str());
        if (rule && icalproperty_isa(rule) == ICAL_RRULE_PROPERTY)
            rules.push_back(icsStoreRule(icalproperty_get_rrule(rule), line->physical));
        if (rule)
            icalproperty_free(rule);
    }
    return rules;
}

// The reminder's priority, read from the digits of its first own PRIORITY line: 0 (none) to 9,
// the only values RFC 5545 has; any other number, or a value that is no number, is none. libical
// reads the number into 32 bits, in which "PRIORITY:4294967301" (2^32 + 5) is 5, so its reading
// is not taken.
int icsPriority(const IcsChosenTodo& chosen) {
    const auto lines = icsOwnLines(chosen, "PRIORITY");
    if (lines.empty())
        return 0;
    const std::string value = lines.front()->value();
    std::string_view digits = trimmedAscii(value);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit))
        return 0;
    // "007" is 7; "-0" is 0, and every other negative number is none.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (digits.size() != 1 || (negative && digits != "0"))
        return 0;
    return digits.front() - '0';
}

// A text as the file written from it reads back: libical's reader drops the blanks at either
// end of a value, so a title " Buy milk " reads "Buy milk".
std::string icsReadBackText(std::string_view text) {
    const std::string held = icsFileText(text);
    const std::size_t first = held.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return held.substr(first, held.find_last_not_of(" \t") - first + 1);
}

// Text from the file as the program's text: bytes that are no UTF-8 read as U+FFFD.
std::string icsTodoText(const char* text) {
    return repairedUtf8(text ? text : "");
}

ReminderStoreItem icsTodoItem(const IcsChosenTodo& chosen) {
    icalcomponent* todo = chosen.todo;
    ReminderStoreItem item;
    item.title = icsTodoText(icalcomponent_get_summary(todo));
    if (const char* description = icalcomponent_get_description(todo); description && *description)
        item.notes = icsTodoText(description);
    if (icalproperty* due = icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY))
        item.due = icsStoreDate(due, icalproperty_get_due(due));
    if (icalproperty* start = icalcomponent_get_first_property(todo, ICAL_DTSTART_PROPERTY))
        item.start = icsStoreDate(start, icalproperty_get_dtstart(start));
    item.priority = icsPriority(chosen);
    // A cancelled to-do (as `todoman cancel` leaves it) is closed as a completed one is: never
    // open, never alerting.
    icalproperty* status = icalcomponent_get_first_property(todo, ICAL_STATUS_PROPERTY);
    icalproperty* completed = icalcomponent_get_first_property(todo, ICAL_COMPLETED_PROPERTY);
    const icalproperty_status state = status ? icalproperty_get_status(status) : ICAL_STATUS_NONE;
    item.completed = status ? state == ICAL_STATUS_COMPLETED || state == ICAL_STATUS_CANCELLED
                            : completed != nullptr;
    if (completed)
        item.completionDate = icsUtcMoment(icalproperty_get_completed(completed));
    item.rules = icsRules(chosen);
    for (IcsAlarmBlock& block : icsAlarmBlocks(chosen))
        item.alarms.push_back(std::move(block.alarm));
    return item;
}

// `item` as a file holding it reads back: texts as above, notes without text none, moments
// whole seconds, a completion without its moment was made `now`, and the texts of rules and alarms
// as the file wrote them are left aside.
ReminderStoreItem icsAsWritten(ReminderStoreItem item, bool completionWritten, WallTime now) {
    item.id.clear();
    item.listID.clear();
    item.title = icsReadBackText(item.title);
    if (item.notes)
        item.notes = icsReadBackText(*item.notes);
    if (item.notes && item.notes->empty())
        item.notes.reset();
    if (completionWritten)
        item.completionDate =
            item.completed
                ? std::optional(chrono::floor<chrono::seconds>(item.completionDate.value_or(now)))
                : std::nullopt;
    for (ReminderStoreRule& rule : item.rules)
        rule.original.clear();
    for (ReminderStoreAlarm& alarm : item.alarms) {
        alarm.original.clear();
        alarm.date = chrono::floor<chrono::seconds>(alarm.date);
        alarm.offsetSeconds = static_cast<int>(alarm.offsetSeconds);
    }
    return item;
}

}  // namespace

std::optional<ReminderStoreItem> icsReadTodo(std::string_view text, std::string& problem) {
    const auto chosen = icsChosenTodo(text, problem);
    if (!chosen)
        return std::nullopt;
    return icsTodoItem(*chosen);
}

std::optional<std::string> icsWriteTodo(std::string_view text, const ReminderStoreItem& item,
                                        WallTime now) {
    std::string problem;
    const auto chosen = icsChosenTodo(text, problem);
    if (!chosen)
        return std::nullopt;
    const ReminderStoreItem current = icsTodoItem(*chosen);
    const std::vector<IcsTodoLine>& lines = chosen->lines;
    const IcsTodoSpan span = chosen->span;

    std::set<std::string> replaced{"DTSTAMP", "LAST-MODIFIED"};
    std::vector<std::string> properties;
    if (item.title != current.title) {
        replaced.insert("SUMMARY");
        if (!item.title.empty())
            properties.push_back(
                icsPropertyText(icalproperty_new_summary(icsFileText(item.title).c_str())));
    }
    if (item.notes != current.notes) {
        replaced.insert("DESCRIPTION");
        if (item.notes && !item.notes->empty())
            properties.push_back(
                icsPropertyText(icalproperty_new_description(icsFileText(*item.notes).c_str())));
    }
    if (item.due != current.due) {
        replaced.insert("DUE");
        if (item.due)
            properties.push_back(icsDateText(*item.due, true));
    }
    if (item.start != current.start) {
        replaced.insert("DTSTART");
        if (item.start)
            properties.push_back(icsDateText(*item.start, false));
    }
    if (item.priority != current.priority) {
        replaced.insert("PRIORITY");
        if (item.priority != 0)
            properties.push_back(icsPropertyText(icalproperty_new_priority(item.priority)));
    }
    const bool completionWritten =
        item.completed != current.completed || item.completionDate != current.completionDate;
    if (completionWritten) {
        replaced.insert({"STATUS", "COMPLETED", "PERCENT-COMPLETE"});
        properties.push_back(icsPropertyText(icalproperty_new_status(
            item.completed ? ICAL_STATUS_COMPLETED : ICAL_STATUS_NEEDSACTION)));
        if (item.completed) {
            properties.push_back(icsPropertyText(
                icalproperty_new_completed(icsUtcTime(item.completionDate.value_or(now)))));
            properties.push_back(icsPropertyText(icalproperty_new_percentcomplete(100)));
        }
    }
    if (item.rules != current.rules) {
        replaced.insert("RRULE");
        for (const ReminderStoreRule& rule : item.rules)
            properties.push_back(icsRuleText(rule));
    }
    properties.push_back(icsPropertyText(icalproperty_new_dtstamp(icsUtcTime(now))));
    properties.push_back(icsPropertyText(icalproperty_new_lastmodified(icsUtcTime(now))));
    const bool alarmsChanged = item.alarms != current.alarms;
    std::vector<std::string> alarms;
    if (alarmsChanged)
        for (const ReminderStoreAlarm& alarm : item.alarms)
            alarms.push_back(icsAlarmText(alarm, item.title));

    // A date-time in a named zone brings the zone's description when the file has none.
    std::vector<std::string> zones;
    const std::set<std::string> fileZones = icsFileZones(lines);
    for (const auto& date : {item.due, item.start}) {
        if (date && date->hour && date->timeZone && *date->timeZone != "UTC" &&
            !fileZones.contains(*date->timeZone)) {
            if (std::string zone = icsZoneText(*date->timeZone);
                !zone.empty() && std::find(zones.begin(), zones.end(), zone) == zones.end())
                zones.push_back(std::move(zone));
        }
    }

    // iCalendar puts a component's properties before the components inside it: the written
    // properties go before the first of those (an alarm, mostly), the written alarms after
    // those kept.
    const auto children = icsChildSpans(lines, span);
    const std::size_t propertiesAt = children.empty() ? span.end : children.front().begin;
    const auto alarmBlocks = icsAlarmBlocks(*chosen);
    const auto inAlarm = [&](std::size_t i) {
        return std::any_of(alarmBlocks.begin(), alarmBlocks.end(), [&](const IcsAlarmBlock& block) {
            return i >= block.span.begin && i <= block.span.end;
        });
    };
    std::string out;
    const auto line = [&out](std::string_view physical) { out.append(physical).append("\r\n"); };
    int depth = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == span.begin)
            for (const std::string& zone : zones)
                line(zone);
        if (i == propertiesAt)
            for (const std::string& property : properties)
                line(property);
        if (i == span.end)
            for (const std::string& alarm : alarms)
                line(alarm);
        if (i > span.begin && i < span.end) {
            if (alarmsChanged && inAlarm(i))
                continue;
            const bool direct = depth == 0;
            if (lines[i].name == "BEGIN")
                ++depth;
            else if (lines[i].name == "END")
                --depth;
            else if (direct && replaced.contains(lines[i].name))
                continue;
        }
        line(lines[i].physical);
    }

    // A save is only as good as what the file then holds: a change that does not read back
    // (a title libical cannot hold, a file whose lines libical reads otherwise than they stand)
    // is refused rather than reported written.
    std::string ignored;
    const auto written = icsReadTodo(out, ignored);
    if (!written ||
        icsAsWritten(*written, false, now) != icsAsWritten(item, completionWritten, now))
        return std::nullopt;
    return out;
}

std::optional<std::string> icsNewTodo(const ReminderStoreItem& item, std::string_view uid,
                                      WallTime now) {
    std::string text =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Korvane//Reminders//EN\r\nBEGIN:VTODO\r\n";
    text += icsPropertyText(icalproperty_new_uid(std::string(uid).c_str()));
    text += "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
    return icsWriteTodo(text, item, now);
}

}  // namespace korvane::platform::internal
