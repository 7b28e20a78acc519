#pragma once

// Reading the fields of a model folder's "metadata.json": a key that is absent, or whose value is
// not of the kind asked for (an integer number in the signed 64-bit range, an array of them, an
// object of them), gives nothing, so that the reader falls back to its default. A number with a
// fraction, a text holding digits and an unsigned number beyond the signed range are not
// integers. Pure functions.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace korvane::speech::MetadataFields {

std::optional<std::int64_t> integer(const nlohmann::json& object, const char* key);
std::optional<std::vector<std::int64_t>> integers(const nlohmann::json& object, const char* key);
std::optional<std::map<std::string, std::int64_t, std::less<>>> integerMap(
    const nlohmann::json& object, const char* key);

}  // namespace korvane::speech::MetadataFields
