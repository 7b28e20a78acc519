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

namespace korvane::platform::internal {
namespace {

namespace chrono = std::chrono;

std::string icsUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// One content line of the file: unfolded, and as the file wrote it (folds included, without its
// line end).
struct IcsTodoLine {
    std::string name;  // upper case, the text before the first ";" or ":"
    std::string logical;
    std::string physical;

    // The value after the first ":" that is not inside a quoted parameter.
    std::string value() const {
        bool quoted = false;
        for (std::size_t i = 0; i < logical.size(); ++i) {
            if (logical[i] == '"')
                quoted = !quoted;
            else if (logical[i] == ':' && !quoted)
                return logical.substr(i + 1);
        }
        return {};
    }
    bool begins(std::string_view component) const {
        return name == "BEGIN" && icsUpper(trimmedAscii(value())) == component;
    }
    bool ends(std::string_view component) const {
        return name == "END" && icsUpper(trimmedAscii(value())) == component;
    }
};

std::vector<IcsTodoLine> icsTodoLines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    const char end = text.find('\n') == std::string_view::npos ? '\r' : '\n';
    std::vector<IcsTodoLine> lines;
    while (!text.empty()) {
        const std::size_t stop = text.find(end);
        std::string_view physical = text.substr(0, stop);
        text.remove_prefix(stop == std::string_view::npos ? text.size() : stop + 1);
        if (end == '\n' && physical.ends_with('\r'))
            physical.remove_suffix(1);
        if (!lines.empty() && !physical.empty() && (physical[0] == ' ' || physical[0] == '\t')) {
            lines.back().logical.append(physical.substr(1));
            lines.back().physical.append("\r\n").append(physical);
            continue;
        }
        if (physical.empty())
            continue;
        IcsTodoLine line{{}, std::string(physical), std::string(physical)};
        line.name = icsUpper(physical.substr(0, physical.find_first_of(";:")));
        lines.push_back(std::move(line));
    }
    return lines;
}

// Where the reminder's VTODO stands among the lines: its BEGIN and END lines.
struct IcsTodoSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The first VTODO that is no changed occurrence of another (no RECURRENCE-ID), else the first.
std::optional<IcsTodoSpan> icsTodoSpan(const std::vector<IcsTodoLine>& lines) {
    std::optional<IcsTodoSpan> first;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].begins("VTODO"))
            continue;
        IcsTodoSpan span{i, i};
        int depth = 0;
        bool occurrence = false;
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            if (lines[j].name == "BEGIN") {
                ++depth;
            } else if (lines[j].name == "END") {
                if (depth == 0) {
                    span.end = j;
                    break;
                }
                --depth;
            } else if (depth == 0 && lines[j].name == "RECURRENCE-ID") {
                occurrence = true;
            }
        }
        if (span.end == span.begin)
            return first;
        if (!occurrence)
            return span;
        if (!first)
            first = span;
        i = span.end;
    }
    return first;
}

// The component blocks right inside the VTODO (VALARM, ...): their first and last lines.
std::vector<IcsTodoSpan> icsTodoBlocks(const std::vector<IcsTodoLine>& lines, IcsTodoSpan todo,
                                       std::string_view component) {
    std::vector<IcsTodoSpan> blocks;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = todo.begin + 1; i < todo.end; ++i) {
        if (lines[i].name == "BEGIN") {
            if (depth++ == 0)
                start = i;
        } else if (lines[i].name == "END" && depth > 0) {
            if (--depth == 0 && lines[start].begins(component))
                blocks.push_back({start, i});
        }
    }
    return blocks;
}

std::string icsPhysicalText(const std::vector<IcsTodoLine>& lines, IcsTodoSpan span) {
    std::string text;
    for (std::size_t i = span.begin; i <= span.end; ++i)
        text.append(lines[i].physical).append(i < span.end ? "\r\n" : "");
    return text;
}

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

