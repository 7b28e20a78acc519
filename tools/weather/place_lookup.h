#pragma once

// PlaceLookup: the web services that turn a typed town into a place and a coordinate into the
// names and the time zone of the place there. Blocking calls for a worker thread, each on its
// own; a failure carries a text for the log that names neither the service's address nor the
// place asked for. An answer without a match is an empty value, not a failure.

#include <optional>
#include <string>

#include "core/result.h"
#include "core/scheduling/cancellation.h"
#include "tools/weather/location_access.h"

namespace korvane {

// The first match of a typed town, as the service gives it.
struct PlaceMatch {
    std::optional<std::string> cityName;
    std::optional<std::string> name;
    double latitude = 0;
    double longitude = 0;
    std::optional<std::string> timeZoneIdentifier;

    bool operator==(const PlaceMatch&) const = default;
};

class PlaceLookup {
public:
    virtual ~PlaceLookup() = default;

    virtual Result<std::optional<PlaceMatch>> search(const std::string& text,
                                                     const CancellationToken& token) const = 0;
    virtual Result<std::optional<LocationPlaceNames>> names(
        double latitude, double longitude, const CancellationToken& token) const = 0;
    virtual Result<std::optional<std::string>> timeZone(double latitude, double longitude,
                                                        const CancellationToken& token) const = 0;
};

}  // namespace korvane
