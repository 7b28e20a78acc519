#include "platform/linux/files/defaults/plist_json.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/time/iso8601.h"
#include "core/json/json.h"

namespace korvane::platform {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kDataTag = "$data";
constexpr std::string_view kDateTag = "$date";
constexpr std::string_view kNumberTag = "$number";
constexpr std::string_view kDictionaryTag = "$dictionary";

// --- base64 (RFC 4648, standard alphabet, padded) ---

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string encodeBase64(const PlistData& data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < data.size(); i += 3) {
        const std::uint32_t n = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += kBase64Alphabet[(n >> 18) & 63];
        out += kBase64Alphabet[(n >> 12) & 63];
        out += kBase64Alphabet[(n >> 6) & 63];
        out += kBase64Alphabet[n & 63];
    }
    if (const std::size_t rest = data.size() - i; rest > 0) {
        const std::uint32_t n = (data[i] << 16) | (rest == 2 ? data[i + 1] << 8 : 0);
        out += kBase64Alphabet[(n >> 18) & 63];
        out += kBase64Alphabet[(n >> 12) & 63];
        out += rest == 2 ? kBase64Alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<PlistData> decodeBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::array<int, 256> values{};
    values.fill(-1);
    for (std::size_t i = 0; i < kBase64Alphabet.size(); ++i) {
        values[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<int>(i);
    }
    PlistData out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        std::uint32_t n = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            // Padding only at the end of the last group, at most two characters.
            if (c == '=' && last && j >= 2 && (j == 3 || text[i + 3] == '=')) {
                ++padding;
                n <<= 6;
                continue;
            }
            const int value = values[static_cast<unsigned char>(c)];
            if (value < 0 || padding > 0)
                return std::nullopt;
            n = (n << 6) | static_cast<std::uint32_t>(value);
        }
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (padding < 2)
            out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (padding < 1)
            out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

// --- dates ---

// ISO 8601 in UTC to the nanosecond, trailing zeros of the fraction left out. Core's formatter
// stops at milliseconds, which would not give back the same date.
std::string formatDate(PlistDate date) {
    namespace chrono = std::chrono;
    const auto nanos = chrono::time_point_cast<chrono::nanoseconds>(date);
    const auto day = chrono::floor<chrono::days>(nanos);
    const chrono::year_month_day civil(day);
    const chrono::hh_mm_ss clock(nanos - day);
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(civil.year()),
                    unsigned(civil.month()), unsigned(civil.day()), clock.hours().count(),
                    clock.minutes().count(), clock.seconds().count());
    if (const auto fraction = clock.subseconds().count(); fraction != 0) {
        std::string digits = fmt::format("{:09}", fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.';
        text += digits;
    }
    text += 'Z';
    return text;
}

std::optional<PlistDate> parseDate(std::string_view text) {
    // The clock counts nanoseconds in 64 bits, about the years 1678 to 2261 with room for any
    // offset; dates outside would overflow it.
    unsigned year = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + std::min<std::size_t>(4, text.size()), year);
    if (error != std::errc() || end != text.data() + 4 || year < 1678 || year > 2261) {
        return std::nullopt;
    }
    return parseIso8601(text);
}

// --- values ---

Json tagged(std::string_view tag, Json content) {
    Json object = Json::object();
    object[std::string(tag)] = std::move(content);
    return object;
}

Json encodeValue(const PlistValue& value);

Json encodeDictionary(const PlistDictionary& dictionary) {
    Json object = Json::object();
    for (const auto& [key, member] : dictionary)
        object[key] = encodeValue(member);
    return object;
}

Json encodeValue(const PlistValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int64_t> ||
                          std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, double>) {
                if (std::isnan(v))
                    return tagged(kNumberTag, "NaN");
                if (std::isinf(v))
                    return tagged(kNumberTag, v > 0 ? "Infinity" : "-Infinity");
                return v;
            } else if constexpr (std::is_same_v<T, PlistData>) {
                return tagged(kDataTag, encodeBase64(v));
            } else if constexpr (std::is_same_v<T, PlistDate>) {
                return tagged(kDateTag, formatDate(v));
            } else if constexpr (std::is_same_v<T, PlistArray>) {
                Json array = Json::array();
                for (const auto& element : v)
                    array.push_back(encodeValue(element));
                return array;
            } else {
                static_assert(std::is_same_v<T, PlistDictionary>);
                Json object = encodeDictionary(v);
                if (v.size() == 1 && v.begin()->first.starts_with('$')) {
                    return tagged(kDictionaryTag, std::move(object));
                }
                return object;
            }
        },
        value.storage);
}

