#include "island/weather/island_weather_attribution.h"

#include "island/weather/island_weather_now_look.h"
#include "tools/weather/weather_access.h"

namespace korvane {

IslandWeatherAttribution islandWeatherAttribution(const std::optional<std::string>& legalURL) {
    const std::string& page = legalURL ? *legalURL : WeatherAccess::legalURL();
    return {.name = "Open-Meteo", .url = isWeatherWebAddress(page) ? page : std::string()};
}

}  // namespace korvane
