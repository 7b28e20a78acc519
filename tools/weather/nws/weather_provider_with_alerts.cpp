#include "tools/weather/nws/weather_provider_with_alerts.h"

#include "core/logger.h"

namespace korvane {

Result<WeatherProviderAnswer, WeatherProviderError> WeatherProviderWithAlerts::weather(
    double latitude, double longitude, WallTime hourlyStart, WallTime hourlyEnd,
    const CancellationToken& token) const {
    auto answer = forecast_.weather(latitude, longitude, hourlyStart, hourlyEnd, token);
    if (!answer || answer->alerts || !NwsWeatherAlerts::covers(latitude, longitude))
        return answer;
    auto alerts = alerts_.alerts(latitude, longitude, token);
    if (!alerts) {
        static const Logger log("app.korvane", "Weather");
        log.debug("No weather alerts: {}", alerts.error().message);
        return answer;
    }
    answer->alerts = std::move(alerts).value();
    return answer;
}

}  // namespace korvane
