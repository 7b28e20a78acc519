#include "tools/weather/weather_texts.h"

#include <unicode/locid.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "core/format/clock_time_text.h"
#include "core/format/date_skeleton_text.h"
#include "core/format/format_locale.h"
#include "core/format/icu_date_formats.h"

namespace korvane {
namespace {

namespace number = icu::number;

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The minute of the hour of `moment` in `timeZone`.
int minuteOfHour(WallTime moment, std::string_view timeZone) {
    const icu::TimeZone& zone = cachedTimeZone(timeZone);
    const auto millis =
        std::chrono::floor<std::chrono::milliseconds>(moment.time_since_epoch()).count();
    std::int32_t raw = 0;
    std::int32_t daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone.getOffset(static_cast<UDate>(millis), false, raw, daylight, status);
    const std::int64_t local = millis + (U_SUCCESS(status) ? raw + daylight : 0);
    const std::int64_t minutes = local >= 0 ? local / 60'000 : (local - 59'999) / 60'000;
    return static_cast<int>(((minutes % 60) + 60) % 60);
}

// How many millimetres one of a length unit is; none for a unit the texts do not expect.
std::optional<double> millimetresIn(const char* identifier) {
    const std::string_view unit(identifier ? identifier : "");
    if (unit == "millimeter")
        return 1.0;
    if (unit == "centimeter")
        return 10.0;
    if (unit == "meter")
        return 1000.0;
    if (unit == "inch")
        return 25.4;
    if (unit == "foot")
        return 304.8;
    return std::nullopt;
}

}  // namespace

std::string weatherTimeText(WallTime moment, std::string_view timeZone, std::string_view locale) {
    return shortTimeText(moment, locale, timeZone);
}

std::string weatherHourText(WallTime moment, std::string_view timeZone, std::string_view locale) {
    if (minuteOfHour(moment, timeZone) != 0)
        return weatherTimeText(moment, timeZone, locale);
    // "j" is the locale's own hour: with its abbreviated day period where it counts 12 hours.
    return skeletonDateText(moment, "j", locale, timeZone);
}

std::string weatherSentenceTimeText(WallTime moment, std::string_view timeZone,
                                    std::string_view locale) {
    const std::string hour = weatherHourText(moment, timeZone, locale);
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(hour);
    bool bare = true;
    for (std::int32_t at = 0; at < text.length() && bare;) {
        const UChar32 c = text.char32At(at);
        bare = u_isdigit(c) || u_isUWhiteSpace(c);
        at += U16_LENGTH(c);
    }
    return bare ? weatherTimeText(moment, timeZone, locale) : hour;
}

std::string shortWeekdayText(WallTime moment, std::string_view timeZone, std::string_view locale) {
    return skeletonDateText(moment, "EEE", locale, timeZone);
}

std::string weekdayText(WallTime moment, std::string_view timeZone, std::string_view locale) {
    return skeletonDateText(moment, "EEEE", locale, timeZone);
}

std::string windSpeedText(double kilometresPerHour, std::string_view locale) {
    // A formatter with a usage reads the locale's unit preferences when it is made: each thread
    // keeps the last locale's.
    thread_local std::string formatterLocale;
    thread_local std::optional<number::LocalizedNumberFormatter> formatter;
    std::string name = resolvedFormatLocale(locale);
    if (!formatter || formatterLocale != name) {
        formatterLocale = std::move(name);
        formatter = number::NumberFormatter::withLocale(icu::Locale(formatterLocale.c_str()))
                        .unit(icu::MeasureUnit::getKilometerPerHour())
                        .usage("wind")
                        .unitWidth(UNUM_UNIT_WIDTH_SHORT)
                        .precision(number::Precision::integer());
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text =
        formatter->formatDouble(kilometresPerHour, status).toString(status);
    return U_SUCCESS(status) ? utf8(text) : std::string();
}

std::string precipitationAmountText(double millimetres, bool snow, std::string_view locale) {
    const icu::Locale icuLocale(resolvedFormatLocale(locale).c_str());
    UErrorCode status = U_ZERO_ERROR;
    // The unit the locale prefers for the usage is the one the usage would format in.
    const number::FormattedNumber preferred = number::NumberFormatter::withLocale(icuLocale)
                                                  .unit(icu::MeasureUnit::getMillimeter())
                                                  .usage(snow ? "snowfall" : "rainfall")
                                                  .formatDouble(millimetres, status);
    icu::MeasureUnit unit = preferred.getOutputUnit(status);
    std::optional<double> scale =
        U_SUCCESS(status) ? millimetresIn(unit.getIdentifier()) : std::nullopt;
    if (!scale) {
        unit = icu::MeasureUnit::getMillimeter();
        scale = 1.0;
    }
    status = U_ZERO_ERROR;
    const double value = millimetres / *scale;
    const bool inches = std::string_view(unit.getIdentifier()) == "inch";
    const int digits = std::abs(value) >= 10 ? 0 : std::abs(value) >= 1 ? 1 : inches ? 2 : 1;
    const icu::UnicodeString text = number::NumberFormatter::withLocale(icuLocale)
                                        .unit(unit)
                                        .unitWidth(UNUM_UNIT_WIDTH_SHORT)
                                        .precision(number::Precision::minMaxFraction(0, digits))
                                        .formatDouble(value, status)
                                        .toString(status);
    return U_SUCCESS(status) ? utf8(text) : std::string();
}

std::optional<std::int64_t> precipitationChancePercent(double chance) {
    // A chance outside 0 to 1 (or none at all) is no chance to show, and is never turned into a
    // whole number.
    if (!std::isfinite(chance) || chance < 0 || chance > 1)
        return std::nullopt;
    // std::round rounds halves away from zero: 0.15 is 1.5 tens, so 20 percent.
    const auto percent = static_cast<std::int64_t>(std::round(chance * 10)) * 10;
    if (percent < 20)
        return std::nullopt;
    return percent;
}

}  // namespace korvane
