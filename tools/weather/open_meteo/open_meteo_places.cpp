#include "tools/weather/open_meteo/open_meteo_places.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "tools/weather/weather_forecast.h"

namespace korvane {
namespace {

std::string placeServiceBase(std::string_view address) {
    std::string base(address);
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

std::optional<std::string> placeTextMember(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get_ref<const std::string&>().empty())
        return std::nullopt;
    return found->get<std::string>();
}

std::optional<double> placeCoordinateMember(const nlohmann::json& object, const char* key,
                                       double limit) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number())
        return std::nullopt;
    const double value = found->get<double>();
    if (!std::isfinite(value) || std::abs(value) > limit)
        return std::nullopt;
    return value;
}

Result<nlohmann::json> placeReplyObject(std::string_view body, const char* service) {
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return fail("reply", fmt::format("The {} answered with something that is not JSON.",
                                         service));
    return json;
}

// A failure of the client in a text that names no address.
Error placeRequestFailure(const Error& error) {
    if (error.code == "timeout")
        return Error{"HttpClient.timeout", "The place service did not answer in time."};
    if (error.code == "too-large")
        return Error{"HttpClient.too-large", "The place service's answer is too large."};
    if (error.code == "refused")
        return Error{"HttpClient.refused",
                     "The place service's address is not a secure web address."};
    if (error.code == "cancelled")
        return Error{"HttpClient.cancelled", "The place request was canceled."};
    return Error{"HttpClient." + error.code, "The place service could not be reached."};
}

}  // namespace

Result<std::optional<PlaceMatch>> openMeteoPlaceMatch(std::string_view body) {
    auto json = placeReplyObject(body, "place service");
    if (!json)
        return fail(json.error());
    const auto results = json->find("results");
    // The service leaves "results" out when nothing matches.
    if (results == json->end() || !results->is_array() || results->empty())
        return std::optional<PlaceMatch>();
    const nlohmann::json& first = results->front();
    if (!first.is_object())
        return fail("reply", "The place service's first match is not an object.");
    const auto latitude = placeCoordinateMember(first, "latitude", 90);
    const auto longitude = placeCoordinateMember(first, "longitude", 180);
    if (!latitude || !longitude)
        return fail("reply", "The place service's first match has no valid coordinate.");
    // Its matches are towns and other named places; the name is the town's.
    PlaceMatch match{.cityName = placeTextMember(first, "name"),
                     .name = placeTextMember(first, "name"),
                     .latitude = *latitude,
                     .longitude = *longitude,
                     .timeZoneIdentifier = placeTextMember(first, "timezone")};
    return std::optional(std::move(match));
}

Result<std::optional<LocationPlaceNames>> nominatimPlaceNames(std::string_view body) {
    auto json = placeReplyObject(body, "place name service");
    if (!json)
        return fail(json.error());
    // A coordinate with nothing named there is answered {"error": "Unable to geocode"}.
    if (json->contains("error"))
        return std::optional<LocationPlaceNames>();
    LocationPlaceNames names{.cityName = std::nullopt, .name = placeTextMember(*json, "name")};
    if (const auto address = json->find("address"); address != json->end() && address->is_object())
        for (const char* key : {"city", "town", "village", "municipality"})
            if ((names.cityName = placeTextMember(*address, key)))
                break;
    return std::optional(std::move(names));
}

Result<std::optional<std::string>> openMeteoTimeZone(std::string_view body) {
    auto json = placeReplyObject(body, "weather service");
    if (!json)
        return fail(json.error());
    auto zone = placeTextMember(*json, "timezone");
    // "GMT" is what the service says where it found no zone of the place's own.
    if (zone == "GMT")
        zone.reset();
    return zone;
}

OpenMeteoPlaces::OpenMeteoPlaces(const HttpClient& http, PlaceServiceAddresses addresses,
                                 WebServiceLimits limits)
    : http_(http), limits_(sameOriginOnly(limits)), addresses_(std::move(addresses)) {}

void OpenMeteoPlaces::setAddresses(PlaceServiceAddresses addresses) {
    std::lock_guard lock(mutex_);
    addresses_ = std::move(addresses);
}

PlaceServiceAddresses OpenMeteoPlaces::addresses() const {
    std::lock_guard lock(mutex_);
    return addresses_;
}

Result<std::string> OpenMeteoPlaces::get(const std::string& url,
                                         const CancellationToken& token) const {
    // Nominatim's usage policy asks every client to name itself.
    auto answer = getWebService(http_, url, "Korvane (weather place names)", token, limits_);
    if (!answer)
        return fail(placeRequestFailure(answer.error()));
    if (answer->status != 200)
        return fail("PlaceService",
                    fmt::format("The place service answered with the status {}.", answer->status));
    return std::move(answer->body);
}

Result<std::optional<PlaceMatch>> OpenMeteoPlaces::search(const std::string& text,
                                                          const CancellationToken& token) const {
    const std::string url = fmt::format("{}/v1/search?name={}&count=1&format=json",
                                        placeServiceBase(addresses().places), webQueryValue(text));
    auto body = get(url, token);
    if (!body)
        return fail(body.error());
    return openMeteoPlaceMatch(*body);
}

Result<std::optional<LocationPlaceNames>> OpenMeteoPlaces::names(
    double latitude, double longitude, const CancellationToken& token) const {
    const std::string url =
        fmt::format("{}/reverse?format=jsonv2&zoom=10&lat={:.4f}&lon={:.4f}",
                    placeServiceBase(addresses().names), latitude, longitude);
    auto body = get(url, token);
    if (!body)
        return fail(body.error());
    return nominatimPlaceNames(*body);
}

Result<std::optional<std::string>> OpenMeteoPlaces::timeZone(
    double latitude, double longitude, const CancellationToken& token) const {
    const std::string url =
        fmt::format("{}/v1/forecast?latitude={:.4f}&longitude={:.4f}&timezone=auto&forecast_days=1",
                    placeServiceBase(addresses().weather), latitude, longitude);
    auto body = get(url, token);
    if (!body)
        return fail(body.error());
    return openMeteoTimeZone(*body);
}

}  // namespace korvane
