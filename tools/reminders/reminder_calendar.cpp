#include "tools/reminders/reminder_calendar.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "core/format/format_locale.h"

namespace korvane {
namespace {

namespace chrono = std::chrono;

// The wall clock counts nanoseconds in 64 bits: about the years 1678 to 2261.
constexpr double kReminderWallLimitMillis = 9.2e12;

UDate reminderMillis(WallTime moment) {
    return static_cast<UDate>(
        chrono::floor<chrono::milliseconds>(moment.time_since_epoch()).count());
}

std::optional<WallTime> reminderWallTime(UDate millis) {
    if (!std::isfinite(millis) || std::fabs(millis) > kReminderWallLimitMillis)
        return std::nullopt;
    return WallTime(chrono::milliseconds(static_cast<std::int64_t>(millis)));
}

icu::Calendar* makeReminderIcuCalendar(std::string_view timeZone, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale where(resolvedFormatLocale(locale).c_str());
    where.setKeywordValue("calendar", "gregorian", status);
    status = U_ZERO_ERROR;
    icu::TimeZone* zone =
        timeZone.empty()
            ? icu::TimeZone::createDefault()
            : icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(
                  icu::StringPiece(timeZone.data(), static_cast<int32_t>(timeZone.size()))));
    icu::Calendar* calendar = icu::Calendar::createInstance(zone, where, status);
    if (U_FAILURE(status) || !calendar) {
        delete calendar;
        status = U_ZERO_ERROR;
        calendar = icu::Calendar::createInstance(icu::TimeZone::createDefault(),
                                                 icu::Locale::getRoot(), status);
    }
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    return calendar;
}

bool fitsCalendarAmount(std::int64_t value) {
    return value >= std::numeric_limits<int32_t>::min() &&
           value <= std::numeric_limits<int32_t>::max();
}

std::optional<WallTime> calendarAdding(icu::Calendar& calendar, WallTime moment, UCalendarDateFields field,
                               std::int64_t amount) {
    if (!fitsCalendarAmount(amount))
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(reminderMillis(moment), status);
    calendar.add(field, static_cast<int32_t>(amount), status);
    const UDate result = calendar.getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return reminderWallTime(result);
}

int calendarField(icu::Calendar& calendar, WallTime moment, UCalendarDateFields which) {
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(reminderMillis(moment), status);
    const int value = calendar.get(which, status);
    return U_FAILURE(status) ? 0 : value;
}

}  // namespace

ReminderCalendar ReminderCalendar::current() {
    return ReminderCalendar({}, {});
}

ReminderCalendar::ReminderCalendar(std::string_view timeZone, std::string_view locale)
    : calendar_(makeReminderIcuCalendar(timeZone, locale)) {}

ReminderCalendar::ReminderCalendar(const ReminderCalendar& other)
    : calendar_(other.calendar_->clone()) {}

ReminderCalendar& ReminderCalendar::operator=(const ReminderCalendar& other) {
    if (this != &other)
        calendar_.reset(other.calendar_->clone());
    return *this;
}

ReminderCalendar::ReminderCalendar(ReminderCalendar&&) noexcept = default;
ReminderCalendar& ReminderCalendar::operator=(ReminderCalendar&&) noexcept = default;
ReminderCalendar::~ReminderCalendar() = default;

std::string ReminderCalendar::timeZone() const {
    icu::UnicodeString id;
    calendar_->getTimeZone().getID(id);
    std::string text;
    id.toUTF8String(text);
    return text;
}

WallTime ReminderCalendar::startOfDay(WallTime moment) const {
    UErrorCode status = U_ZERO_ERROR;
    calendar_->setTime(reminderMillis(moment), status);
    calendar_->set(UCAL_HOUR_OF_DAY, 0);
    calendar_->set(UCAL_MINUTE, 0);
    calendar_->set(UCAL_SECOND, 0);
    calendar_->set(UCAL_MILLISECOND, 0);
    const UDate start = calendar_->getTime(status);
    if (U_FAILURE(status))
        return moment;
    return reminderWallTime(start).value_or(moment);
}

std::optional<WallTime> ReminderCalendar::addingDays(WallTime moment, std::int64_t days) const {
    return calendarAdding(*calendar_, moment, UCAL_DATE, days);
}

