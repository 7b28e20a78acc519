#include "speech/asr/streaming/metadata_fields.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace korvane::speech::MetadataFields {

namespace {

std::optional<std::int64_t> integerValue(const nlohmann::json& value) {
    if (!value.is_number_integer())
        return std::nullopt;
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
    }
    return value.get<std::int64_t>();
}

}  // namespace

std::optional<std::int64_t> integer(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end())
        return std::nullopt;
    return integerValue(*found);
}

std::optional<std::vector<std::int64_t>> integers(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array())
        return std::nullopt;
    std::vector<std::int64_t> values;
    for (const auto& element : *found) {
        const auto value = integerValue(element);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<std::map<std::string, std::int64_t, std::less<>>> integerMap(
    const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_object())
        return std::nullopt;
    std::map<std::string, std::int64_t, std::less<>> entries;
    for (const auto& [name, element] : found->items()) {
        const auto value = integerValue(element);
        if (!value)
            return std::nullopt;
        entries.emplace(name, *value);
    }
    return entries;
}

}  // namespace korvane::speech::MetadataFields