bool icsBlockHasLine(const std::vector<IcsTodoLine>& lines, IcsTodoSpan block,
                     std::string_view name) {
    for (std::size_t i = block.begin + 1; i < block.end; ++i)
        if (lines[i].name == name)
            return true;
    return false;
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

std::string icsAlarmText(const ReminderStoreAlarm& alarm, const std::string& title) {
    if (!alarm.original.empty())
        return alarm.original;
    icalcomponent* made = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(made, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalcomponent_add_property(made, icalproperty_new_description(title.c_str()));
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

}  // namespace

std::optional<ReminderStoreItem> icsReadTodo(std::string_view text, std::string& problem) {
    icalcomponent* root = icsParseCalendarText(text, problem);
    if (!root)
        return std::nullopt;
    const std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> held(root, icalcomponent_free);
    const std::vector<IcsTodoLine> lines = icsTodoLines(text);
    const auto span = icsTodoSpan(lines);
    if (!span)
        return std::nullopt;
    // The same VTODO in libical's tree: the one at the same place among the VTODOs.
    std::size_t place = 0;
    for (std::size_t i = 0; i < span->begin; ++i)
        if (lines[i].begins("VTODO"))
            ++place;
    icalcomponent* todo = icalcomponent_get_first_component(root, ICAL_VTODO_COMPONENT);
    for (std::size_t i = 0; todo && i < place; ++i)
        todo = icalcomponent_get_next_component(root, ICAL_VTODO_COMPONENT);
    if (!todo)
        return std::nullopt;

    ReminderStoreItem item;
    // Text from the file as the program's text: bytes that are no UTF-8 read as U+FFFD.
    if (const char* summary = icalcomponent_get_summary(todo))
        item.title = repairedUtf8(summary);
    if (const char* description = icalcomponent_get_description(todo); description && *description)
        item.notes = repairedUtf8(description);
    if (icalproperty* due = icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY))
        item.due = icsStoreDate(due, icalproperty_get_due(due));
    if (icalproperty* start = icalcomponent_get_first_property(todo, ICAL_DTSTART_PROPERTY))
        item.start = icsStoreDate(start, icalproperty_get_dtstart(start));
    if (icalproperty* priority = icalcomponent_get_first_property(todo, ICAL_PRIORITY_PROPERTY))
        item.priority = icalproperty_get_priority(priority);
    // A cancelled to-do (as `todoman cancel` leaves it) is closed as a completed one is: never
    // open, never alerting.
    icalproperty* status = icalcomponent_get_first_property(todo, ICAL_STATUS_PROPERTY);
    icalproperty* completed = icalcomponent_get_first_property(todo, ICAL_COMPLETED_PROPERTY);
    const icalproperty_status state = status ? icalproperty_get_status(status) : ICAL_STATUS_NONE;
    item.completed = status ? state == ICAL_STATUS_COMPLETED || state == ICAL_STATUS_CANCELLED
                            : completed != nullptr;
    if (completed)
        item.completionDate = icsUtcMoment(icalproperty_get_completed(completed));

    std::vector<std::string> ruleTexts;
    for (std::size_t i = span->begin + 1; i < span->end; ++i)
        if (lines[i].name == "RRULE")
            ruleTexts.push_back(lines[i].physical);
    std::size_t rule = 0;
    for (icalproperty* property = icalcomponent_get_first_property(todo, ICAL_RRULE_PROPERTY);
         property; property = icalcomponent_get_next_property(todo, ICAL_RRULE_PROPERTY), ++rule)
        item.rules.push_back(icsStoreRule(icalproperty_get_rrule(property),
                                          rule < ruleTexts.size() ? ruleTexts[rule] : ""));

    const auto blocks = icsTodoBlocks(lines, *span, "VALARM");
    std::size_t block = 0;
    for (icalcomponent* alarm = icalcomponent_get_first_component(todo, ICAL_VALARM_COMPONENT);
         alarm; alarm = icalcomponent_get_next_component(todo, ICAL_VALARM_COMPONENT), ++block) {
        const bool known = block < blocks.size();
        item.alarms.push_back(icsStoreAlarm(
            alarm, known && icsBlockHasLine(lines, blocks[block], "PROXIMITY"),
            known ? icsPhysicalText(lines, blocks[block]) : std::string()));
    }
    return item;
}

std::string icsWriteTodo(std::string_view text, const ReminderStoreItem& current,
                         const ReminderStoreItem& item, WallTime now) {
    const std::vector<IcsTodoLine> lines = icsTodoLines(text);
    const auto span = icsTodoSpan(lines);
    if (!span)
        return std::string(text);

    std::set<std::string> replaced{"DTSTAMP", "LAST-MODIFIED"};
    std::vector<std::string> added;
    std::vector<std::string> alarms;
    if (item.title != current.title) {
        replaced.insert("SUMMARY");
        if (!item.title.empty())
            added.push_back(icsPropertyText(icalproperty_new_summary(item.title.c_str())));
    }
    if (item.notes != current.notes) {
        replaced.insert("DESCRIPTION");
        if (item.notes)
            added.push_back(icsPropertyText(icalproperty_new_description(item.notes->c_str())));
    }
    if (item.due != current.due) {
        replaced.insert("DUE");
        if (item.due)
            added.push_back(icsDateText(*item.due, true));
    }
    if (item.start != current.start) {
        replaced.insert("DTSTART");
        if (item.start)
            added.push_back(icsDateText(*item.start, false));
    }
    if (item.priority != current.priority) {
        replaced.insert("PRIORITY");
        if (item.priority != 0)
            added.push_back(icsPropertyText(icalproperty_new_priority(item.priority)));
    }
    if (item.completed != current.completed || item.completionDate != current.completionDate) {
        replaced.insert({"STATUS", "COMPLETED", "PERCENT-COMPLETE"});
        added.push_back(icsPropertyText(icalproperty_new_status(
            item.completed ? ICAL_STATUS_COMPLETED : ICAL_STATUS_NEEDSACTION)));
        if (item.completed) {
            added.push_back(icsPropertyText(icalproperty_new_completed(
                icsUtcTime(item.completionDate.value_or(now)))));
            added.push_back(icsPropertyText(icalproperty_new_percentcomplete(100)));
        }
    }
    if (item.rules != current.rules) {
        replaced.insert("RRULE");
        for (const ReminderStoreRule& rule : item.rules)
            added.push_back(icsRuleText(rule));
    }
    added.push_back(icsPropertyText(icalproperty_new_dtstamp(icsUtcTime(now))));
    added.push_back(icsPropertyText(icalproperty_new_lastmodified(icsUtcTime(now))));
    const bool alarmsChanged = item.alarms != current.alarms;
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
    std::size_t propertiesAt = span->end;
    for (std::size_t i = span->begin + 1; i < span->end; ++i) {
        if (lines[i].name == "BEGIN") {
            propertiesAt = i;
            break;
        }
    }
    const auto alarmBlocks = icsTodoBlocks(lines, *span, "VALARM");
    const auto inAlarm = [&](std::size_t i) {
        return std::any_of(alarmBlocks.begin(), alarmBlocks.end(), [&](const IcsTodoSpan& block) {
            return i >= block.begin && i <= block.end;
        });
    };
    std::string out;
    const auto line = [&out](std::string_view physical) { out.append(physical).append("\r\n"); };
    int depth = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == span->begin)
            for (const std::string& zone : zones)
                line(zone);
        if (i == propertiesAt)
            for (const std::string& property : added)
                line(property);
        if (i == span->end)
            for (const std::string& alarm : alarms)
                line(alarm);
        if (i > span->begin && i < span->end) {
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
    return out;
}

std::string icsNewTodo(const ReminderStoreItem& item, std::string_view uid, WallTime now) {
    std::string text =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Korvane//Reminders//EN\r\nBEGIN:VTODO\r\n";
    text += icsPropertyText(icalproperty_new_uid(std::string(uid).c_str()));
    text += "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
    std::string problem;
    const ReminderStoreItem blank = icsReadTodo(text, problem).value_or(ReminderStoreItem{});
    return icsWriteTodo(text, blank, item, now);
}

}  // namespace korvane::platform::internal
