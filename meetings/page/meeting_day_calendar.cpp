#include "meetings/page/meeting_day_calendar.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <chrono>
#include <memory>

namespace korvane {
namespace {

std::unique_ptr<icu::Calendar> meetingDayIcuCalendar(const std::string& timeZone) {
    icu::TimeZone* zone =
        timeZone.empty() ? icu::TimeZone::createDefault()
                         : icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone));
    UErrorCode status = U_ZERO_ERROR;
    // The root locale keeps the Gregorian calendar whatever the user's locale.
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(zone, icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        return nullptr;
    return calendar;
}

UDate meetingDayMillis(WallTime moment) {
    return static_cast<UDate>(
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count());
}

WallTime meetingDayWallTime(UDate millis) {
    return WallTime(std::chrono::duration_cast<WallTime::duration>(
        std::chrono::milliseconds(static_cast<long long>(millis))));
}

// The calendar set to the midnight that begins the day of `moment`, moved by `days`.
std::optional<WallTime> meetingDayMidnight(const std::string& timeZone, WallTime moment, int days) {
    auto calendar = meetingDayIcuCalendar(timeZone);
    if (!calendar)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(meetingDayMillis(moment), status);
    calendar->set(UCAL_HOUR_OF_DAY, 0);
    calendar->set(UCAL_MINUTE, 0);
    calendar->set(UCAL_SECOND, 0);
    calendar->set(UCAL_MILLISECOND, 0);
    if (days != 0)
        calendar->add(UCAL_DATE, days, status);
    const UDate midnight = calendar->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return meetingDayWallTime(midnight);
}

}  // namespace

WallTime MeetingDayCalendar::startOfDay(WallTime moment) const {
    return meetingDayMidnight(timeZone_, moment, 0).value_or(moment);
}

WallTime MeetingDayCalendar::startOfNextDay(WallTime moment) const {
    return meetingDayMidnight(timeZone_, moment, 1).value_or(moment + std::chrono::hours(24));
}

std::optional<WallTime> MeetingDayCalendar::addingDays(WallTime moment, int days) const {
    auto calendar = meetingDayIcuCalendar(timeZone_);
    if (!calendar)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(meetingDayMillis(moment), status);
    calendar->add(UCAL_DATE, days, status);
    const UDate moved = calendar->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    // ICU counts in whole milliseconds; the finer part of the moment stays as it was.
    const auto belowMillis =
        moment.time_since_epoch() %
        std::chrono::duration_cast<WallTime::duration>(std::chrono::milliseconds(1));
    return meetingDayWallTime(moved) + belowMillis;
}

std::optional<WallTime> MeetingDayCalendar::atTime(WallTime day, int hour, int minute) const {
    auto calendar = meetingDayIcuCalendar(timeZone_);
    if (!calendar)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(meetingDayMillis(day), status);
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    calendar->set(UCAL_HOUR_OF_DAY, hour);
    calendar->set(UCAL_MINUTE, minute);
    calendar->set(UCAL_SECOND, 0);
    calendar->set(UCAL_MILLISECOND, 0);
    const UDate moment = calendar->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return meetingDayWallTime(moment);
}

bool MeetingDayCalendar::isSameDay(WallTime first, WallTime second) const {
    return startOfDay(first) == startOfDay(second);
}

bool MeetingDayCalendar::isSameYear(WallTime first, WallTime second) const {
    auto calendar = meetingDayIcuCalendar(timeZone_);
    if (!calendar)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    const auto yearOf = [&](WallTime moment) {
        calendar->setTime(meetingDayMillis(moment), status);
        return std::pair(calendar->get(UCAL_ERA, status), calendar->get(UCAL_YEAR, status));
    };
    const auto firstYear = yearOf(first);
    const auto secondYear = yearOf(second);
    return U_SUCCESS(status) && firstYear == secondYear;
}

}  // namespace korvane
