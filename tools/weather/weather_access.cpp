#include "tools/weather/weather_access.h"

#include <algorithm>
#include <chrono>

#include "core/logger.h"
#include "tools/weather/open_meteo/open_meteo_weather_provider.h"

namespace korvane {
namespace {

const Logger& weatherLog() {
    static const Logger log("app.korvane", "Weather");
    return log;
}

template <class T>
void sortByDate(std::vector<T>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const T& a, const T& b) { return a.date < b.date; });
}

}  // namespace

WeatherAccess::Outcome WeatherAccess::weather(const WeatherProvider& provider,
                                              const WeatherPlace& place, const Clock& clock,
                                              const CancellationToken& token) {
    const WallTime now = std::chrono::floor<std::chrono::microseconds>(clock.now());
    auto answer = provider.weather(place.latitude, place.longitude, now - kHoursBack,
                                   now + kHoursAhead, token);
    if (!answer) {
        const WeatherProviderError& error = answer.error();
        weatherLog().error("Weather lookup failed: {} [{} {}]", error.description, error.domain,
                           error.code);
        return isUnavailable(error) ? Outcome::unavailable() : Outcome::failed();
    }
    return Outcome::reading(snapshot(place, answer->current, answer->hourly, answer->daily,
                                     answer->minutes, answer->alerts, now));
}

bool WeatherAccess::isUnavailable(const WeatherProviderError& error) {
    if (error.serviceCase)
        return *error.serviceCase == WeatherProviderError::ServiceCase::permissionDenied;
    return error.domain.find("JWTAuthenticator") != std::string::npos;
}

const std::string& WeatherAccess::legalURL() {
    static const std::string address(kOpenMeteoTermsPage);
    return address;
}

WeatherSnapshot WeatherAccess::snapshot(
    const WeatherPlace& place, const WeatherProviderCurrent& current,
    const std::vector<WeatherProviderHour>& hourly, const std::vector<WeatherProviderDay>& daily,
    const std::optional<std::vector<WeatherProviderMinute>>& minutes,
    const std::optional<std::vector<WeatherProviderAlert>>& alerts, WallTime capturedAt) {
    WeatherSnapshot reading;
    for (const WeatherProviderDay& provided : daily)
        reading.days.push_back(day(provided));
    sortByDate(reading.days);

    reading.place = place.name;
    reading.celsius = current.temperature.celsius();
    if (!reading.days.empty()) {
        reading.highCelsius = reading.days.front().highCelsius;
        reading.lowCelsius = reading.days.front().lowCelsius;
    }
    reading.symbolName = current.symbolName;
    reading.conditionText = current.conditionDescription;
    reading.capturedAt = capturedAt;
    reading.timeZoneIdentifier = place.timeZoneIdentifier;
    reading.details = WeatherDetails{
        .apparentCelsius = current.apparentTemperature.celsius(),
        .humidity = current.humidity,
        .dewPointCelsius = current.dewPoint.celsius(),
        .uvIndex = current.uvIndex,
        .uvCategoryText = current.uvCategoryDescription,
        .wind = wind(current.wind),
    };

    const WallTime earliestHour = capturedAt - kHoursBack;
    for (const WeatherProviderHour& provided : hourly)
        if (provided.date >= earliestHour)
            reading.hours.push_back(hour(provided));
    sortByDate(reading.hours);

    if (minutes) {
        std::vector<WeatherMinute> mapped;
        mapped.reserve(minutes->size());
        for (const WeatherProviderMinute& minute : *minutes)
            mapped.push_back(WeatherMinute{
                .date = minute.date,
                .precipitationChance = minute.precipitationChance,
                // Metres per second to millimetres per hour: 0.000001 m/s is 3.6 mm/h.
                .millimetresPerHour = minute.precipitationIntensity.metresPerSecond() * 3'600'000,
                .precipitation = precipitation(minute.precipitation),
            });
        sortByDate(mapped);
        reading.minutes = std::move(mapped);
    }
    if (alerts) {
        std::vector<WeatherAlertInfo> mapped;
        mapped.reserve(alerts->size());
        for (const WeatherProviderAlert& alert : *alerts)
            mapped.push_back(WeatherAlertInfo{.summary = alert.summary,
                                              .source = alert.source,
                                              .region = alert.region,
                                              .severity = severity(alert.severity),
                                              .detailsURL = alert.detailsURL});
        reading.alerts = std::move(mapped);
    }
    return reading;
}

WeatherHour WeatherAccess::hour(const WeatherProviderHour& hour) {
    return WeatherHour{
        .date = hour.date,
        .celsius = hour.temperature.celsius(),
        .symbolName = hour.symbolName,
        .conditionText = hour.conditionDescription,
        .precipitationChance = hour.precipitationChance,
        .precipitation = precipitation(hour.precipitation),
        .precipitationMillimetres = hour.precipitationAmount.millimetres(),
        .snowfallMillimetres = hour.snowfallAmount.millimetres(),
        .uvIndex = hour.uvIndex,
    };
}

WeatherDay WeatherAccess::day(const WeatherProviderDay& day) {
    return WeatherDay{
        .date = day.date,
        .highCelsius = day.highTemperature.celsius(),
        .lowCelsius = day.lowTemperature.celsius(),
        .symbolName = day.symbolName,
        .conditionText = day.conditionDescription,
        .precipitationChance = day.precipitationChance,
        .precipitation = precipitation(day.precipitation),
        .sunrise = day.sunrise,
        .sunset = day.sunset,
        .uvIndex = day.uvIndex,
    };
}

WeatherWind WeatherAccess::wind(const WeatherProviderWind& wind) {
    std::optional<double> gust;
    if (wind.gust)
        gust = wind.gust->kilometresPerHour();
    return WeatherWind{.kilometresPerHour = wind.speed.kilometresPerHour(),
                       .gustKilometresPerHour = gust,
                       .directionDegrees = wind.direction.degrees(),
                       .compass = wind.compassAbbreviation};
}

WeatherPrecipitation WeatherAccess::precipitation(const std::string& kind) {
    return caseForRawValue(kWeatherPrecipitationRawValues, kind)
        .value_or(WeatherPrecipitation::mixed);
}

WeatherAlertSeverity WeatherAccess::severity(const std::string& severity) {
    return caseForRawValue(kWeatherAlertSeverityRawValues, severity)
        .value_or(WeatherAlertSeverity::unknown);
}

}  // namespace korvane
