#pragma once

// The JSON form of a weather reading, as the weather store keeps the last one: one object per
// record whose keys are the field names, nested records as objects, lists as arrays, the two
// enumerations as their texts, time points as seconds (with fraction) since 2001-01-01 00:00:00
// UTC and web addresses as their absolute text. An absent optional field is left out, never
// written as null; `hours` and `days` are always written, also when empty.
//
// Reading ignores keys it does not know and fails the whole reading (no partial snapshot) when a
// required key anywhere in the tree is missing or null, a value has the wrong JSON type or is not
// finite, or an alert's address is no web address. A kind of precipitation or a severity that
// names no case reads as `mixed` or `unknown`. Missing or null `hours` and `days` read as empty
// lists. Writing fails only on a number that is not finite (JSON has none, and the library would
// write null). Pure functions, any thread.

#include <nlohmann/json_fwd.hpp>

#include "core/result.h"
#include "tools/weather/weather_snapshot.h"

namespace korvane {

Result<nlohmann::json> weatherSnapshotToJson(const WeatherSnapshot& snapshot);
Result<WeatherSnapshot> weatherSnapshotFromJson(const nlohmann::json& json);

}  // namespace korvane
