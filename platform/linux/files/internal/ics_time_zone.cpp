#include "platform/linux/files/internal/ics_time_zone.h"

#include <libical/ical.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

#include "platform/linux/files/internal/ics_expansion_budget.h"
#include "platform/linux/files/internal/ics_rule_window.h"

namespace korvane::platform::internal {

namespace chrono = std::chrono;

namespace {

constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kAlways = std::numeric_limits<std::int64_t>::min();
// The spans kept per zone; a zone that changes more often than any real one fills them, and
// they are dropped and found again.
constexpr std::size_t kKeptSpans = 64;
// How often a window that found no change of a rule is widened (four times each) before the
// rule counts as having none there.
constexpr int kWidenings = 6;
// The shortest period of a zone's rule that is read: a day.
constexpr std::int64_t kShortestZonePeriod = 86'400;

// The latest change at or before an instant and the first one after it, in UTC seconds.
struct IcsChanges {
    std::int64_t last = kAlways;
    std::int64_t next = kNever;

    void take(std::int64_t change, std::int64_t at) {
        if (change <= at)
            last = std::max(last, change);
        else
            next = std::min(next, change);
    }
};

}  // namespace

std::int64_t icsWallSeconds(const icaltimetype& time) {
    const chrono::year_month_day day{chrono::year(time.year), chrono::month(unsigned(time.month)),
                                     chrono::day(unsigned(time.day))};
    const std::int64_t days = chrono::sys_days(day).time_since_epoch().count();
    if (time.is_date)
        return days * 86'400;
    return days * 86'400 + time.hour * 3'600 + time.minute * 60 + time.second;
}

icaltimetype icsWallTime(std::int64_t seconds, bool isDate) {
    const std::int64_t days = seconds >= 0 ? seconds / 86'400 : -((-seconds + 86'399) / 86'400);
    const std::int64_t rest = seconds - days * 86'400;
    const chrono::year_month_day day{chrono::sys_days(chrono::days(days))};
    icaltimetype time = icaltime_null_time();
    time.year = int(day.year());
    time.month = int(unsigned(day.month()));
    time.day = int(unsigned(day.day()));
    time.is_date = isDate ? 1 : 0;
    if (!isDate) {
        time.hour = int(rest / 3'600);
        time.minute = int(rest / 60 % 60);
        time.second = int(rest % 60);
    }
    return time;
}

// One STANDARD or DAYLIGHT part: from its start on (and at each time its rules and extra dates
// give) the offset is `offsetTo`. Its times are wall-clock readings of the offset before it.
struct IcsTimeZone::Observance {
    int offsetFrom = 0;
    int offsetTo = 0;
    icaltimetype start{};
    std::int64_t startWall = 0;
    std::vector<icalrecurrencetype> rules;
    // The start and the extra dates, in UTC seconds, sorted.
    std::vector<std::int64_t> fixedChanges;

    // Adds this part's changes around `at` (UTC seconds) to `changes`.
    void changesAround(std::int64_t at, IcsChanges& changes, IcsExpansionBudget& budget) const {
        const auto after = std::upper_bound(fixedChanges.begin(), fixedChanges.end(), at);
        if (after != fixedChanges.end())
            changes.take(*after, at);
        if (after != fixedChanges.begin())
            changes.take(*std::prev(after), at);
        for (const icalrecurrencetype& rule : rules)
            ruleChangesAround(rule, at, changes, budget);
    }

