#include "tools/weather/open_meteo/open_meteo_weather_provider.h"

#include <fmt/core.h>

#include <cmath>

#include "core/http/http_client.h"
#include "core/localized.h"
#include "tools/weather/open_meteo/open_meteo_reply.h"

namespace korvane {
namespace {

// The variables read, in the reply's blocks of the same names.
constexpr const char* kCurrentVariables =
    "temperature_2m,apparent_temperature,relative_humidity_2m,dew_point_2m,uv_index,"
    "wind_speed_10m,wind_gusts_10m,wind_direction_10m,weather_code,is_day";
constexpr const char* kHourlyVariables =
    "temperature_2m,weather_code,precipitation_probability,precipitation,snowfall,uv_index,is_day";
constexpr const char* kDailyVariables =
    "weather_code,temperature_2m_max,temperature_2m_min,precipitation_probability_max,sunrise,"
    "sunset,uv_index_max";

using Failure = Unexpected<WeatherProviderError>;

Failure providerFailure(std::optional<WeatherProviderError::ServiceCase> serviceCase,
                        std::string description, std::string domain, std::int64_t code = 0) {
    return fail(WeatherProviderError{.serviceCase = serviceCase,
                                     .description = std::move(description),
                                     .domain = std::move(domain),
                                     .code = code});
}

// The client's failures in texts of the weather's own: the client's messages may name the
// service's host, and no failure of a weather request names where it went.
Failure transportFailure(const Error& error) {
    const std::string domain = "HttpClient." + error.code;
    if (error.code == "timeout")
        return providerFailure(
            std::nullopt,
            localized("WeatherService", "The weather service did not answer in time."), domain);
    if (error.code == "too-large")
        return providerFailure(
            std::nullopt, localized("WeatherService", "The weather service's answer is too large."),
            domain);
    if (error.code == "refused")
        return providerFailure(
            std::nullopt,
            localized("WeatherService",
                      "The weather service's address is not a secure web address."),
            domain);
    if (error.code == "cancelled")
        return providerFailure(
            std::nullopt, localized("WeatherService", "The weather request was canceled."), domain);
    if (error.code == "redirect")
        return providerFailure(
            std::nullopt,
            localized("WeatherService", "The weather service sent the request elsewhere."), domain);
    return providerFailure(std::nullopt,
                           localized("WeatherService", "The weather service could not be reached."),
                           domain);
}

}  // namespace

std::string openMeteoForecastUrl(std::string_view address, double latitude, double longitude) {
    std::string base(address);
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    // Times in Unix seconds, the days counted in the place's own time zone, and the hours from
    // an hour back to 30 ahead of the present one.
    return fmt::format(
        "{}/v1/forecast?latitude={:.4f}&longitude={:.4f}&current={}&hourly={}&daily={}"
        "&timezone=auto&timeformat=unixtime&past_hours=1&forecast_hours=31",
        base, latitude, longitude, kCurrentVariables, kHourlyVariables, kDailyVariables);
}

OpenMeteoWeatherProvider::OpenMeteoWeatherProvider(const HttpClient& http, std::string address,
                                                   WebServiceLimits limits)
    : http_(http), limits_(sameOriginOnly(limits)), address_(std::move(address)) {}

void OpenMeteoWeatherProvider::setAddress(std::string address) {
    std::lock_guard lock(mutex_);
    address_ = std::move(address);
}

std::string OpenMeteoWeatherProvider::address() const {
    std::lock_guard lock(mutex_);
    return address_;
}

Result<WeatherProviderAnswer, WeatherProviderError> OpenMeteoWeatherProvider::weather(
    double latitude, double longitude, WallTime hourlyStart, WallTime hourlyEnd,
    const CancellationToken& token) const {
    using ServiceCase = WeatherProviderError::ServiceCase;
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 90 ||
        std::abs(longitude) > 180) {
        return providerFailure(std::nullopt,
                               localized("WeatherService", "The place has no valid coordinates."),
                               "WeatherService.request");
    }
    auto answer = getWebService(http_, openMeteoForecastUrl(address(), latitude, longitude), {},
                                token, limits_);
    if (!answer)
        return transportFailure(answer.error());
    if (answer->status == 401 || answer->status == 403)
        return providerFailure(
            ServiceCase::permissionDenied,
            localized("WeatherService", "The weather service refused the request."),
            "WeatherService", answer->status);
    if (answer->status != 200)
        return providerFailure(
            ServiceCase::other,
            localized("WeatherService", "The weather service answered with an error."),
            "WeatherService", answer->status);
    auto read = openMeteoAnswer(answer->body, hourlyStart, hourlyEnd);
    if (!read)
        return fail(WeatherProviderError{.serviceCase = ServiceCase::other,
                                         .description = read.error().message,
                                         .domain = "WeatherService.reply"});
    return std::move(read).value();
}

Result<std::string, WeatherProviderError> OpenMeteoWeatherProvider::legalPage(
    const CancellationToken&) const {
    return std::string(kOpenMeteoTermsPage);
}

}  // namespace korvane
