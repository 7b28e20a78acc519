#include "island/home/widgets/cards/island_weather_card_look.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>

#include "core/format/number_text.h"
#include "core/localized.h"
#include "tools/weather/weather_symbols.h"

namespace korvane {
namespace {

constexpr auto kWeatherYoungFor = std::chrono::hours(6);
constexpr double kWeatherDimmed = 0.55;
// Readings beyond these are no weather: they show as unknown rather than as a wild number.
constexpr double kWeatherColdest = -150;
constexpr double kWeatherHottest = 150;

}  // namespace

std::string weatherTemperatureText(double celsius, std::string_view locale) {
    if (!std::isfinite(celsius) || celsius < kWeatherColdest || celsius > kWeatherHottest)
        return "--\u00b0";
    const double degrees = weatherTemperatureUnit(locale) == WeatherTemperatureUnit::fahrenheit
                               ? celsius * 9 / 5 + 32
                               : celsius;
    // Halves go to the even neighbour, as the locale's number formats round.
    const auto whole = static_cast<std::int64_t>(std::nearbyint(degrees));
    return formatInteger(whole, locale) + "\u00b0";
}

std::optional<std::string> islandWeatherHighLowText(const WeatherSnapshot& snapshot,
                                                    std::string_view locale) {
    if (!snapshot.highCelsius || !snapshot.lowCelsius)
        return std::nullopt;
    return fmt::format(fmt::runtime(localized("IslandWeatherCard", "H:{} L:{}")),
                       weatherTemperatureText(*snapshot.highCelsius, locale),
                       weatherTemperatureText(*snapshot.lowCelsius, locale));
}

IslandWeatherCardLook islandWeatherCardLook(
    WeatherStatus status, const std::optional<WeatherSnapshot>& snapshot, WallTime now,
    std::string_view locale, const std::function<bool(std::string_view)>& symbolExists) {
    IslandWeatherCardLook look;
    if (snapshot && now - snapshot->capturedAt < kWeatherYoungFor) {
        look.view = IslandWeatherCardLook::View::conditions;
        look.opacity = status == WeatherStatus::ready ? 1 : kWeatherDimmed;
        look.symbol = weatherSymbolName(snapshot->symbolName, symbolExists);
        look.temperature = weatherTemperatureText(snapshot->celsius, locale);
        look.condition = snapshot->conditionText;
        look.place = snapshot->place;
        look.highLow = islandWeatherHighLowText(*snapshot, locale).value_or("");
        return look;
    }
    look.spinner = status == WeatherStatus::loading;
    look.iconDimmed = status == WeatherStatus::unavailable;
    switch (status) {
        case WeatherStatus::idle:
        case WeatherStatus::loading:
        case WeatherStatus::ready:
            look.message = localized("IslandWeatherCard", "Getting the weather\u2026");
            break;
        case WeatherStatus::needsLocation:
            look.action = IslandWeatherCardLook::Action::useLocation;
            look.actionTitle = localized("IslandWeatherCard", "Use My Location");
            break;
        case WeatherStatus::locationDenied:
            look.message = localized("IslandWeatherCard", "Location is off for Korvane.");
            look.action = IslandWeatherCardLook::Action::openSettings;
            look.actionTitle = localized("IslandWeatherCard", "Open Settings\u2026");
            break;
        case WeatherStatus::failed:
            look.action = IslandWeatherCardLook::Action::tryAgain;
            look.actionTitle = localized("IslandWeatherCard", "Try Again");
            break;
        case WeatherStatus::unavailable:
            look.message = localized("IslandWeatherCard", "Weather isn't available in this build.");
            break;
    }
    return look;
}

}  // namespace korvane
