#include "tools/weather/weather_store_cache.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "core/json/json.h"
#include "tools/weather/weather_snapshot_json.h"

namespace korvane {

Result<platform::PlistData> encodeWeatherStoreCache(const WeatherStoreCache& cache) {
    nlohmann::json object = nlohmann::json::object();
    if (cache.snapshot) {
        auto snapshot = weatherSnapshotToJson(*cache.snapshot);
        if (!snapshot)
            return fail(snapshot.error());
        object["snapshot"] = std::move(snapshot).value();
    }
    if (cache.place)
        object["place"] = toJson(*cache.place);
    const std::string text = dumpJson(object);
    return platform::PlistData(text.begin(), text.end());
}

Result<WeatherStoreCache> decodeWeatherStoreCache(const platform::PlistData& data) {
    auto parsed =
        parseJson(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    if (!parsed)
        return fail(parsed.error());
    if (!parsed->is_object())
        return fail("invalid-value", "the weather cache is not a JSON object");
    WeatherStoreCache cache;
    if (const auto snapshot = parsed->find("snapshot");
        snapshot != parsed->end() && !snapshot->is_null()) {
        auto read = weatherSnapshotFromJson(*snapshot);
        if (!read)
            return fail(read.error());
        cache.snapshot = std::move(read).value();
    }
    if (const auto place = parsed->find("place"); place != parsed->end() && !place->is_null()) {
        auto read = weatherPlaceFromJson(*place);
        if (!read)
            return fail(read.error());
        cache.place = std::move(read).value();
    }
    return cache;
}

}  // namespace korvane
