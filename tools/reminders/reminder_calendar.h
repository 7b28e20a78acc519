#pragma once

// ReminderCalendar: the calendar every reminder date is reckoned in: the Gregorian calendar in one
// time zone, with the weekend and first weekday of one locale. Days are calendar days (a day lasts
// 23 or 25 hours across a change of summer time); adding days, months or years keeps the time of
// day where it exists and never wraps a component; a time of day that summer time skips takes the
// next valid moment, and one it repeats the first. A step the calendar cannot make (a date outside
// the wall clock's years, about 1678 to 2261) gives none.
//
// A value: copying clones the calendar. Not thread-safe (every call moves the one ICU calendar it
// holds); give each thread its own copy.

#include <unicode/uversion.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock.h"

U_NAMESPACE_BEGIN
class Calendar;
U_NAMESPACE_END

namespace korvane {

class ReminderCalendar {
public:
    // The process's time zone and locale (ICU's defaults, which follow TZ and the interface
    // language).
    static ReminderCalendar current();
    // `timeZone` an IANA id (empty: the process's), `locale` an ICU locale id (empty: the
    // process's); an unknown zone reads as GMT, as ICU reads it.
    ReminderCalendar(std::string_view timeZone, std::string_view locale);
    ReminderCalendar(const ReminderCalendar& other);
    ReminderCalendar& operator=(const ReminderCalendar& other);
    ReminderCalendar(ReminderCalendar&&) noexcept;
    ReminderCalendar& operator=(ReminderCalendar&&) noexcept;
    ~ReminderCalendar();

    // The IANA id of its time zone.
    std::string timeZone() const;

    // The first moment of the day holding `moment` (its midnight, or the first moment after a
    // midnight that summer time skips); `moment` itself when the calendar cannot tell.
    WallTime startOfDay(WallTime moment) const;
    std::optional<WallTime> addingDays(WallTime moment, std::int64_t days) const;
    std::optional<WallTime> addingMonths(WallTime moment, std::int64_t months) const;
    std::optional<WallTime> addingYears(WallTime moment, std::int64_t years) const;

    // 1 = Sunday ... 7 = Saturday.
    int weekday(WallTime moment) const;
    int hour(WallTime moment) const;  // 0 to 23
    int second(WallTime moment) const;
    int year(WallTime moment) const;
    // Whether `moment` lies in a weekend of the locale (Saturday and Sunday for most).
    bool isWeekend(WallTime moment) const;

    // `hour`:`minute`:`second` on the day holding `day`.
    std::optional<WallTime> atTime(WallTime day, int hour, int minute, int second = 0) const;
    // The start of the day `year`-`month`-`day`; none when the month has no such day (31 April)
    // or the calendar cannot make it.
    std::optional<WallTime> date(int year, int month, int day) const;
    // Whole calendar days from the day of `from` to the day of `to` (negative when `to` lies on an
    // earlier day); none when the calendar cannot tell.
    std::optional<int> dayCount(WallTime from, WallTime to) const;

    // The date and time of day of `moment`, month 1 to 12.
    struct Fields {
        int year = 1970;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };
    Fields fields(WallTime moment) const;

private:
    std::unique_ptr<icu::Calendar> calendar_;
};

// `moment` moved by `seconds`; none when that leaves the wall clock's years (an offset of a
// thousand years) or is not a number.
std::optional<WallTime> movedBy(WallTime moment, double seconds);

// `moment` brought to the nearest whole minute of the calendar: the start of its minute when its
// second is below 30, else the start of the next one (10:20:40 gives 10:21:00).
WallTime nearestWholeMinute(WallTime moment, const ReminderCalendar& calendar);

}  // namespace korvane
