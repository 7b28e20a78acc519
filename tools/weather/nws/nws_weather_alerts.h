#pragma once

// NwsWeatherAlerts: the weather alerts in force at a coordinate, from the active-alerts service
// of the United States' National Weather Service (https://api.weather.gov), an HTTP JSON
// (GeoJSON) service without accounts or keys that asks only for a User-Agent naming the program.
// One GET of "<address>/alerts/active?point=<latitude>,<longitude>" per reading, with a time
// limit of 10 seconds, an answer of at most 1 MB and no redirect away from the configured host.
// The service covers the United States and its waters only: a coordinate outside a coarse box
// around them is not sent at all, so that no other user's location leaves for it.
//
// Of each alert it keeps the event's name (the summary), the issuing office (the source), the
// areas it covers, its severity and the address of its record; alerts that are not actual (tests,
// exercises, drafts) or that cancel an earlier one are left out. The address is a setting: https,
// or plain http to this machine only (the tests' stand-ins). setAddress() may be called from any
// thread; alerts() blocks and runs on a worker thread.

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/scheduling/cancellation.h"
#include "tools/weather/weather_provider.h"
#include "tools/web/web_service_request.h"

namespace korvane {

class HttpClient;

inline constexpr std::string_view kNwsAddress = "https://api.weather.gov";

class NwsWeatherAlerts {
public:
    static constexpr auto kRequestLimit = std::chrono::seconds(10);
    static constexpr std::size_t kReplyCap = 1024 * 1024;

    NwsWeatherAlerts(const HttpClient& http, std::string address,
                     WebServiceLimits limits = {kRequestLimit, kReplyCap});

    void setAddress(std::string address);

    // Whether the service covers the coordinate (degrees), roughly: the box from 17° to 72° north
    // and from 180° to 64° west, which holds the states, Puerto Rico and their waters.
    static bool covers(double latitude, double longitude);

    // The alerts in force at the coordinate, most recent first as the service lists them; an
    // empty list where it covers nothing or has none. Fails for a request that did not get a
    // readable answer; the failure's text names neither the address nor the coordinate.
    Result<std::vector<WeatherProviderAlert>> alerts(double latitude, double longitude,
                                                     const CancellationToken& token) const;

private:
    std::string address() const;

    const HttpClient& http_;
    const WebServiceLimits limits_;
    mutable std::mutex mutex_;
    std::string address_;
};

// The service's reply read, apart from the request (any thread).
Result<std::vector<WeatherProviderAlert>> nwsWeatherAlerts(std::string_view body);

}  // namespace korvane
