#pragma once

// MeetingDayCalendar: the calendar the Meetings page counts days in: the Gregorian calendar in
// one time zone (empty: the process's, which follows TZ). Days are calendar days, so one lasts 23
// or 25 hours across a change of summer time, and a day moved by one lands on the next calendar
// day whatever its length. A plain value, cheap to copy; every call builds what it needs, so it
// is safe from any thread.

#include <optional>
#include <string>

#include "core/time/clock.h"

namespace korvane {

class MeetingDayCalendar {
public:
    explicit MeetingDayCalendar(std::string timeZone = {}) : timeZone_(std::move(timeZone)) {}

    const std::string& timeZone() const { return timeZone_; }

    // The first moment of the day holding `moment` (its midnight, or the first moment after a
    // midnight that summer time skips).
    WallTime startOfDay(WallTime moment) const;
    // The first moment of the day after the one holding `moment`.
    WallTime startOfNextDay(WallTime moment) const;
    // `moment` moved by `days` calendar days, its time of day kept where it exists; none when the
    // calendar cannot make that date.
    std::optional<WallTime> addingDays(WallTime moment, int days) const;

    // The moment of that hour and minute (seconds 0) on the day holding `day`; a time that summer
    // time skips gives the next valid one. None when the calendar cannot make it.
    std::optional<WallTime> atTime(WallTime day, int hour, int minute) const;

    bool isSameDay(WallTime first, WallTime second) const;
    bool isSameYear(WallTime first, WallTime second) const;

    bool operator==(const MeetingDayCalendar&) const = default;

private:
    std::string timeZone_;
};

}  // namespace korvane