std::optional<PlistValue> decodeValue(const Json& json, std::string& error);

std::optional<PlistDictionary> decodeMembers(const Json& object, std::string& error) {
    PlistDictionary dictionary;
    for (const auto& [key, member] : object.items()) {
        auto value = decodeValue(member, error);
        if (!value) {
            error = fmt::format("“{}”: {}", key, error);
            return std::nullopt;
        }
        dictionary.emplace(key, std::move(*value));
    }
    return dictionary;
}

std::optional<PlistValue> decodeTagged(std::string_view tag, const Json& content,
                                       std::string& error) {
    if (tag == kDictionaryTag) {
        if (!content.is_object()) {
            error = "a tagged dictionary that is not an object";
            return std::nullopt;
        }
        auto dictionary = decodeMembers(content, error);
        if (!dictionary)
            return std::nullopt;
        return PlistValue(std::move(*dictionary));
    }
    if (!content.is_string()) {
        error = fmt::format("a {} tag without a text", tag);
        return std::nullopt;
    }
    const auto& text = content.get_ref<const std::string&>();
    if (tag == kDataTag) {
        if (auto data = decodeBase64(text))
            return PlistValue(std::move(*data));
        error = "data that is not base64";
    } else if (tag == kDateTag) {
        if (auto date = parseDate(text))
            return PlistValue(*date);
        error = fmt::format("a date that cannot be read: “{}”", text);
    } else {
        if (text == "NaN")
            return PlistValue(std::numeric_limits<double>::quiet_NaN());
        if (text == "Infinity")
            return PlistValue(std::numeric_limits<double>::infinity());
        if (text == "-Infinity")
            return PlistValue(-std::numeric_limits<double>::infinity());
        error = fmt::format("a number that cannot be read: “{}”", text);
    }
    return std::nullopt;
}

bool isTag(std::string_view key) {
    return key == kDataTag || key == kDateTag || key == kNumberTag || key == kDictionaryTag;
}

std::optional<PlistValue> decodeValue(const Json& json, std::string& error) {
    switch (json.type()) {
        case Json::value_t::boolean:
            return PlistValue(json.get<bool>());
        case Json::value_t::number_integer:
            return PlistValue(json.get<std::int64_t>());
        case Json::value_t::number_unsigned: {
            const auto value = json.get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return PlistValue(static_cast<std::int64_t>(value));
            }
            // Too large for an integer: the nearest number is the closest reading.
            return PlistValue(static_cast<double>(value));
        }
        case Json::value_t::number_float:
            return PlistValue(json.get<double>());
        case Json::value_t::string:
            return PlistValue(json.get<std::string>());
        case Json::value_t::array: {
            PlistArray array;
            array.reserve(json.size());
            for (const auto& element : json) {
                auto value = decodeValue(element, error);
                if (!value)
                    return std::nullopt;
                array.push_back(std::move(*value));
            }
            return PlistValue(std::move(array));
        }
        case Json::value_t::object: {
            if (json.size() == 1 && isTag(json.begin().key())) {
                return decodeTagged(json.begin().key(), json.begin().value(), error);
            }
            auto dictionary = decodeMembers(json, error);
            if (!dictionary)
                return std::nullopt;
            return PlistValue(std::move(*dictionary));
        }
        case Json::value_t::null:
            error = "a null value";
            return std::nullopt;
        default:
            error = "a value of no property-list kind";
            return std::nullopt;
    }
}

}  // namespace

std::string encodeDefaultsJson(const PlistDictionary& domain) {
    return dumpJson(encodeDictionary(domain), /*pretty=*/true) + "\n";
}

std::size_t encodedDefaultsMemberSize(std::string_view key, const PlistValue& value) {
    // A domain of this one member is "{\n", the member, "\n}\n"; in a larger domain the member
    // takes its line and the ",\n" that parts it from the next one, the same two bytes more.
    Json object = Json::object();
    object[std::string(key)] = encodeValue(value);
    return dumpJson(object, /*pretty=*/true).size() + 1 - kEncodedEmptyDefaultsSize;
}

Result<PlistDictionary> decodeDefaultsJson(std::string_view text) {
    const auto parsed = parseJson(text);
    if (!parsed)
        return fail("undecodable", parsed.error().message);
    const Json& json = *parsed;
    if (!json.is_object())
        return fail("undecodable", "The file does not hold a JSON object.");
    std::string error;
    auto domain = decodeMembers(json, error);
    if (!domain)
        return fail("undecodable", fmt::format("The file holds {}.", error));
    return std::move(*domain);
}

}  // namespace korvane::platform
