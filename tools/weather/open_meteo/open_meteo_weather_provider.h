#pragma once

// OpenMeteoWeatherProvider: the weather from Open-Meteo's forecast service
// (https://open-meteo.com), an HTTP JSON service without accounts or keys. One request per
// fetch, a GET of "<address>/v1/forecast" naming the coordinate and the variables read
// (open_meteo_reply.h), with a time limit of 20 seconds for the whole exchange and an answer of
// at most 2 MB; a redirect away from the configured host fails the request. Its answers carry no minute forecast and no alerts. HTTP 401 and 403 are the
// service refusing the program; any other status but 200, a transport failure, a timeout or a
// reply that does not read is a failure of the request. Its legal page is the service's terms
// page, which it names without a request.
//
// The address is a setting: https, or plain http to this machine only (the tests' stand-ins).
// setAddress() may be called from any thread; the requests run on worker threads, each on its
// own, through the shared HTTP client.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "tools/weather/weather_provider.h"
#include "tools/web/web_service_request.h"

namespace korvane {

class HttpClient;

inline constexpr std::string_view kOpenMeteoAddress = "https://api.open-meteo.com";
inline constexpr std::string_view kOpenMeteoTermsPage = "https://open-meteo.com/en/terms";

class OpenMeteoWeatherProvider final : public WeatherProvider {
public:
    static constexpr auto kRequestLimit = std::chrono::seconds(20);
    static constexpr std::size_t kReplyCap = 2 * 1024 * 1024;

    OpenMeteoWeatherProvider(const HttpClient& http, std::string address,
                             WebServiceLimits limits = {kRequestLimit, kReplyCap});

    void setAddress(std::string address);

    Result<WeatherProviderAnswer, WeatherProviderError> weather(
        double latitude, double longitude, WallTime hourlyStart, WallTime hourlyEnd,
        const CancellationToken& token) const override;
    Result<std::string, WeatherProviderError> legalPage(
        const CancellationToken& token) const override;

private:
    std::string address() const;

    const HttpClient& http_;
    const WebServiceLimits limits_;
    mutable std::mutex mutex_;
    std::string address_;
};

// The forecast request's address for a coordinate at the service's `address`.
std::string openMeteoForecastUrl(std::string_view address, double latitude, double longitude);

}  // namespace korvane
