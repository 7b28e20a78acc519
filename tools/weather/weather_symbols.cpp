#include "tools/weather/weather_symbols.h"

#include <unicode/locid.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

#include <functional>
#include <map>
#include <string>

#include "core/format/format_locale.h"
#include "core/format/number_text.h"

namespace korvane {

std::string weatherSymbolName(std::string_view name,
                              const std::function<bool(std::string_view)>& symbolExists) {
    constexpr std::string_view kFallback = "cloud.fill";
    constexpr std::string_view kFilled = ".fill";
    if (name.empty())
        return std::string(kFallback);
    if (!name.ends_with(kFilled)) {
        const std::string filled = std::string(name) + std::string(kFilled);
        if (symbolExists(filled))
            return filled;
    }
    if (symbolExists(name))
        return std::string(name);
    return std::string(kFallback);
}

namespace {

WeatherTemperatureUnit temperatureUnitOf(std::string_view locale) {
    namespace number = icu::number;
    const icu::Locale icuLocale(resolvedFormatLocale(locale).c_str());
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString freezing = number::NumberFormatter::withLocale(icuLocale)
                                            .unit(icu::MeasureUnit::getCelsius())
                                            .usage("weather")
                                            .unitWidth(UNUM_UNIT_WIDTH_NARROW)
                                            .precision(number::Precision::fixedFraction(0))
                                            .formatDouble(0, status)
                                            .toString(status);
    if (U_FAILURE(status))
        return WeatherTemperatureUnit::celsius;
    const std::string thirtyTwo = formatInteger(32, locale);
    std::string text;
    freezing.toUTF8String(text);
    return text.find(thirtyTwo) != std::string::npos ? WeatherTemperatureUnit::fahrenheit
                                                     : WeatherTemperatureUnit::celsius;
}

}  // namespace

WeatherTemperatureUnit weatherTemperatureUnit(std::string_view locale) {
    // Working the unit out reads the locale's unit preferences, far more costly than the texts a
    // weather view writes with it at every rebuild; a locale's answer does not change.
    thread_local std::map<std::string, WeatherTemperatureUnit, std::less<>> units;
    if (const auto found = units.find(locale); found != units.end())
        return found->second;
    const WeatherTemperatureUnit unit = temperatureUnitOf(locale);
    if (units.size() < 16)
        units.emplace(std::string(locale), unit);
    return unit;
}

}  // namespace korvane
