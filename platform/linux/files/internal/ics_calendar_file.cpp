#include "platform/linux/files/internal/ics_calendar_file.h"

#include <fmt/format.h>
#include <libical/ical.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <map>
#include <optional>

#include "core/ascii_text.h"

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
// so), floating times, dates and unknown zones, which read as local time.
struct IcsTime {
    icaltimetype value{};
    icaltimezone* zone = nullptr;
};

struct IcsPerson {
    std::optional<std::string> name;
    std::string address;  // lower case, without "mailto:"
    CalendarParticipantStatus status = CalendarParticipantStatus::unknown;
};

namespace {

// The wall clock holds about the years 1678 to 2261; libical's years run to 9999.
WallTime icsWallTime(std::int64_t seconds) {
    constexpr std::int64_t kLimit = 9'000'000'000;
    return WallTime(chrono::seconds(std::clamp(seconds, -kLimit, kLimit)));
}

std::int64_t icsSeconds(WallTime time) {
    return chrono::duration_cast<chrono::seconds>(time.time_since_epoch()).count();
}

WallTime icsInstant(const IcsTime& time) {
    const icaltimetype& t = time.value;
    if (!t.is_date) {
        if (icaltime_is_utc(t))
            return icsWallTime(icaltime_as_timet_with_zone(t, icaltimezone_get_utc_timezone()));
        if (time.zone)
            return icsWallTime(icaltime_as_timet_with_zone(t, time.zone));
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
    return icsWallTime(std::mktime(&local));
}

// The same wall-clock reading as `time`, `seconds` later in its own zone (local for none).
icaltimetype icsTimeAt(WallTime instant, const IcsTime& like) {
    const std::time_t seconds = static_cast<std::time_t>(icsSeconds(instant));
    if (icaltime_is_utc(like.value))
        return icaltime_from_timet_with_zone(seconds, like.value.is_date,
                                             icaltimezone_get_utc_timezone());
    if (like.zone && !like.value.is_date)
        return icaltime_from_timet_with_zone(seconds, 0, like.zone);
    std::tm local{};
    localtime_r(&seconds, &local);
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

icaltimezone* icsZoneFor(icalcomponent* calendar, icalproperty* property) {
    icalparameter* parameter = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    const char* id = parameter ? icalparameter_get_tzid(parameter) : nullptr;
    if (!id || !*id)
        return nullptr;
    if (icaltimezone* embedded = icalcomponent_get_timezone(calendar, id))
        return embedded;
    if (icaltimezone* known = icaltimezone_get_builtin_timezone(id))
        return known;
    return icaltimezone_get_builtin_timezone_from_tzid(id);
}

IcsTime icsTimeOf(icalcomponent* calendar, icalproperty* property, icaltimetype value) {
    IcsTime time{value, nullptr};
    if (!value.is_date && !icaltime_is_utc(value))
        time.zone = icsZoneFor(calendar, property);
    return time;
}

bool icsTimeIsUsable(const icaltimetype& value) {
    return !icaltime_is_null_time(value) && icaltime_is_valid_time(value) && value.year > 0;
}

std::int64_t icsDayNumber(const icaltimetype& date) {
    const chrono::year_month_day day{chrono::year(date.year), chrono::month(unsigned(date.month)),
                                     chrono::day(unsigned(date.day))};
    return chrono::sys_days(day).time_since_epoch().count();
}

std::optional<std::string> icsText(const char* text) {
    if (!text || !*text)
        return std::nullopt;
    return std::string(text);
}

std::string icsAddress(const char* value) {
    std::string address(value ? trimmedAscii(value) : std::string_view());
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

// Bounds the expansion of a rule whose occurrences all fall before the range.
constexpr int kMaxOccurrencesPerRule = 50'000;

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
    std::vector<WallTime> excluded;
    std::optional<WallTime> recurrenceID;

    bool repeats() const { return !rules.empty() || !extraDates.empty(); }

    // The end of the occurrence that starts at `begin` (a time of this event's series).
    WallTime endOf(const IcsTime& begin) const {
        if (!begin.value.is_date)
            return icsInstant(begin) + chrono::seconds(lengthSeconds);
        IcsTime end = begin;
        end.value.day += static_cast<int>(lengthDays);
        end.value = icaltime_normalize(end.value);
        return icsInstant(end);
    }
};

IcsCalendarFile::IcsCalendarFile() : root_(std::make_unique<Root>()) {}
IcsCalendarFile::~IcsCalendarFile() = default;

std::unique_ptr<IcsCalendarFile> IcsCalendarFile::parse(std::string_view text,
                                                        std::vector<std::string>& problems) {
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
    const std::string terminated(text);
    icalcomponent* parsed = icalparser_parse_string(terminated.c_str());
    if (!parsed || icalcomponent_isa(parsed) != ICAL_VCALENDAR_COMPONENT) {
        if (parsed)
            icalcomponent_free(parsed);
        problems.push_back("the file does not read as an iCalendar file");
        return nullptr;
    }
    std::unique_ptr<IcsCalendarFile> file(new IcsCalendarFile());
    file->root_->calendar = parsed;

    std::size_t withoutUid = 0;
    for (icalcomponent* component =
             icalcomponent_get_first_component(parsed, ICAL_VEVENT_COMPONENT);
         component; component = icalcomponent_get_next_component(parsed, ICAL_VEVENT_COMPONENT)) {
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
        event.start = icsTimeOf(parsed, dtstart, startValue);

        if (icalproperty* dtend = icalcomponent_get_first_property(component, ICAL_DTEND_PROPERTY);
            dtend && icsTimeIsUsable(icalproperty_get_dtend(dtend))) {
            const IcsTime end = icsTimeOf(parsed, dtend, icalproperty_get_dtend(dtend));
            if (startValue.is_date && end.value.is_date)
                event.lengthDays =
                    std::max<std::int64_t>(0, icsDayNumber(end.value) - icsDayNumber(startValue));
            else
                event.lengthSeconds = std::max<std::int64_t>(
                    0, icsSeconds(icsInstant(end)) - icsSeconds(icsInstant(event.start)));
            if (startValue.is_date && !end.value.is_date)
                event.lengthDays = (event.lengthSeconds + 86'399) / 86'400;
        } else if (icalproperty* duration =
                       icalcomponent_get_first_property(component, ICAL_DURATION_PROPERTY)) {
            const icaldurationtype length = icalproperty_get_duration(duration);
            if (startValue.is_date)
                event.lengthDays = length.is_neg ? 0 : length.weeks * 7 + length.days;
            else
                event.lengthSeconds = std::max(0, icaldurationtype_as_int(length));
        } else if (startValue.is_date) {
            event.lengthDays = 1;  // an event on a date without an end lasts that day
        }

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
                event.extraDates.push_back(icsTimeOf(parsed, rdate, time));
        }
        for (icalproperty* exdate =
                 icalcomponent_get_first_property(component, ICAL_EXDATE_PROPERTY);
             exdate; exdate = icalcomponent_get_next_property(component, ICAL_EXDATE_PROPERTY)) {
            const icaltimetype time = icalproperty_get_exdate(exdate);
            if (icsTimeIsUsable(time))
                event.excluded.push_back(icsInstant(icsTimeOf(parsed, exdate, time)));
        }
        if (icalproperty* rid =
                icalcomponent_get_first_property(component, ICAL_RECURRENCEID_PROPERTY)) {
            const icaltimetype time = icalproperty_get_recurrenceid(rid);
            if (icsTimeIsUsable(time))
                event.recurrenceID = icsInstant(icsTimeOf(parsed, rid, time));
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

}  // namespace

std::vector<CalendarSourceEvent> IcsCalendarFile::occurrences(
    WallTime from, WallTime to, const std::string& itemID,
    const std::set<std::string>& ownAddresses) const {
    std::vector<CalendarSourceEvent> found;
    if (to <= from)
        return found;
    const IcsOccurrenceContext context{itemID, ownAddresses};

    const auto emit = [&](const Event& event, const IcsTime& begin, WallTime end, bool isRecurring,
                          std::optional<WallTime> originalStart) {
        const WallTime start = icsInstant(begin);
        if (!icsOverlaps(start, end, from, to))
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

    for (const Event& event : events_) {
        if (event.recurrenceID) {
            emit(event, event.start, event.endOf(event.start), true, event.recurrenceID);
            continue;
        }
        if (!event.repeats()) {
            emit(event, event.start, event.endOf(event.start), false, std::nullopt);
            continue;
        }
        const std::vector<WallTime> none;
        const auto replaced =
            event.uid && replacedByUid.contains(*event.uid) ? replacedByUid.at(*event.uid) : none;
        // Occurrences that start before `from` still overlap it while they last.
        const chrono::seconds reach(event.lengthSeconds + event.lengthDays * 86'400 + 2 * 86'400);
        std::vector<std::pair<WallTime, IcsTime>> starts{{icsInstant(event.start), event.start}};
        for (const icalrecurrencetype& rule : event.rules) {
            // A UTC start keeps its own zone, which marks the times the rule gives as UTC too.
            icaltimetype first = event.start.value;
            if (event.start.zone)
                first.zone = event.start.zone;
            icalrecur_iterator* iterator = icalrecur_iterator_new(rule, first);
            if (!iterator)
                continue;
            // A long-running series: start the walk shortly before the range, not at its first
            // occurrence (libical refuses this for rules with a COUNT).
            if (rule.count == 0 && from - reach > starts.front().first)
                icalrecur_iterator_set_start(iterator, icsTimeAt(from - reach, event.start));
            for (int step = 0; step < kMaxOccurrencesPerRule; ++step) {
                const icaltimetype next = icalrecur_iterator_next(iterator);
                if (icaltime_is_null_time(next))
                    break;
                const IcsTime time{next, event.start.zone};
                const WallTime instant = icsInstant(time);
                if (instant >= to)
                    break;
                if (instant + reach > from)
                    starts.emplace_back(instant, time);
            }
            icalrecur_iterator_free(iterator);
        }
        for (const IcsTime& extra : event.extraDates)
            starts.emplace_back(icsInstant(extra), extra);
        std::stable_sort(starts.begin(), starts.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::optional<WallTime> previous;
        for (const auto& [instant, time] : starts) {
            if (previous == instant)
                continue;
            previous = instant;
            const auto isListed = [&instant = instant](const std::vector<WallTime>& list) {
                return std::find(list.begin(), list.end(), instant) != list.end();
            };
            if (isListed(event.excluded) || isListed(replaced))
                continue;
            emit(event, time, event.endOf(time), true, instant);
        }
    }
    return found;
}

}  // namespace korvane::platform::internal
