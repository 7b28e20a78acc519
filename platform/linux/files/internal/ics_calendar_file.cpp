#include "platform/linux/files/internal/ics_calendar_file.h"

#include <fmt/core.h>
#include <libical/ical.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <map>
#include <optional>

#include "core/text/ascii_text.h"
#include "core/text/utf8_sequence.h"
#include "platform/linux/files/internal/ics_expansion_budget.h"
#include "platform/linux/files/internal/ics_rule_window.h"
#include "platform/linux/files/internal/ics_text_parser.h"
#include "platform/linux/files/internal/ics_time_zone.h"

namespace korvane::platform::internal {

struct IcsCalendarFile::Root {
    icalcomponent* calendar = nullptr;
    ~Root() {
        if (calendar)
            icalcomponent_free(calendar);
    }
};

namespace chrono = std::chrono;

// A time as the file writes it, with the zone it is read in: none for UTC values (the value says
// so), floating times, dates and unknown zones, which read as local time. The value itself never
// carries a zone other than UTC, so libical converts none.
struct IcsTime {
    icaltimetype value{};
    const IcsTimeZone* zone = nullptr;
};

struct IcsPerson {
    std::optional<std::string> name;
    std::string address;  // lower case, without "mailto:"
    CalendarParticipantStatus status = CalendarParticipantStatus::unknown;
};

namespace {

// The wall clock holds about the years 1678 to 2261; libical's years run to 9999.
WallTime icsInstantAt(std::int64_t seconds) {
    constexpr std::int64_t kLimit = 9'000'000'000;
    return WallTime(chrono::seconds(std::clamp(seconds, -kLimit, kLimit)));
}

std::int64_t icsSeconds(WallTime time) {
    return chrono::duration_cast<chrono::seconds>(time.time_since_epoch()).count();
}

WallTime icsInstant(const IcsTime& time, IcsExpansionBudget& budget) {
    const icaltimetype& t = time.value;
    if (!t.is_date) {
        if (icaltime_is_utc(t))
            return icsInstantAt(icsWallSeconds(t));
        if (time.zone)
            return icsInstantAt(time.zone->utcOf(icsWallSeconds(t), budget));
    }
    std::tm local{};
    local.tm_year = t.year - 1900;
    local.tm_mon = t.month - 1;
    local.tm_mday = t.day;
    if (!t.is_date) {
        local.tm_hour = t.hour;
        local.tm_min = t.minute;
        local.tm_sec = t.second;
    }
    local.tm_isdst = -1;
    return icsInstantAt(std::mktime(&local));
}

// The same wall-clock reading as `time`, `seconds` later in its own zone (local for none).
icaltimetype icsTimeAt(WallTime instant, const IcsTime& like, IcsExpansionBudget& budget) {
    const std::int64_t seconds = icsSeconds(instant);
    if (icaltime_is_utc(like.value)) {
        icaltimetype value = icsWallTime(seconds, like.value.is_date != 0);
        value.zone = like.value.zone;
        return value;
    }
    if (like.zone && !like.value.is_date)
        return icsWallTime(seconds + like.zone->offsetAt(seconds, budget), false);
    const std::time_t local_seconds = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&local_seconds, &local);
    icaltimetype value = like.value;
    value.year = local.tm_year + 1900;
    value.month = local.tm_mon + 1;
    value.day = local.tm_mday;
    if (!value.is_date) {
        value.hour = local.tm_hour;
        value.minute = local.tm_min;
        value.second = local.tm_sec;
    }
    return value;
}

bool icsTimeIsUsable(const icaltimetype& value) {
    return !icaltime_is_null_time(value) && icaltime_is_valid_time(value) && value.year > 0;
}

std::int64_t icsDayNumber(const icaltimetype& date) {
    const chrono::year_month_day day{chrono::year(date.year), chrono::month(unsigned(date.month)),
                                     chrono::day(unsigned(date.day))};
    return chrono::sys_days(day).time_since_epoch().count();
}

// Text from the file as the program's text: bytes that are no UTF-8 (a file written in Latin-1)
// read as U+FFFD, as the reminders reader hands them on.
std::optional<std::string> icsText(const char* text) {
    if (!text || !*text)
        return std::nullopt;
    return repairedUtf8(text);
}

std::string icsAddress(const char* value) {
    std::string address = repairedUtf8(value ? trimmedAscii(value) : std::string_view());
    if (asciiLowercased(address.substr(0, 7)) == "mailto:")
        address.erase(0, 7);
    return asciiLowercased(address);
}

std::optional<std::string> icsCommonName(icalproperty* property) {
    icalparameter* cn = icalproperty_get_first_parameter(property, ICAL_CN_PARAMETER);
    return cn ? icsText(icalparameter_get_cn(cn)) : std::nullopt;
}

CalendarParticipantStatus icsPartStat(icalproperty* attendee) {
    icalparameter* parameter = icalproperty_get_first_parameter(attendee, ICAL_PARTSTAT_PARAMETER);
    if (!parameter)
        return CalendarParticipantStatus::pending;
    switch (icalparameter_get_partstat(parameter)) {
        case ICAL_PARTSTAT_NEEDSACTION:
            return CalendarParticipantStatus::pending;
        case ICAL_PARTSTAT_ACCEPTED:
            return CalendarParticipantStatus::accepted;
        case ICAL_PARTSTAT_DECLINED:
            return CalendarParticipantStatus::declined;
        case ICAL_PARTSTAT_TENTATIVE:
            return CalendarParticipantStatus::tentative;
        case ICAL_PARTSTAT_DELEGATED:
            return CalendarParticipantStatus::delegated;
        case ICAL_PARTSTAT_COMPLETED:
            return CalendarParticipantStatus::completed;
        case ICAL_PARTSTAT_INPROCESS:
            return CalendarParticipantStatus::inProcess;
        default:
            return CalendarParticipantStatus::unknown;
    }
}

CalendarSourceStatus icsStatus(icalcomponent* event) {
    switch (icalcomponent_get_status(event)) {
        case ICAL_STATUS_CONFIRMED:
            return CalendarSourceStatus::confirmed;
        case ICAL_STATUS_TENTATIVE:
            return CalendarSourceStatus::tentative;
        case ICAL_STATUS_CANCELLED:
            return CalendarSourceStatus::canceled;
        default:
            return CalendarSourceStatus::none;
    }
}

CalendarSourceAvailability icsAvailability(icalcomponent* event) {
    icalproperty* transp = icalcomponent_get_first_property(event, ICAL_TRANSP_PROPERTY);
    if (!transp)
        return CalendarSourceAvailability::busy;  // opaque unless the event says otherwise
    switch (icalproperty_get_transp(transp)) {
        case ICAL_TRANSP_TRANSPARENT:
        case ICAL_TRANSP_TRANSPARENTNOCONFLICT:
            return CalendarSourceAvailability::free;
        default:
            return CalendarSourceAvailability::busy;
    }
}

// "20260302T090000Z" (or "20260302" for a date): the occurrence's original start in UTC.
std::string icsRecurrenceText(WallTime instant, bool isDate) {
    const std::time_t seconds = static_cast<std::time_t>(icsSeconds(instant));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    if (isDate)
        return fmt::format("{:04}{:02}{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

bool endsWithCalendarEnd(std::string_view text) {
    text = trimmedAscii(text);
    constexpr std::string_view kEnd = "END:VCALENDAR";
    return text.size() >= kEnd.size() &&
           asciiLowercased(text.substr(text.size() - kEnd.size())) == asciiLowercased(kEnd);
}

bool icsOverlaps(WallTime start, WallTime end, WallTime from, WallTime to) {
    return start < to && (end > from || (start == end && start >= from));
}

// The longest event kept as written; a longer one ends there (an end years away is a mistake).
constexpr std::int64_t kMaxLengthDays = 3'660;
// How far before a range an occurrence may start and still reach into it.
constexpr std::int64_t kMaxReachSeconds = 368 * 86'400;

// A time zone for a TZID: the file's own VTIMEZONE of that id, else the system's zone of that
// name (libical reads the system's zone files; only their description is taken from it). A zone
// of the file's that changes more often than once a day is refused: `problems` says so, and the
// times in it read as floating, so the file's events stay.
std::unique_ptr<IcsTimeZone> icsZoneNamed(const std::map<std::string, icalcomponent*>& embedded,
                                          const std::string& id,
                                          std::vector<std::string>& problems) {
    if (const auto own = embedded.find(id); own != embedded.end()) {
        bool changesTooOften = false;
        auto zone = IcsTimeZone::fromComponent(own->second, &changesTooOften);
        if (changesTooOften)
            problems.push_back(
                "a time zone changes more often than once a day; its times read as floating");
        return zone;
    }
    icaltimezone* known = icaltimezone_get_builtin_timezone(id.c_str());
    if (!known)
        known = icaltimezone_get_builtin_timezone_from_tzid(id.c_str());
    icalcomponent* description = known ? icaltimezone_get_component(known) : nullptr;
    return description ? IcsTimeZone::fromComponent(description) : nullptr;
}

bool icsListed(const std::vector<WallTime>& sorted, WallTime instant) {
    return std::binary_search(sorted.begin(), sorted.end(), instant);
}

}  // namespace

struct IcsCalendarFile::Event {
    std::optional<std::string> uid;
    std::size_t withoutUidIndex = 0;
    std::string title;
    std::optional<std::string> location, notes, url;
    CalendarSourceStatus status = CalendarSourceStatus::none;
    CalendarSourceAvailability availability = CalendarSourceAvailability::busy;
    std::optional<IcsPerson> organizer;
    std::optional<std::vector<IcsPerson>> attendees;
    IcsTime start;
    // The length: whole days for an event on dates, else seconds.
    std::int64_t lengthDays = 0;
    std::int64_t lengthSeconds = 0;
    std::vector<icalrecurrencetype> rules;
    std::vector<IcsTime> extraDates;
    std::vector<WallTime> excluded;  // sorted
    std::optional<WallTime> recurrenceID;

    bool repeats() const { return !rules.empty() || !extraDates.empty(); }

    // The end of the occurrence that starts at `begin` (a time of this event's series).
    WallTime endOf(const IcsTime& begin, IcsExpansionBudget& budget) const {
        if (!begin.value.is_date)
            return icsInstant(begin, budget) + chrono::seconds(lengthSeconds);
        IcsTime end = begin;
        end.value.day += static_cast<int>(lengthDays);
        end.value = icaltime_normalize(end.value);
        return icsInstant(end, budget);
    }
};

IcsCalendarFile::IcsCalendarFile() : root_(std::make_unique<Root>()) {}
IcsCalendarFile::~IcsCalendarFile() = default;

std::unique_ptr<IcsCalendarFile> IcsCalendarFile::parse(std::string_view text,
                                                        std::vector<std::string>& problems,
                                                        const Clock& clock) {
    // libical reports through its error state; it must never end the process.
    static const bool quiet = [] {
        icalerror_set_errors_are_fatal(0);
        return true;
    }();
    (void)quiet;
    if (text.find('\0') != std::string_view::npos || !endsWithCalendarEnd(text)) {
        problems.push_back("the file is cut off or is no iCalendar file");
        return nullptr;
    }
    std::string problem;
    icalcomponent* parsed = icsParseCalendarText(text, problem);
    if (!parsed) {
        problems.push_back(problem);
        return nullptr;
    }
    std::unique_ptr<IcsCalendarFile> file(new IcsCalendarFile());
    file->root_->calendar = parsed;

    // The file's own zones by id (the first of an id counts), then a zone for each id in use.
    std::map<std::string, icalcomponent*> embedded;
    for (icalcomponent* zone = icalcomponent_get_first_component(parsed, ICAL_VTIMEZONE_COMPONENT);
         zone; zone = icalcomponent_get_next_component(parsed, ICAL_VTIMEZONE_COMPONENT)) {
        if (icalproperty* id = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY))
            if (const char* text = icalproperty_get_tzid(id); text && *text)
                embedded.emplace(text, zone);
    }
    const auto timeOf = [&](icalproperty* property, icaltimetype value) {
        IcsTime time{value, nullptr};
        if (icaltime_is_utc(value))
            return time;
        time.value.zone = nullptr;
        icalparameter* parameter = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
        const char* id = parameter ? icalparameter_get_tzid(parameter) : nullptr;
        if (value.is_date || !id || !*id)
            return time;
        auto [zone, made] = file->zones_.try_emplace(id);
        if (made)
            zone->second = icsZoneNamed(embedded, id, problems);
        time.zone = zone->second.get();
        return time;
    };
    // Reading the file's own times counts against a budget too: its zones are the file's.
    IcsExpansionBudget budget{IcsExpansionLimits{}, clock};
    budget.beginFile();

    std::size_t withoutUid = 0;
    for (icalcomponent* component =
             icalcomponent_get_first_component(parsed, ICAL_VEVENT_COMPONENT);
         component; component = icalcomponent_get_next_component(parsed, ICAL_VEVENT_COMPONENT)) {
        budget.beginEvent();
        icalproperty* dtstart = icalcomponent_get_first_property(component, ICAL_DTSTART_PROPERTY);
        const icaltimetype startValue =
            dtstart ? icalproperty_get_dtstart(dtstart) : icaltime_null_time();
        if (!icsTimeIsUsable(startValue)) {
            problems.push_back("an event without a start was left out");
            continue;
        }
        Event event;
        event.uid = icsText(icalcomponent_get_uid(component));
        if (!event.uid)
            event.withoutUidIndex = withoutUid++;
        event.title = icsText(icalcomponent_get_summary(component)).value_or("");
        event.location = icsText(icalcomponent_get_location(component));
        event.notes = icsText(icalcomponent_get_description(component));
        if (icalproperty* url = icalcomponent_get_first_property(component, ICAL_URL_PROPERTY))
            event.url = icsText(icalproperty_get_url(url));
        event.status = icsStatus(component);
        event.availability = icsAvailability(component);
        event.start = timeOf(dtstart, startValue);

        if (icalproperty* dtend = icalcomponent_get_first_property(component, ICAL_DTEND_PROPERTY);
            dtend && icsTimeIsUsable(icalproperty_get_dtend(dtend))) {
            const IcsTime end = timeOf(dtend, icalproperty_get_dtend(dtend));
            if (startValue.is_date && end.value.is_date)
                event.lengthDays =
                    std::max<std::int64_t>(0, icsDayNumber(end.value) - icsDayNumber(startValue));
            else
                event.lengthSeconds =
                    std::max<std::int64_t>(0, icsSeconds(icsInstant(end, budget)) -
                                                  icsSeconds(icsInstant(event.start, budget)));
            if (startValue.is_date && !end.value.is_date)
                event.lengthDays = (event.lengthSeconds + 86'399) / 86'400;
        } else if (icalproperty* duration =
                       icalcomponent_get_first_property(component, ICAL_DURATION_PROPERTY)) {
            const icaldurationtype length = icalproperty_get_duration(duration);
            if (startValue.is_date)
                event.lengthDays = length.is_neg ? 0
                                                 : std::int64_t{length.weeks} * 7 + length.days;
            else
                event.lengthSeconds = std::max(0, icaldurationtype_as_int(length));
        } else if (startValue.is_date) {
            event.lengthDays = 1;  // an event on a date without an end lasts that day
        }
        event.lengthDays = std::min(event.lengthDays, kMaxLengthDays);
        event.lengthSeconds = std::min(event.lengthSeconds, kMaxLengthDays * 86'400);

        for (icalproperty* rule = icalcomponent_get_first_property(component, ICAL_RRULE_PROPERTY);
             rule; rule = icalcomponent_get_next_property(component, ICAL_RRULE_PROPERTY)) {
            const icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
            if (recurrence.freq != ICAL_NO_RECURRENCE)
                event.rules.push_back(recurrence);
        }
        for (icalproperty* rdate = icalcomponent_get_first_property(component, ICAL_RDATE_PROPERTY);
             rdate; rdate = icalcomponent_get_next_property(component, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype value = icalproperty_get_rdate(rdate);
            const icaltimetype time = icsTimeIsUsable(value.time) ? value.time : value.period.start;
            if (icsTimeIsUsable(time))
                event.extraDates.push_back(timeOf(rdate, time));
        }
        for (icalproperty* exdate =
                 icalcomponent_get_first_property(component, ICAL_EXDATE_PROPERTY);
             exdate && budget.step();
             exdate = icalcomponent_get_next_property(component, ICAL_EXDATE_PROPERTY)) {
            const icaltimetype time = icalproperty_get_exdate(exdate);
            if (icsTimeIsUsable(time))
                event.excluded.push_back(icsInstant(timeOf(exdate, time), budget));
        }
        std::sort(event.excluded.begin(), event.excluded.end());
        if (icalproperty* rid =
                icalcomponent_get_first_property(component, ICAL_RECURRENCEID_PROPERTY)) {
            const icaltimetype time = icalproperty_get_recurrenceid(rid);
            if (icsTimeIsUsable(time))
                event.recurrenceID = icsInstant(timeOf(rid, time), budget);
        }

        if (icalproperty* organizer =
                icalcomponent_get_first_property(component, ICAL_ORGANIZER_PROPERTY))
            event.organizer = IcsPerson{icsCommonName(organizer),
                                        icsAddress(icalproperty_get_organizer(organizer)),
                                        CalendarParticipantStatus::unknown};
        for (icalproperty* attendee =
                 icalcomponent_get_first_property(component, ICAL_ATTENDEE_PROPERTY);
             attendee;
             attendee = icalcomponent_get_next_property(component, ICAL_ATTENDEE_PROPERTY)) {
            if (!event.attendees)
                event.attendees.emplace();
            event.attendees->push_back(IcsPerson{icsCommonName(attendee),
                                                 icsAddress(icalproperty_get_attendee(attendee)),
                                                 icsPartStat(attendee)});
        }
        if (budget.exhausted()) {
            problems.push_back("the file's times ask for more work than a calendar file may");
            return nullptr;
        }
        file->events_.push_back(std::move(event));
    }
    return file;
}

namespace {

struct IcsOccurrenceContext {
    const std::string& itemID;
    const std::set<std::string>& ownAddresses;
};

CalendarSourceParticipant icsParticipant(const IcsPerson& person, bool isOrganizer,
                                         const IcsOccurrenceContext& context) {
    return CalendarSourceParticipant{
        .name = person.name,
        .address = person.address,
        .status = person.status,
        .isCurrentUser = !person.address.empty() && context.ownAddresses.contains(person.address),
        .isOrganizer = isOrganizer,
    };
}

// A rule as libical walks it from `start`: an end in UTC, for a start that is not in UTC,
// becomes the same instant on the start's wall clock, so that libical compares readings of one
// clock and converts no zone.
icalrecurrencetype icsRuleOnWallClock(icalrecurrencetype rule, const IcsTime& start,
                                      IcsExpansionBudget& budget) {
    if (!icaltime_is_null_time(rule.until) && icaltime_is_utc(rule.until) &&
        !icaltime_is_utc(start.value)) {
        IcsTime until{rule.until, nullptr};
        rule.until = icsTimeAt(icsInstant(until, budget), IcsTime{start.value, start.zone}, budget);
        rule.until.is_date = start.value.is_date;
        rule.until.zone = nullptr;
    }
    return rule;
}

}  // namespace

std::vector<CalendarSourceEvent> IcsCalendarFile::occurrences(
    WallTime from, WallTime to, const std::string& itemID,
    const std::set<std::string>& ownAddresses, IcsExpansionBudget& budget) const {
    std::vector<CalendarSourceEvent> found;
    budget.beginFile();
    if (to <= from)
        return found;
    const IcsOccurrenceContext context{itemID, ownAddresses};

    const auto emit = [&](const Event& event, const IcsTime& begin, WallTime end, bool isRecurring,
                          std::optional<WallTime> originalStart) {
        const WallTime start = icsInstant(begin, budget);
        if (!icsOverlaps(start, end, from, to) || !budget.occurrence())
            return;
        CalendarSourceEvent occurrence;
        occurrence.externalID = event.uid;
        if (event.uid)
            occurrence.eventID = isRecurring ? *event.uid + "/" +
                                                   icsRecurrenceText(originalStart.value_or(start),
                                                                     begin.value.is_date)
                                             : *event.uid;
        occurrence.itemID = event.withoutUidIndex == 0
                                ? context.itemID
                                : fmt::format("{}#{}", context.itemID, event.withoutUidIndex);
        occurrence.title = event.title;
        occurrence.start = start;
        occurrence.end = end;
        occurrence.isAllDay = begin.value.is_date;
        occurrence.hasRecurrenceRules = isRecurring;
        occurrence.status = event.status;
        occurrence.availability = event.availability;
        occurrence.url = event.url;
        occurrence.location = event.location;
        occurrence.notes = event.notes;
        if (event.organizer) {
            CalendarSourceParticipant organizer = icsParticipant(*event.organizer, true, context);
            if (event.attendees)
                for (const IcsPerson& attendee : *event.attendees)
                    if (!attendee.address.empty() && attendee.address == event.organizer->address) {
                        organizer.status = attendee.status;
                        break;
                    }
            occurrence.organizer = organizer;
        }
        if (event.attendees) {
            occurrence.attendees.emplace();
            for (const IcsPerson& attendee : *event.attendees)
                occurrence.attendees->push_back(
                    icsParticipant(attendee,
                                   event.organizer && !attendee.address.empty() &&
                                       attendee.address == event.organizer->address,
                                   context));
        }
        found.push_back(std::move(occurrence));
    };

    // Each UID's master and the occurrences its RECURRENCE-ID entries replace.
    std::map<std::string, std::vector<WallTime>> replacedByUid;
    for (const Event& event : events_)
        if (event.uid && event.recurrenceID)
            replacedByUid[*event.uid].push_back(*event.recurrenceID);
    for (auto& [uid, replaced] : replacedByUid)
        std::sort(replaced.begin(), replaced.end());

    for (const Event& event : events_) {
        budget.beginEvent();
        if (!budget.step())
            return found;
        if (event.recurrenceID) {
            emit(event, event.start, event.endOf(event.start, budget), true, event.recurrenceID);
            continue;
        }
        if (!event.repeats()) {
            emit(event, event.start, event.endOf(event.start, budget), false, std::nullopt);
            continue;
        }
        const std::vector<WallTime> none;
        const auto listed = event.uid ? replacedByUid.find(*event.uid) : replacedByUid.end();
        const std::vector<WallTime>& replaced = listed == replacedByUid.end() ? none : listed->second;
        // Occurrences that start before `from` still overlap it while they last.
        const chrono::seconds reach(std::min(
            event.lengthSeconds + event.lengthDays * 86'400 + 2 * 86'400, kMaxReachSeconds));
        std::vector<std::pair<WallTime, IcsTime>> starts{
            {icsInstant(event.start, budget), event.start}};
        // The walk's window on the start's clock: a reading differs from UTC by less than a day.
        const std::int64_t fromWall = icsWallSeconds(icsTimeAt(from - reach, event.start, budget));
        const std::int64_t toWall = icsSeconds(to) + 86'400;
        for (const icalrecurrencetype& rule : event.rules) {
            budget.beginRule();
            IcsRuleWindow window(icsRuleOnWallClock(rule, event.start, budget), event.start.value,
                                 fromWall, toWall);
            if (window.passedItsBound())
                budget.refuse();
            if (budget.exhausted())
                return found;
            if (!window.valid())
                continue;
            while (budget.step()) {
                const std::optional<std::int64_t> wall = window.next();
                if (!wall)
                    break;
                IcsTime time{icsWallTime(*wall, event.start.value.is_date != 0), event.start.zone};
                time.value.zone = event.start.value.zone;  // UTC stays UTC
                const WallTime instant = icsInstant(time, budget);
                if (instant >= to)
                    break;
                if (instant + reach > from)
                    starts.emplace_back(instant, time);
            }
            if (window.passedItsBound())
                budget.refuse();
            if (budget.exhausted())
                return found;
        }
        for (const IcsTime& extra : event.extraDates) {
            if (!budget.step())
                return found;
            starts.emplace_back(icsInstant(extra, budget), extra);
        }
        std::stable_sort(starts.begin(), starts.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::optional<WallTime> previous;
        for (const auto& [instant, time] : starts) {
            if (previous == instant)
                continue;
            previous = instant;
            if (icsListed(event.excluded, instant) || icsListed(replaced, instant))
                continue;
            emit(event, time, event.endOf(time, budget), true, instant);
            if (budget.exhausted())
                return found;
        }
    }
    return found;
}

}  // namespace korvane::platform::internal
