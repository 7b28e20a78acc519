#pragma once

// OpenMeteoPlaces: the place lookups of the weather over public web services without accounts
// or keys: a typed town through Open-Meteo's geocoding service ("<places>/v1/search", the first
// match only), the names at a coordinate through an OpenStreetMap Nominatim service
// ("<names>/reverse", town level), and the time zone at a coordinate through Open-Meteo's
// forecast service ("<weather>/v1/forecast" with the zone worked out by the service). Each
// request has a time limit of 10 seconds, an answer of at most 256 KB and no redirect away from
// its service's configured host; the typed text goes into the address percent-encoded. Addresses
// are settings: https, or plain http to this machine only (the tests' stand-ins). setAddresses()
// may be called from any thread.

#include <mutex>
#include <string>
#include <string_view>

#include "tools/weather/place_lookup.h"
#include "tools/web/web_service_request.h"

namespace korvane {

class HttpClient;

inline constexpr std::string_view kOpenMeteoPlacesAddress = "https://geocoding-api.open-meteo.com";
inline constexpr std::string_view kNominatimAddress = "https://nominatim.openstreetmap.org";

struct PlaceServiceAddresses {
    std::string places;   // Open-Meteo geocoding
    std::string names;    // Nominatim
    std::string weather;  // Open-Meteo forecast
};

class OpenMeteoPlaces final : public PlaceLookup {
public:
    static constexpr auto kRequestLimit = std::chrono::seconds(10);
    static constexpr std::size_t kReplyCap = 256 * 1024;

    OpenMeteoPlaces(const HttpClient& http, PlaceServiceAddresses addresses,
                    WebServiceLimits limits = {kRequestLimit, kReplyCap});

    void setAddresses(PlaceServiceAddresses addresses);

    Result<std::optional<PlaceMatch>> search(const std::string& text,
                                             const CancellationToken& token) const override;
    Result<std::optional<LocationPlaceNames>> names(double latitude, double longitude,
                                                    const CancellationToken& token) const override;
    Result<std::optional<std::string>> timeZone(double latitude, double longitude,
                                                const CancellationToken& token) const override;

private:
    PlaceServiceAddresses addresses() const;
    Result<std::string> get(const std::string& url, const CancellationToken& token) const;

    const HttpClient& http_;
    const WebServiceLimits limits_;
    mutable std::mutex mutex_;
    PlaceServiceAddresses addresses_;
};

// The replies read, apart from the requests (any thread).
Result<std::optional<PlaceMatch>> openMeteoPlaceMatch(std::string_view body);
Result<std::optional<LocationPlaceNames>> nominatimPlaceNames(std::string_view body);
Result<std::optional<std::string>> openMeteoTimeZone(std::string_view body);

}  // namespace korvane