std::optional<WallTime> ReminderCalendar::addingMonths(WallTime moment,
                                                       std::int64_t months) const {
    return calendarAdding(*calendar_, moment, UCAL_MONTH, months);
}

std::optional<WallTime> ReminderCalendar::addingYears(WallTime moment, std::int64_t years) const {
    return calendarAdding(*calendar_, moment, UCAL_YEAR, years);
}

int ReminderCalendar::weekday(WallTime moment) const {
    return calendarField(*calendar_, moment, UCAL_DAY_OF_WEEK);
}

int ReminderCalendar::hour(WallTime moment) const {
    return calendarField(*calendar_, moment, UCAL_HOUR_OF_DAY);
}

int ReminderCalendar::second(WallTime moment) const {
    return calendarField(*calendar_, moment, UCAL_SECOND);
}

int ReminderCalendar::year(WallTime moment) const {
    return calendarField(*calendar_, moment, UCAL_EXTENDED_YEAR);
}

bool ReminderCalendar::isWeekend(WallTime moment) const {
    UErrorCode status = U_ZERO_ERROR;
    const bool weekend = calendar_->isWeekend(reminderMillis(moment), status);
    return U_SUCCESS(status) && weekend;
}

std::optional<WallTime> ReminderCalendar::atTime(WallTime day, int hour, int minute,
                                                 int second) const {
    UErrorCode status = U_ZERO_ERROR;
    calendar_->setTime(reminderMillis(day), status);
    calendar_->set(UCAL_HOUR_OF_DAY, hour);
    calendar_->set(UCAL_MINUTE, minute);
    calendar_->set(UCAL_SECOND, second);
    calendar_->set(UCAL_MILLISECOND, 0);
    const UDate result = calendar_->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return reminderWallTime(result);
}

std::optional<WallTime> ReminderCalendar::date(int year, int month, int day) const {
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    calendar_->clear();
    calendar_->set(UCAL_EXTENDED_YEAR, year);
    calendar_->set(UCAL_MONTH, month - 1);
    calendar_->set(UCAL_DATE, day);
    const UDate result = calendar_->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    // A lenient calendar rolls 31 April over into 1 May.
    if (calendar_->get(UCAL_DATE, status) != day || calendar_->get(UCAL_MONTH, status) != month - 1 ||
        U_FAILURE(status))
        return std::nullopt;
    return reminderWallTime(result);
}

std::optional<int> ReminderCalendar::dayCount(WallTime from, WallTime to) const {
    UErrorCode status = U_ZERO_ERROR;
    calendar_->setTime(reminderMillis(from), status);
    const int first = calendar_->get(UCAL_JULIAN_DAY, status);
    calendar_->setTime(reminderMillis(to), status);
    const int second = calendar_->get(UCAL_JULIAN_DAY, status);
    if (U_FAILURE(status))
        return std::nullopt;
    return second - first;
}

ReminderCalendar::Fields ReminderCalendar::fields(WallTime moment) const {
    UErrorCode status = U_ZERO_ERROR;
    calendar_->setTime(reminderMillis(moment), status);
    Fields read;
    read.year = calendar_->get(UCAL_EXTENDED_YEAR, status);
    read.month = calendar_->get(UCAL_MONTH, status) + 1;
    read.day = calendar_->get(UCAL_DATE, status);
    read.hour = calendar_->get(UCAL_HOUR_OF_DAY, status);
    read.minute = calendar_->get(UCAL_MINUTE, status);
    read.second = calendar_->get(UCAL_SECOND, status);
    return U_FAILURE(status) ? Fields{} : read;
}

std::optional<WallTime> movedBy(WallTime moment, double seconds) {
    if (!std::isfinite(seconds))
        return std::nullopt;
    const double millis = static_cast<double>(reminderMillis(moment)) + seconds * 1000.0;
    if (std::fabs(millis) > kReminderWallLimitMillis)
        return std::nullopt;
    return moment + chrono::duration_cast<WallTime::duration>(chrono::duration<double>(seconds));
}

WallTime nearestWholeMinute(WallTime moment, const ReminderCalendar& calendar) {
    const int second = calendar.second(moment);
    const auto whole = chrono::floor<chrono::seconds>(moment);
    const WallTime start = whole - chrono::seconds(second);
    return second < 30 ? start : start + chrono::minutes(1);
}

}  // namespace korvane