    void ruleChangesAround(const icalrecurrencetype& rule, std::int64_t at, IcsChanges& changes,
                           IcsExpansionBudget& budget) const {
        const std::int64_t period = icsRulePeriodSeconds(rule);
        const std::int64_t atWall = at + offsetFrom;
        std::int64_t reach = 2 * period;
        for (int widening = 0; widening <= kWidenings && budget.step(); ++widening, reach *= 4) {
            // A counted rule is walked from its start (libical counts from there); the walk then
            // needs no more than the iterations the budget allows, each bounded by the window.
            const std::int64_t from = rule.count > 0 ? startWall : std::max(startWall, atWall - reach);
            IcsRuleWindow window(rule, start, from, atWall + reach);
            if (window.passedItsBound())
                budget.refuse();
            if (!window.valid())
                return;
            std::optional<std::int64_t> last, next;
            while (budget.step()) {
                const std::optional<std::int64_t> wall = window.next();
                if (!wall)
                    break;
                if (*wall > atWall) {
                    next = *wall;
                    break;
                }
                last = *wall;
            }
            if (window.passedItsBound())
                budget.refuse();
            if (next)
                changes.take(*next - offsetFrom, at);
            else if (window.endedEarly())
                changes.take(window.endWall() - offsetFrom, at);
            if (last) {
                changes.take(*last - offsetFrom, at);
                return;
            }
            // Nothing at or before the instant: the rule starts later, or skips periods.
            if (rule.count > 0 || from <= startWall || budget.exhausted())
                return;
        }
    }
};

IcsTimeZone::IcsTimeZone() = default;
IcsTimeZone::~IcsTimeZone() = default;

std::unique_ptr<IcsTimeZone> IcsTimeZone::fromComponent(icalcomponent* timezone,
                                                        bool* changesTooOften) {
    if (changesTooOften)
        *changesTooOften = false;
    std::unique_ptr<IcsTimeZone> zone(new IcsTimeZone());
    for (icalcomponent* part = icalcomponent_get_first_component(timezone, ICAL_ANY_COMPONENT);
         part; part = icalcomponent_get_next_component(timezone, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(part);
        if (kind != ICAL_XSTANDARD_COMPONENT && kind != ICAL_XDAYLIGHT_COMPONENT)
            continue;
        icalproperty* start = icalcomponent_get_first_property(part, ICAL_DTSTART_PROPERTY);
        icalproperty* to = icalcomponent_get_first_property(part, ICAL_TZOFFSETTO_PROPERTY);
        icalproperty* from = icalcomponent_get_first_property(part, ICAL_TZOFFSETFROM_PROPERTY);
        if (!start || !to)
            continue;
        Observance observance;
        observance.start = icalproperty_get_dtstart(start);
        if (icaltime_is_null_time(observance.start) || !icaltime_is_valid_time(observance.start) ||
            observance.start.year <= 0)
            continue;
        observance.start.zone = nullptr;
        observance.start.is_date = 0;
        observance.offsetTo = icalproperty_get_tzoffsetto(to);
        // A zone without changes may leave the offset before out.
        observance.offsetFrom = from ? icalproperty_get_tzoffsetfrom(from) : observance.offsetTo;
        observance.startWall = icsWallSeconds(observance.start);
        observance.fixedChanges.push_back(observance.startWall - observance.offsetFrom);
        for (icalproperty* rdate = icalcomponent_get_first_property(part, ICAL_RDATE_PROPERTY);
             rdate; rdate = icalcomponent_get_next_property(part, ICAL_RDATE_PROPERTY)) {
            icaltimetype time = icalproperty_get_rdate(rdate).time;
            if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time) || time.year <= 0)
                continue;
            if (time.is_date) {  // a date takes the time of day of the start
                time.is_date = 0;
                time.hour = observance.start.hour;
                time.minute = observance.start.minute;
                time.second = observance.start.second;
            }
            // Extra dates in UTC say so; the others are readings of the offset before.
            const std::int64_t wall = icsWallSeconds(time);
            observance.fixedChanges.push_back(icaltime_is_utc(time) ? wall
                                                                    : wall - observance.offsetFrom);
        }
        std::sort(observance.fixedChanges.begin(), observance.fixedChanges.end());
        for (icalproperty* rule = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY); rule;
             rule = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
            icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
            if (recurrence.freq == ICAL_NO_RECURRENCE)
                continue;
            // Real zones change a few times a year; a part that changes more than once a day is
            // refused at once, rather than left to the clock, which would read it on a quiet
            // machine and give up on a busy one.
            if (icsRulePeriodSeconds(recurrence) < kShortestZonePeriod) {
                if (changesTooOften)
                    *changesTooOften = true;
                return nullptr;
            }
            // An end in UTC, as the wall clock of the offset before the change reads it.
            if (!icaltime_is_null_time(recurrence.until) && icaltime_is_utc(recurrence.until))
                recurrence.until = icsWallTime(
                    icsWallSeconds(recurrence.until) + observance.offsetFrom, false);
            observance.rules.push_back(recurrence);
        }
        zone->observances_.push_back(std::move(observance));
    }
    if (zone->observances_.empty())
        return nullptr;
    return zone;
}

int IcsTimeZone::offsetAt(std::int64_t utcSeconds, IcsExpansionBudget& budget) const {
    for (const Span& span : spans_)
        if (span.from <= utcSeconds && utcSeconds < span.to)
            return span.offset;
    const Observance* latest = nullptr;
    std::int64_t latestChange = kAlways;
    std::int64_t nextChange = kNever;
    for (const Observance& observance : observances_) {
        IcsChanges changes;
        observance.changesAround(utcSeconds, changes, budget);
        if (changes.last != kAlways && (!latest || changes.last >= latestChange)) {
            latest = &observance;
            latestChange = changes.last;
        }
        nextChange = std::min(nextChange, changes.next);
    }
    // Before its first change a zone keeps the offset its earliest part changes from.
    const auto earliest = std::min_element(
        observances_.begin(), observances_.end(),
        [](const Observance& a, const Observance& b) { return a.fixedChanges.front() < b.fixedChanges.front(); });
    const int offset = latest ? latest->offsetTo : earliest->offsetFrom;
    if (budget.exhausted())
        return offset;  // the changes found may be incomplete: nothing is kept
    if (spans_.size() >= kKeptSpans)
        spans_.clear();
    spans_.push_back(Span{latestChange, nextChange, offset});
    return offset;
}

std::int64_t IcsTimeZone::utcOf(std::int64_t wallSeconds, IcsExpansionBudget& budget) const {
    // The offsets in force within a day of the reading taken as UTC include those on either side
    // of any change near it; an offset is the reading's when the instant it gives has that
    // offset. Of two (the hour a change repeats) the first instant counts; of none (the hour a
    // change skips) the offset before the change.
    constexpr std::int64_t kDay = 86'400;
    std::vector<int> candidates;
    for (const std::int64_t at : {wallSeconds - kDay, wallSeconds, wallSeconds + kDay}) {
        const int offset = offsetAt(at, budget);
        if (std::find(candidates.begin(), candidates.end(), offset) == candidates.end())
            candidates.push_back(offset);
    }
    std::optional<int> chosen;
    for (const int offset : candidates)
        if (offsetAt(wallSeconds - offset, budget) == offset && (!chosen || offset > *chosen))
            chosen = offset;
    if (!chosen)
        chosen = offsetAt(wallSeconds - *std::max_element(candidates.begin(), candidates.end()),
                          budget);
    return wallSeconds - *chosen;
}

}  // namespace korvane::platform::internal
