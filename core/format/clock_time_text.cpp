#include "core/format/clock_time_text.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <chrono>
#include <memory>
#include <tuple>

#include "core/format/icu_date_formats.h"

namespace korvane {
namespace {

icu::TimeZone* clockTimeZone(std::string_view timeZone) {
    if (timeZone.empty())
        return icu::TimeZone::createDefault();
    return icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(
        icu::StringPiece(timeZone.data(), static_cast<int32_t>(timeZone.size()))));
}

UDate clockMillis(WallTime moment) {
    return static_cast<UDate>(
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count());
}

std::string formatted(WallTime moment, icu::DateFormat* format, std::string_view timeZone) {
    if (!format)
        return {};
    format->setTimeZone(cachedTimeZone(timeZone));
    icu::UnicodeString text;
    format->format(clockMillis(moment), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string formatted(WallTime moment, icu::DateFormat::EStyle dateStyle,
                      icu::DateFormat::EStyle timeStyle, std::string_view locale,
                      std::string_view timeZone) {
    return formatted(moment, cachedDateTimeFormat(dateStyle, timeStyle, locale), timeZone);
}

}  // namespace

std::string shortTimeText(WallTime moment, std::string_view locale, std::string_view timeZone) {
    // The hour in the locale's hour cycle and the minutes ("jmm"): the short time style writes the
    // same, but passes over an hour cycle the locale names ("en_US@hours=h23" gives 15:07 here,
    // 3:07 PM there), which the reminders' times and the weather's hours keep.
    return formatted(moment, cachedSkeletonFormat("jmm", locale), timeZone);
}

std::string longDateText(WallTime moment, std::string_view locale, std::string_view timeZone) {
    return formatted(moment, icu::DateFormat::kLong, icu::DateFormat::kNone, locale, timeZone);
}

std::string abbreviatedDateText(WallTime moment, std::string_view locale,
                                std::string_view timeZone) {
    return formatted(moment, icu::DateFormat::kMedium, icu::DateFormat::kNone, locale, timeZone);
}

std::string abbreviatedDateTimeText(WallTime moment, std::string_view locale,
                                    std::string_view timeZone) {
    return formatted(moment, icu::DateFormat::kMedium, icu::DateFormat::kShort, locale, timeZone);
}

std::string mediumTimeText(WallTime moment, std::string_view locale, std::string_view timeZone) {
    return formatted(moment, icu::DateFormat::kNone, icu::DateFormat::kMedium, locale, timeZone);
}

std::string posixDateText(WallTime moment, std::string_view pattern, std::string_view timeZone) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale posix("en_US_POSIX");
    icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(icu::StringPiece(
                                     pattern.data(), static_cast<int32_t>(pattern.size()))),
                                 posix, status);
    if (U_FAILURE(status))
        return {};
    format.adoptCalendar(new icu::GregorianCalendar(clockTimeZone(timeZone), posix, status));
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString text;
    format.format(clockMillis(moment), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

bool onSameDay(WallTime first, WallTime second, std::string_view timeZone) {
    UErrorCode status = U_ZERO_ERROR;
    // The Gregorian calendar whatever the locale, so that only the zone decides the day.
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(clockTimeZone(timeZone), icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !calendar)
        return false;
    const auto dayOf = [&](WallTime moment) {
        calendar->setTime(clockMillis(moment), status);
        return std::tuple(calendar->get(UCAL_ERA, status), calendar->get(UCAL_YEAR, status),
                          calendar->get(UCAL_DAY_OF_YEAR, status));
    };
    const auto firstDay = dayOf(first);
    const auto secondDay = dayOf(second);
    return U_SUCCESS(status) && firstDay == secondDay;
}

int minutesIntoDay(WallTime moment, std::string_view timeZone) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(clockTimeZone(timeZone), icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !calendar)
        return 0;
    calendar->setTime(clockMillis(moment), status);
    const int minutes =
        calendar->get(UCAL_HOUR_OF_DAY, status) * 60 + calendar->get(UCAL_MINUTE, status);
    return U_SUCCESS(status) ? minutes : 0;
}

}  // namespace korvane
