#include "tools/weather/open_meteo/open_meteo_conditions.h"

#include <array>
#include <cmath>

#include "core/localized.h"

namespace korvane {
namespace {

struct ConditionEntry {
    std::int64_t code;
    const char* daySymbol;
    const char* nightSymbol;
    const char* text;
    const char* precipitation;
};

// One entry per code the service answers with, in the order of the codes.
constexpr std::array<ConditionEntry, 28> kConditions{{
    {0, "sun.max", "moon.stars", localizable("WeatherConditions", "Clear"), "none"},
    {1, "sun.max", "moon.stars", localizable("WeatherConditions", "Mostly Clear"), "none"},
    {2, "cloud.sun", "cloud.moon", localizable("WeatherConditions", "Partly Cloudy"), "none"},
    {3, "cloud", "cloud", localizable("WeatherConditions", "Cloudy"), "none"},
    {45, "cloud.fog", "cloud.fog", localizable("WeatherConditions", "Foggy"), "none"},
    {48, "cloud.fog", "cloud.fog", localizable("WeatherConditions", "Freezing Fog"), "none"},
    {51, "cloud.drizzle", "cloud.drizzle", localizable("WeatherConditions", "Light Drizzle"),
     "rain"},
    {53, "cloud.drizzle", "cloud.drizzle", localizable("WeatherConditions", "Drizzle"), "rain"},
    {55, "cloud.drizzle", "cloud.drizzle", localizable("WeatherConditions", "Heavy Drizzle"),
     "rain"},
    {56, "cloud.sleet", "cloud.sleet", localizable("WeatherConditions", "Freezing Drizzle"),
     "sleet"},
    {57, "cloud.sleet", "cloud.sleet", localizable("WeatherConditions", "Heavy Freezing Drizzle"),
     "sleet"},
    {61, "cloud.rain", "cloud.rain", localizable("WeatherConditions", "Light Rain"), "rain"},
    {63, "cloud.rain", "cloud.rain", localizable("WeatherConditions", "Rain"), "rain"},
    {65, "cloud.heavyrain", "cloud.heavyrain", localizable("WeatherConditions", "Heavy Rain"),
     "rain"},
    {66, "cloud.sleet", "cloud.sleet", localizable("WeatherConditions", "Freezing Rain"), "sleet"},
    {67, "cloud.sleet", "cloud.sleet", localizable("WeatherConditions", "Heavy Freezing Rain"),
     "sleet"},
    {71, "cloud.snow", "cloud.snow", localizable("WeatherConditions", "Light Snow"), "snow"},
    {73, "cloud.snow", "cloud.snow", localizable("WeatherConditions", "Snow"), "snow"},
    {75, "cloud.snow", "cloud.snow", localizable("WeatherConditions", "Heavy Snow"), "snow"},
    {77, "cloud.snow", "cloud.snow", localizable("WeatherConditions", "Snow Grains"), "snow"},
    {80, "cloud.sun.rain", "cloud.moon.rain", localizable("WeatherConditions", "Light Showers"),
     "rain"},
    {81, "cloud.rain", "cloud.rain", localizable("WeatherConditions", "Showers"), "rain"},
    {82, "cloud.heavyrain", "cloud.heavyrain", localizable("WeatherConditions", "Heavy Showers"),
     "rain"},
    {85, "cloud.snow", "cloud.snow", localizable("WeatherConditions", "Snow Showers"), "snow"},
    {86, "cloud.snow", "cloud.snow", localizable("WeatherConditions", "Heavy Snow Showers"),
     "snow"},
    {95, "cloud.bolt.rain", "cloud.bolt.rain", localizable("WeatherConditions", "Thunderstorms"),
     "rain"},
    {96, "cloud.bolt.rain", "cloud.bolt.rain",
     localizable("WeatherConditions", "Thunderstorms with Hail"), "hail"},
    {99, "cloud.bolt.rain", "cloud.bolt.rain",
     localizable("WeatherConditions", "Thunderstorms with Heavy Hail"), "hail"},
}};

}  // namespace

OpenMeteoCondition openMeteoCondition(std::int64_t code, bool daytime) {
    for (const ConditionEntry& entry : kConditions)
        if (entry.code == code)
            return {daytime ? entry.daySymbol : entry.nightSymbol,
                    localized("WeatherConditions", entry.text), entry.precipitation};
    return {"", "", "none"};
}

std::string openMeteoUvCategory(std::int64_t uvIndex) {
    if (uvIndex <= 2)
        return localized("WeatherConditions", "Low");
    if (uvIndex <= 5)
        return localized("WeatherConditions", "Moderate");
    if (uvIndex <= 7)
        return localized("WeatherConditions", "High");
    if (uvIndex <= 10)
        return localized("WeatherConditions", "Very High");
    return localized("WeatherConditions", "Extreme");
}

std::string openMeteoCompass(double degrees) {
    static constexpr std::array<const char*, 16> kPoints{
        localizable("WeatherConditions", "N"),  localizable("WeatherConditions", "NNE"),
        localizable("WeatherConditions", "NE"), localizable("WeatherConditions", "ENE"),
        localizable("WeatherConditions", "E"),  localizable("WeatherConditions", "ESE"),
        localizable("WeatherConditions", "SE"), localizable("WeatherConditions", "SSE"),
        localizable("WeatherConditions", "S"),  localizable("WeatherConditions", "SSW"),
        localizable("WeatherConditions", "SW"), localizable("WeatherConditions", "WSW"),
        localizable("WeatherConditions", "W"),  localizable("WeatherConditions", "WNW"),
        localizable("WeatherConditions", "NW"), localizable("WeatherConditions", "NNW"),
    };
    if (!std::isfinite(degrees))
        return "";
    // Each point covers 22.5 degrees centred on it: 11.25 is already NNE, 348.75 N again.
    const double turn = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
    const auto point = static_cast<std::size_t>(std::floor(turn / 22.5 + 0.5)) % kPoints.size();
    return localized("WeatherConditions", kPoints[point]);
}

}  // namespace korvane
