#pragma once

// The codecs behind the settings' JSON data (json_data.h), for the .cpp files that define a value
// type's JSON form or instantiate the forms the settings store: the containers the settings hold,
// a list, decoded as a whole (one element that does not decode fails the whole list), and a map
// from text to a value, decoded from one JSON object (one member that does not decode fails the
// whole map); the definitions of encodeJsonData/decodeJsonData; and a list or a map read entry by
// entry. A settings group instantiates the forms of its settings, for example
//
//     template platform::PlistData encodeJsonData(const AssistantLabelColors&);
//     template Result<AssistantLabelColors> decodeJsonData<AssistantLabelColors>(
//         const platform::PlistData&);
//
// Headers include json_data.h instead. Pure functions, safe from any thread.

#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json.h"
#include "core/result.h"
#include "platform/files/plist_value.h"
#include "settings/storage/json_data.h"
#include "settings/storage/raw_value.h"

namespace korvane {

// An enumeration stored in a record, read leniently: a string that names no case gives the table's
// first case; a value that is not a string is an error.
template <class E, std::size_t N>
Result<E> lenientCaseFromJson(const nlohmann::json& json, const RawValueTable<E, N>& table) {
    if (!json.is_string())
        return jsonDecodeError("expected the text of a case");
    return caseForRawValueOrFirst(table, json.get_ref<const std::string&>());
}

template <>
struct JsonCodec<std::int64_t> {
    static nlohmann::json encode(std::int64_t value) { return value; }
    static Result<std::int64_t> decode(const nlohmann::json& json) {
        if (auto value = jsonAs<std::int64_t>(json))
            return *value;
        return jsonDecodeError("expected a whole number");
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static nlohmann::json encode(const std::vector<T>& values) {
        auto array = nlohmann::json::array();
        for (const auto& value : values)
            array.push_back(JsonCodec<T>::encode(value));
        return array;
    }
    static Result<std::vector<T>> decode(const nlohmann::json& json) {
        if (!json.is_array())
            return jsonDecodeError("expected an array");
        std::vector<T> values;
        values.reserve(json.size());
        for (const auto& element : json) {
            auto value = JsonCodec<T>::decode(element);
            if (!value)
                return fail(value.error());
            values.push_back(std::move(value).value());
        }
        return values;
    }
};

template <class T>
struct JsonCodec<std::map<std::string, T>> {
    static nlohmann::json encode(const std::map<std::string, T>& values) {
        auto object = nlohmann::json::object();
        for (const auto& [key, value] : values)
            object[key] = JsonCodec<T>::encode(value);
        return object;
    }
    static Result<std::map<std::string, T>> decode(const nlohmann::json& json) {
        if (!json.is_object())
            return jsonDecodeError("expected an object");
        std::map<std::string, T> values;
        for (const auto& [key, element] : json.items()) {
            auto value = JsonCodec<T>::decode(element);
            if (!value)
                return fail(value.error());
            values.emplace(key, std::move(value).value());
        }
        return values;
    }
};

// A stored list or map as far as it reads: the entries that decode (a list's in order), and how
// many did not.
template <class Container>
struct PartlyRead {
    Container values;
    std::size_t unreadable = 0;
};

// Decodes a list element by element, skipping the elements that do not decode; a value that is not
// an array is an error.
template <class T>
Result<PartlyRead<std::vector<T>>> decodeJsonListSkippingUnreadable(const nlohmann::json& json) {
    if (!json.is_array())
        return jsonDecodeError("expected an array");
    PartlyRead<std::vector<T>> list;
    list.values.reserve(json.size());
    for (const auto& element : json) {
        auto value = JsonCodec<T>::decode(element);
        if (value) {
            list.values.push_back(std::move(value).value());
        } else {
            ++list.unreadable;
        }
    }
    return list;
}

// Decodes a map member by member, skipping the members that do not decode; a value that is not an
// object is an error.
template <class T>
Result<PartlyRead<std::map<std::string, T>>> decodeJsonMapSkippingUnreadable(
    const nlohmann::json& json) {
    if (!json.is_object())
        return jsonDecodeError("expected an object");
    PartlyRead<std::map<std::string, T>> map;
    for (const auto& [key, element] : json.items()) {
        auto value = JsonCodec<T>::decode(element);
        if (value) {
            map.values.emplace(key, std::move(value).value());
        } else {
            ++map.unreadable;
        }
    }
    return map;
}

template <class T>
platform::PlistData encodeJsonData(const T& value) {
    const std::string text = dumpJson(JsonCodec<T>::encode(value));
    return platform::PlistData(text.begin(), text.end());
}

template <class T>
Result<T> decodeJsonData(const platform::PlistData& data) {
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    auto json = parseJson(text);
    if (!json)
        return fail(json.error());
    return JsonCodec<T>::decode(*json);
}

}  // namespace korvane
