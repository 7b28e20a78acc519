#include "island/weather/island_weather_tab_look.h"

#include "core/localized.h"
#include "island/home/widgets/cards/island_weather_card_look.h"
#include "island/weather/island_weather_forecast_look.h"

namespace korvane {

IslandWeatherTabLook islandWeatherTabLook(const std::optional<WeatherSnapshot>& snapshot,
                                          WallTime now, std::string_view locale) {
    IslandWeatherTabLook look{.help = localized("IslandWeatherTabButton", "Weather")};
    if (!islandWeatherShowsCards(snapshot, now))
        return look;
    const std::string reading =
        weatherTemperatureText(snapshot->celsius, locale) + ", " + snapshot->conditionText;
    look.value = reading;
    look.help += " \u2014 " + reading;
    if (const auto alerts = currentAlerts(*snapshot, now); !alerts.empty()) {
        look.dot = islandWeatherAlertTint(alerts.front().severity);
        look.value += ", " + alerts.front().summary;
        look.help += "\n" + alerts.front().summary;
    }
    return look;
}

}  // namespace korvane
