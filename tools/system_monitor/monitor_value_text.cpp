#include "tools/system_monitor/monitor_value_text.h"

#include <fmt/core.h>
#include <unicode/fieldpos.h>
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <unicode/numberformatter.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/format/format_locale.h"
#include "core/localized.h"

namespace korvane {
namespace {

namespace number = icu::number;

double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0;
}

icu::Locale icuLocale(std::string_view locale) {
    return icu::Locale(resolvedFormatLocale(locale).c_str());
}

std::string formatted(const number::LocalizedNumberFormatter& formatter, double value) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatter.formatDouble(value, status).toString(status);
    if (U_FAILURE(status))
        return fmt::format("{}", value);
    std::string out;
    text.toUTF8String(out);
    return out;
}

number::LocalizedNumberFormatter plain(std::string_view locale, int fractionDigits) {
    return number::NumberFormatter::withLocale(icuLocale(locale))
        .precision(number::Precision::fixedFraction(fractionDigits))
        .roundingMode(UNUM_ROUND_HALFUP);
}

std::string withUnit(double value, const icu::MeasureUnit& unit, int fractionDigits,
                     std::string_view locale, bool dropTrailingZeros = false) {
    const auto precision = dropTrailingZeros ? number::Precision::maxFraction(fractionDigits)
                                             : number::Precision::fixedFraction(fractionDigits);
    return formatted(number::NumberFormatter::withLocale(icuLocale(locale))
                         .unit(unit)
                         .unitWidth(UNUM_UNIT_WIDTH_SHORT)
                         .precision(precision)
                         .roundingMode(UNUM_ROUND_HALFUP),
                     value);
}

// A byte count in steps of `base`: whole kilobytes, one digit for megabytes, two from gigabytes,
// trailing zeros dropped; zero in bytes with the unit's whole name, as Linux file managers and
// system monitors write it ("0 bytes").
std::string byteCountText(double bytes, double base, std::string_view locale) {
    if (bytes == 0)
        return formatted(number::NumberFormatter::withLocale(icuLocale(locale))
                             .unit(icu::MeasureUnit::getByte())
                             .unitWidth(UNUM_UNIT_WIDTH_FULL_NAME),
                         0);
    const icu::MeasureUnit units[] = {icu::MeasureUnit::getKilobyte(),
                                      icu::MeasureUnit::getMegabyte(),
                                      icu::MeasureUnit::getGigabyte(),
                                      icu::MeasureUnit::getTerabyte(),
                                      icu::MeasureUnit::getPetabyte()};
    const int digits[] = {0, 1, 2, 2, 2};
    const double magnitude = std::abs(bytes);
    if (magnitude < base) {
        return formatted(number::NumberFormatter::withLocale(icuLocale(locale))
                             .unit(icu::MeasureUnit::getByte())
                             .unitWidth(UNUM_UNIT_WIDTH_FULL_NAME),
                         bytes);
    }
    std::size_t unit = 0;
    double scaled = bytes / base;
    while (unit + 1 < std::size(units) && std::abs(scaled) >= base) {
        scaled /= base;
        ++unit;
    }
    return withUnit(scaled, units[unit], digits[unit], locale, true);
}

}  // namespace

std::string percentText(double fraction, std::string_view locale) {
    return formatted(number::NumberFormatter::withLocale(icuLocale(locale))
                         .unit(icu::NoUnit::percent())
                         .scale(number::Scale::powerOfTen(2))
                         .precision(number::Precision::fixedFraction(0))
                         .roundingMode(UNUM_ROUND_HALFUP),
                     finiteOrZero(fraction));
}

std::string loadPercentText(double percent, std::string_view locale) {
    percent = finiteOrZero(percent);
    return formatted(number::NumberFormatter::withLocale(icuLocale(locale))
                         .unit(icu::NoUnit::percent())
                         .precision(number::Precision::fixedFraction(percent < 9.95 ? 1 : 0))
                         .roundingMode(UNUM_ROUND_HALFUP),
                     percent);
}

std::string memoryText(std::uint64_t bytes, std::string_view locale) {
    const std::uint64_t clamped =
        std::min<std::uint64_t>(bytes, std::numeric_limits<std::int64_t>::max());
    return byteCountText(static_cast<double>(clamped), 1024, locale);
}

