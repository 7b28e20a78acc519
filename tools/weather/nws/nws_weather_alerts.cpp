#include "tools/weather/nws/nws_weather_alerts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace korvane {
namespace {

// Enough for any place's alerts at once; a reply listing more is cut there.
constexpr std::size_t kAlertsKept = 32;

std::optional<std::string> textMember(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() ||
        found->get_ref<const std::string&>().empty())
        return std::nullopt;
    return found->get<std::string>();
}

// The service's severities are capitalised CAP words ("Severe"); the weather's are lower case.
std::string severityName(const std::optional<std::string>& severity) {
    std::string name = severity.value_or("unknown");
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

Error requestFailure(const Error& error) {
    if (error.code == "timeout")
        return Error{"HttpClient.timeout", "The weather alerts service did not answer in time."};
    if (error.code == "too-large")
        return Error{"HttpClient.too-large", "The weather alerts service's answer is too large."};
    if (error.code == "refused")
        return Error{"HttpClient.refused",
                     "The weather alerts service's address is not a secure web address."};
    if (error.code == "cancelled")
        return Error{"HttpClient.cancelled", "The weather alerts request was canceled."};
    return Error{"HttpClient." + error.code, "The weather alerts service could not be reached."};
}

}  // namespace

Result<std::vector<WeatherProviderAlert>> nwsWeatherAlerts(std::string_view body) {
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return fail("reply",
                    "The weather alerts service answered with something that is not JSON.");
    const auto features = json.find("features");
    if (features == json.end() || !features->is_array())
        return fail("reply", "The weather alerts service's answer lists no alerts.");
    std::vector<WeatherProviderAlert> alerts;
    for (const nlohmann::json& feature : *features) {
        if (alerts.size() == kAlertsKept)
            break;
        if (!feature.is_object())
            continue;
        const auto properties = feature.find("properties");
        if (properties == feature.end() || !properties->is_object())
            continue;
        if (textMember(*properties, "status").value_or("Actual") != "Actual" ||
            textMember(*properties, "messageType") == "Cancel")
            continue;
        auto summary = textMember(*properties, "event");
        if (!summary)
            continue;
        alerts.push_back(WeatherProviderAlert{
            .summary = std::move(*summary),
            .source = textMember(*properties, "senderName").value_or(""),
            .region = textMember(*properties, "areaDesc"),
            .severity = severityName(textMember(*properties, "severity")),
            .detailsURL =
                textMember(*properties, "@id").value_or(textMember(feature, "id").value_or("")),
        });
    }
    return alerts;
}

NwsWeatherAlerts::NwsWeatherAlerts(const HttpClient& http, std::string address,
                                   WebServiceLimits limits)
    : http_(http), limits_(sameOriginOnly(limits)), address_(std::move(address)) {}

void NwsWeatherAlerts::setAddress(std::string address) {
    std::lock_guard lock(mutex_);
    address_ = std::move(address);
}

std::string NwsWeatherAlerts::address() const {
    std::lock_guard lock(mutex_);
    std::string base = address_;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

bool NwsWeatherAlerts::covers(double latitude, double longitude) {
    return std::isfinite(latitude) && std::isfinite(longitude) && latitude >= 17 &&
           latitude <= 72 && longitude >= -180 && longitude <= -64;
}

Result<std::vector<WeatherProviderAlert>> NwsWeatherAlerts::alerts(
    double latitude, double longitude, const CancellationToken& token) const {
    if (!covers(latitude, longitude))
        return std::vector<WeatherProviderAlert>{};
    const std::string url =
        fmt::format("{}/alerts/active?point={:.4f},{:.4f}", address(), latitude, longitude);
    // The service turns away requests whose User-Agent does not name the program.
    auto answer = getWebService(http_, url, "Korvane (weather alerts)", token, limits_);
    if (!answer)
        return fail(requestFailure(answer.error()));
    // A point the service has no forecast office for is answered 404.
    if (answer->status == 404)
        return std::vector<WeatherProviderAlert>{};
    if (answer->status != 200)
        return fail("AlertsService", fmt::format("The weather alerts service answered with the "
                                                 "status {}.",
                                                 answer->status));
    return nwsWeatherAlerts(answer->body);
}

}  // namespace korvane
