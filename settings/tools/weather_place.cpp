#include "settings/tools/weather_place.h"

#include <cmath>

#include "core/json/json.h"
#include "settings/storage/json_codec.h"

namespace korvane {

nlohmann::json toJson(const WeatherPlace& place) {
    nlohmann::json json{
        {"name", place.name},
        {"latitude", place.latitude},
        {"longitude", place.longitude},
    };
    if (place.timeZoneIdentifier)
        json["timeZoneIdentifier"] = *place.timeZoneIdentifier;
    return json;
}

Result<WeatherPlace> weatherPlaceFromJson(const nlohmann::json& json) {
    if (!json.is_object())
        return jsonDecodeError("a weather place must be a JSON object");
    const auto name = jsonGet<std::string>(json, "name");
    const auto latitude = jsonGet<double>(json, "latitude");
    const auto longitude = jsonGet<double>(json, "longitude");
    if (!name || !latitude || !longitude) {
        return jsonDecodeError("a weather place needs a name, a latitude and a longitude");
    }
    // A coordinate off the globe would send the weather service a place that is none.
    if (!std::isfinite(*latitude) || !std::isfinite(*longitude) || std::abs(*latitude) > 90 ||
        std::abs(*longitude) > 180)
        return jsonDecodeError("a weather place's coordinate is off the globe");
    WeatherPlace place{*name, *latitude, *longitude, std::nullopt};
    const auto zone = json.find("timeZoneIdentifier");
    if (zone != json.end() && !zone->is_null()) {
        if (!zone->is_string())
            return jsonDecodeError("a time zone identifier must be a string");
        place.timeZoneIdentifier = zone->get<std::string>();
    }
    return place;
}

nlohmann::json JsonCodec<WeatherPlace>::encode(const WeatherPlace& place) {
    return toJson(place);
}

Result<WeatherPlace> JsonCodec<WeatherPlace>::decode(const nlohmann::json& json) {
    return weatherPlaceFromJson(json);
}

}  // namespace korvane
