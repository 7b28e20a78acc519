#pragma once

// WeatherProvider: the weather service the program reads its weather from, behind the one
// request WeatherAccess makes of it: the current conditions, the hourly forecast of a window, the
// daily forecast, the next hour minute by minute and the alerts, for one coordinate, in the
// service's own units and texts. A service without a minute forecast or alert data for a place
// answers none for them. Its legal page is what the weather views link to.
//
// Both calls block until the service answers, fails, or the token is cancelled; they run on a
// worker thread, never on the main queue, and may run concurrently. Failures are
// WeatherProviderErrors, whose texts never name the request's address, coordinates or any key.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/scheduling/cancellation.h"
#include "core/time/clock.h"
#include "tools/weather/weather_measurement.h"

namespace korvane {

// Kinds of precipitation and alert severities come as the service's names ("rain", "sleet",
// "severe"); WeatherAccess maps them, an unknown name included.
struct WeatherProviderWind {
    WeatherSpeed speed;
    std::optional<WeatherSpeed> gust;
    WeatherAngle direction;
    std::string compassAbbreviation;

    bool operator==(const WeatherProviderWind&) const = default;
};

struct WeatherProviderCurrent {
    WeatherTemperature temperature;
    WeatherTemperature apparentTemperature;
    WeatherTemperature dewPoint;
    double humidity = 0;  // 0 to 1
    std::int64_t uvIndex = 0;
    std::string uvCategoryDescription;
    WeatherProviderWind wind;
    std::string symbolName;
    std::string conditionDescription;

    bool operator==(const WeatherProviderCurrent&) const = default;
};

struct WeatherProviderHour {
    WallTime date;
    WeatherTemperature temperature;
    std::string symbolName;
    std::string conditionDescription;
    double precipitationChance = 0;
    std::string precipitation;
    WeatherLength precipitationAmount;
    WeatherLength snowfallAmount;
    std::int64_t uvIndex = 0;

    bool operator==(const WeatherProviderHour&) const = default;
};

struct WeatherProviderDay {
    WallTime date;
    WeatherTemperature highTemperature;
    WeatherTemperature lowTemperature;
    std::string symbolName;
    std::string conditionDescription;
    double precipitationChance = 0;
    std::string precipitation;
    std::optional<WallTime> sunrise;
    std::optional<WallTime> sunset;
    std::int64_t uvIndex = 0;

    bool operator==(const WeatherProviderDay&) const = default;
};

struct WeatherProviderMinute {
    WallTime date;
    double precipitationChance = 0;
    WeatherSpeed precipitationIntensity;
    std::string precipitation;

    bool operator==(const WeatherProviderMinute&) const = default;
};

struct WeatherProviderAlert {
    std::string summary;
    std::string source;
    std::optional<std::string> region;
    std::string severity;
    std::string detailsURL;

    bool operator==(const WeatherProviderAlert&) const = default;
};

struct WeatherProviderAnswer {
    WeatherProviderCurrent current;
    std::vector<WeatherProviderHour> hourly;
    std::vector<WeatherProviderDay> daily;
    std::optional<std::vector<WeatherProviderMinute>> minutes;
    std::optional<std::vector<WeatherProviderAlert>> alerts;

    bool operator==(const WeatherProviderAnswer&) const = default;
};

struct WeatherProviderError {
    // The service's own refusals; none for a failure of another layer (the connection, say).
    enum class ServiceCase { permissionDenied, other };

    std::optional<ServiceCase> serviceCase;
    std::string description;  // fit to show and to log
    std::string domain;       // where it arose ("WeatherService", "HttpClient")
    std::int64_t code = 0;    // within the domain (an HTTP status, for one)

    bool operator==(const WeatherProviderError&) const = default;
};

class WeatherProvider {
public:
    virtual ~WeatherProvider() = default;

    // Everything for the coordinate (degrees) in one request, the hourly forecast from
    // `hourlyStart` to `hourlyEnd`.
    virtual Result<WeatherProviderAnswer, WeatherProviderError> weather(
        double latitude, double longitude, WallTime hourlyStart, WallTime hourlyEnd,
        const CancellationToken& token) const = 0;

    // The absolute address of the service's legal attribution page.
    virtual Result<std::string, WeatherProviderError> legalPage(
        const CancellationToken& token) const = 0;
};

}  // namespace korvane
