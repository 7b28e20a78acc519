#pragma once

// WeatherPlace: the place the weather is for: a name, a coordinate and, when known, its time
// zone. The settings keep the user's fixed place as JSON (no place: the weather follows the
// current location).
//
// JSON form: an object with "name", "latitude", "longitude" (required; a missing or mistyped one
// fails the value) and "timeZoneIdentifier" (left out when absent; missing or null reads as
// absent). Other members are ignored. A plain value, safe to copy.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "core/result.h"
#include "settings/storage/json_data.h"

namespace korvane {

struct WeatherPlace {
    std::string name;
    double latitude = 0;
    double longitude = 0;
    std::optional<std::string> timeZoneIdentifier;

    bool operator==(const WeatherPlace&) const = default;
};

nlohmann::json toJson(const WeatherPlace& place);
Result<WeatherPlace> weatherPlaceFromJson(const nlohmann::json& json);

template <>
struct JsonCodec<WeatherPlace> {
    static nlohmann::json encode(const WeatherPlace& place);
    static Result<WeatherPlace> decode(const nlohmann::json& json);
};

}  // namespace korvane
