#pragma once

// WeatherProviderWithAlerts: a weather service that carries no alerts, completed with the alerts
// service's for the same coordinate. Where the weather service gives alerts of its own, or the
// alerts service does not cover the place, the answer is the weather service's unchanged; a
// failed alerts request leaves the reading without alerts (logged at debug level), never the
// reading itself failed. Any thread, as the weather service's calls; both services outlive it.

#include "tools/weather/nws/nws_weather_alerts.h"
#include "tools/weather/weather_provider.h"

namespace korvane {

class WeatherProviderWithAlerts final : public WeatherProvider {
public:
    WeatherProviderWithAlerts(const WeatherProvider& forecast, const NwsWeatherAlerts& alerts)
        : forecast_(forecast), alerts_(alerts) {}

    Result<WeatherProviderAnswer, WeatherProviderError> weather(
        double latitude, double longitude, WallTime hourlyStart, WallTime hourlyEnd,
        const CancellationToken& token) const override;
    Result<std::string, WeatherProviderError> legalPage(
        const CancellationToken& token) const override {
        return forecast_.legalPage(token);
    }

private:
    const WeatherProvider& forecast_;
    const NwsWeatherAlerts& alerts_;
};

}  // namespace korvane