std::string fileSizeText(std::int64_t bytes, std::string_view locale) {
    return byteCountText(static_cast<double>(bytes), 1000, locale);
}

std::string transferRateText(double bytesPerSecond, std::string_view locale) {
    const double value = std::isfinite(bytesPerSecond) ? bytesPerSecond : 0;
    icu::MeasureUnit unit = icu::MeasureUnit::getKilobyte();
    double amount = 0;
    bool kilobytes = true;
    if (value < 0) {
        amount = 0;
    } else if (value < 999'500) {
        amount = value / 1000;
    } else if (value < 999'500'000) {
        amount = value / 1e6;
        unit = icu::MeasureUnit::getMegabyte();
        kilobytes = false;
    } else {
        amount = value / 1e9;
        unit = icu::MeasureUnit::getGigabyte();
        kilobytes = false;
    }
    const int digits = !kilobytes && amount < 99.95 ? 1 : 0;
    return fmt::format(fmt::runtime(localized("MonitorValueText", "{}/s")),
                       withUnit(amount, unit, digits, locale));
}

std::string powerText(double watts, std::string_view locale) {
    const double value = std::isfinite(watts) && watts > 0 ? watts : 0;
    if (value < 0.9995)
        return withUnit(value * 1000, icu::MeasureUnit::getMilliwatt(), 0, locale);
    return withUnit(value, icu::MeasureUnit::getWatt(), value < 99.95 ? 1 : 0, locale);
}

std::string fanSpeedText(double rpm, std::string_view locale) {
    return fmt::format(fmt::runtime(localized("MonitorValueText", "{} rpm")),
                       formatted(plain(locale, 0), finiteOrZero(rpm)));
}

std::string uptimeText(double seconds, std::string_view locale) {
    const double clampedSeconds = std::isfinite(seconds) ? std::max(seconds, 60.0) : 60.0;
    const auto whole = static_cast<std::int64_t>(std::min(clampedSeconds, 9.0e15));
    const std::int64_t values[] = {whole / 86400, whole % 86400 / 3600, whole % 3600 / 60};
    UErrorCode status = U_ZERO_ERROR;
    std::vector<icu::Measure> measures;
    // At most two units, counted from the largest that is not zero.
    std::size_t first = 0;
    while (first < 2 && values[first] == 0)
        ++first;
    for (std::size_t i = first; i < std::min<std::size_t>(first + 2, 3); ++i) {
        if (values[i] == 0)
            continue;
        icu::MeasureUnit* unit = i == 0   ? icu::MeasureUnit::createDay(status)
                                 : i == 1 ? icu::MeasureUnit::createHour(status)
                                          : icu::MeasureUnit::createMinute(status);
        measures.emplace_back(icu::Formattable(static_cast<int64_t>(values[i])), unit, status);
    }
    const icu::MeasureFormat format(icuLocale(locale), UMEASFMT_WIDTH_NARROW, status);
    icu::UnicodeString text;
    icu::FieldPosition position(icu::FieldPosition::DONT_CARE);
    format.formatMeasures(measures.data(), static_cast<int32_t>(measures.size()), text, position,
                          status);
    if (U_FAILURE(status))
        return fmt::format("{} min", whole / 60);
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string thermalLevelTitle(platform::ThermalLevel level) {
    switch (level) {
        case platform::ThermalLevel::nominal:
            return localized("MonitorValueText", "Normal");
        case platform::ThermalLevel::fair:
            return localized("MonitorValueText", "Warm");
        case platform::ThermalLevel::serious:
            return localized("MonitorValueText", "Hot");
        case platform::ThermalLevel::critical:
            return localized("MonitorValueText", "Too Hot");
    }
    return localized("MonitorValueText", "Normal");
}

std::string systemRankingTitle(SystemRanking ranking) {
    switch (ranking) {
        case SystemRanking::cpu:
            return localized("MonitorValueText", "CPU");
        case SystemRanking::memory:
            return localized("MonitorValueText", "Memory");
        case SystemRanking::energy:
            return localized("MonitorValueText", "Energy");
    }
    return localized("MonitorValueText", "CPU");
}

}  // namespace korvane
