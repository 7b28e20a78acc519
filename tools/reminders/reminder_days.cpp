#include "tools/reminders/reminder_days.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace korvane {
namespace {

// The civil date of `moment` in the calendar, as days since 1970-01-01.
std::optional<long> civilDay(icu::Calendar& calendar, WallTime moment) {
    UErrorCode status = U_ZERO_ERROR;
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
    calendar.setTime(static_cast<UDate>(millis), status);
    const int year = calendar.get(UCAL_EXTENDED_YEAR, status);
    const int month = calendar.get(UCAL_MONTH, status) + 1;
    const int day = calendar.get(UCAL_DATE, status);
    if (U_FAILURE(status))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    return std::chrono::sys_days(date).time_since_epoch().count();
}

}  // namespace

int daysBetween(WallTime to, WallTime from, std::string_view timeZone) {
    UErrorCode status = U_ZERO_ERROR;
    icu::TimeZone* zone =
        timeZone.empty()
            ? icu::TimeZone::createDefault()
            : icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(
                  icu::StringPiece(timeZone.data(), static_cast<int32_t>(timeZone.size()))));
    // A Gregorian calendar whatever the locale: the day count does not depend on the era.
    icu::GregorianCalendar calendar(zone, status);
    if (U_FAILURE(status))
        return 0;
    const auto toDay = civilDay(calendar, to);
    const auto fromDay = civilDay(calendar, from);
    if (!toDay || !fromDay)
        return 0;
    return static_cast<int>(*toDay - *fromDay);
}

}  // namespace korvane
