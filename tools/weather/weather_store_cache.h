#pragma once

// WeatherStoreCache: what the weather store keeps in the settings store under
// "islandWeatherCache", so that weather shows at once after a restart: the last reading and the
// last place named from the current location (never the user's fixed town, which the settings
// keep under their own key). Stored as the bytes of one JSON object with "snapshot" (the
// reading's JSON form, weather_snapshot_json.h) and "place" (a WeatherPlace's form), each left
// out when absent; on reading both may be missing or null, and other keys are ignored. Pure
// functions, any thread.

#include <optional>

#include "core/result.h"
#include "platform/files/plist_value.h"
#include "settings/tools/weather_place.h"
#include "tools/weather/weather_snapshot.h"

namespace korvane {

struct WeatherStoreCache {
    static constexpr const char* kKey = "islandWeatherCache";

    std::optional<WeatherSnapshot> snapshot;
    std::optional<WeatherPlace> place;

    bool operator==(const WeatherStoreCache&) const = default;
};

// Fails only on a reading with a number that is not finite.
Result<platform::PlistData> encodeWeatherStoreCache(const WeatherStoreCache& cache);
// Fails on bytes that are not a JSON object, or on a reading or place that does not read.
Result<WeatherStoreCache> decodeWeatherStoreCache(const platform::PlistData& data);

}  // namespace korvane
