#pragma once

// Weather readings for tests: a service's answer of a few sunny hours and two days, and a full
// reading with every optional part present. Test code only.

#include <chrono>

#include "tools/weather/weather_provider.h"
#include "tools/weather/weather_snapshot.h"

namespace korvane::testing {

// The service's answer at `now`: 21 °C and sunny, hours from the present one to two ahead, today
// and tomorrow.
inline WeatherProviderAnswer sunnyWeatherAnswer(WallTime now) {
    using namespace std::chrono_literals;
    const WallTime hour = std::chrono::floor<std::chrono::hours>(now);
    WeatherProviderAnswer answer;
    answer.current = WeatherProviderCurrent{
        .temperature = {21},
        .apparentTemperature = {20},
        .dewPoint = {9},
        .humidity = 0.45,
        .uvIndex = 5,
        .uvCategoryDescription = "Moderate",
        .wind = {.speed = {12}, .direction = {200}, .compassAbbreviation = "SSW"},
        .symbolName = "sun.max",
        .conditionDescription = "Clear",
    };
    for (int i = 0; i < 3; ++i)
        answer.hourly.push_back(WeatherProviderHour{.date = hour + i * 1h,
                                                    .temperature = {21.0 + i},
                                                    .symbolName = "sun.max",
                                                    .conditionDescription = "Clear",
                                                    .precipitation = "none",
                                                    .uvIndex = 5});
    const WallTime day = std::chrono::floor<std::chrono::days>(now);
    for (int i = 0; i < 2; ++i)
        answer.daily.push_back(WeatherProviderDay{.date = day + i * 24h,
                                                  .highTemperature = {25},
                                                  .lowTemperature = {14},
                                                  .symbolName = "sun.max",
                                                  .conditionDescription = "Clear",
                                                  .precipitation = "none",
                                                  .sunrise = day + i * 24h + 7h,
                                                  .sunset = day + i * 24h + 20h,
                                                  .uvIndex = 6});
    return answer;
}

// A reading with details, hours, days, minutes and alerts, captured at `capturedAt`.
inline WeatherSnapshot fullWeatherReading(WallTime capturedAt) {
    using namespace std::chrono_literals;
    WeatherSnapshot reading{
        .place = "Lisbon",
        .celsius = 21.4,
        .highCelsius = 25.5,
        .lowCelsius = 14.25,
        .symbolName = "cloud.sun",
        .conditionText = "Partly Cloudy",
        .capturedAt = capturedAt,
        .timeZoneIdentifier = "Europe/Lisbon",
        .details = WeatherDetails{.apparentCelsius = 20.1,
                                  .humidity = 0.62,
                                  .dewPointCelsius = 11.3,
                                  .uvIndex = 4,
                                  .uvCategoryText = "Moderate",
                                  .wind = {.kilometresPerHour = 14.2,
                                           .gustKilometresPerHour = 31.7,
                                           .directionDegrees = 292.5,
                                           .compass = "WNW"}},
    };
    reading.hours.push_back({.date = capturedAt,
                             .celsius = 21,
                             .symbolName = "cloud.sun",
                             .conditionText = "Partly Cloudy",
                             .precipitationChance = 0.1,
                             .precipitation = WeatherPrecipitation::none,
                             .uvIndex = 4});
    reading.hours.push_back({.date = capturedAt + 1h,
                             .celsius = 19.5,
                             .symbolName = "cloud.snow",
                             .conditionText = "Snow",
                             .precipitationChance = 0.8,
                             .precipitation = WeatherPrecipitation::snow,
                             .precipitationMillimetres = 1.2,
                             .snowfallMillimetres = 8.4,
                             .uvIndex = 1});
    reading.days.push_back({.date = capturedAt,
                            .highCelsius = 25.5,
                            .lowCelsius = 14.25,
                            .symbolName = "cloud.sun",
                            .conditionText = "Partly Cloudy",
                            .precipitationChance = 0.3,
                            .precipitation = WeatherPrecipitation::rain,
                            .sunrise = capturedAt + 2h,
                            .sunset = capturedAt + 14h,
                            .uvIndex = 6});
    reading.days.push_back({.date = capturedAt + 24h,
                            .highCelsius = 22,
                            .lowCelsius = 12,
                            .symbolName = "cloud.rain",
                            .conditionText = "Rain",
                            .precipitationChance = 0.9,
                            .precipitation = WeatherPrecipitation::hail});
    reading.minutes = std::vector<WeatherMinute>{{.date = capturedAt,
                                                  .precipitationChance = 0.4,
                                                  .millimetresPerHour = 0.7,
                                                  .precipitation = WeatherPrecipitation::sleet}};
    reading.alerts = std::vector<WeatherAlertInfo>{{.summary = "Wind warning",
                                                    .source = "IPMA",
                                                    .region = "Lisboa",
                                                    .severity = WeatherAlertSeverity::severe,
                                                    .detailsURL = "https://www.ipma.pt/en/alerts"},
                                                   {.summary = "Heat advisory",
                                                    .source = "IPMA",
                                                    .severity = WeatherAlertSeverity::minor,
                                                    .detailsURL = "https://www.ipma.pt/en/heat"}};
    return reading;
}

}  // namespace korvane::testing
