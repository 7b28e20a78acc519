#pragma once

// JSON helpers for stores and settings, on nlohmann-json. Reading is lenient and typed: a missing
// key or a value of the wrong kind gives nullopt, so a store can fall back to its default for one
// field without a try/catch. Parsing and writing never throw: bad input is an error value, and
// text that is not valid UTF-8 is written with U+FFFD in place of the bad bytes. Pure functions,
// safe from any thread.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/time/clock.h"
#include "core/time/iso8601.h"
#include "core/result.h"
#include "core/uuid.h"

namespace korvane {

// Deepest nesting parseJson accepts. nlohmann-json copies, compares and writes values recursively,
// so a deeper document (a damaged or hostile file) would overflow the stack later on.
inline constexpr int kMaxJsonDepth = 512;

// Parses a complete JSON document: one value, then only whitespace. Anything after the value (a
// NUL byte included), and text that is not valid UTF-8, is an error with the code "invalid-json"
// that says where the text went wrong.
Result<nlohmann::json> parseJson(std::string_view text);

// Which members a reader takes, by where they stand: the keys leading to the member from the top
// of the document, outermost first, the member's own key last (arrays on the way add none). For
// {"phase": {"running": {"endsAt": 1}}} it is asked about ["phase"], ["phase", "running"] and
// ["phase", "running", "endsAt"].
using JsonMemberFilter = std::function<bool(std::span<const std::string> path)>;

// parseJson, but a member the filter refuses is read past as the text is parsed: its value is never
// built and counts against no depth limit, so that a reader is not failed by a value it would
// never look at (one nested 100,000 deep under a key it does not know). The rest of the text must
// be valid JSON as for parseJson, the skipped values included.
Result<nlohmann::json> parseJson(std::string_view text, const JsonMemberFilter& takes);

// Writes `value` compactly, or indented by two spaces when `pretty`. Object keys come out sorted.
std::string dumpJson(const nlohmann::json& value, bool pretty = false);

namespace internal {
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
}  // namespace internal

// Reads `value` as T when it is of the matching kind, else nullopt:
//   bool            a JSON boolean
//   integers        a JSON number with no fractional part that fits T (3 and 3.0 read as 3)
//   float, double   any JSON number
//   std::string     a JSON string
//   Uuid            a string in canonical form, either case
//   WallTime        a string in ISO-8601 form (see core/time/iso8601.h)
//   nlohmann::json  any value
//   std::vector<U>  an array whose every element reads as U
template <class T>
std::optional<T> jsonAs(const nlohmann::json& value) {
    if constexpr (std::is_same_v<T, nlohmann::json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean())
            return std::nullopt;
        return value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (!std::in_range<T>(number))
                return std::nullopt;
            return static_cast<T>(number);
        }
        if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            if (!std::in_range<T>(number))
                return std::nullopt;
            return static_cast<T>(number);
        }
        if (value.is_number_float()) {
            const double number = value.get<double>();
            // The limits of T as doubles: -2^digits (or 0) up to 2^digits, exclusive above.
            const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
            const double lower = std::is_signed_v<T> ? -upper : 0.0;
            if (!std::isfinite(number) || std::trunc(number) != number || number < lower ||
                number >= upper) {
                return std::nullopt;
            }
            return static_cast<T>(number);
        }
        return std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number())
            return std::nullopt;
        return value.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string())
            return std::nullopt;
        return value.get_ref<const std::string&>();
    } else if constexpr (std::is_same_v<T, Uuid>) {
        if (!value.is_string())
            return std::nullopt;
        return Uuid::parse(value.get_ref<const std::string&>());
    } else if constexpr (std::is_same_v<T, WallTime>) {
        if (!value.is_string())
            return std::nullopt;
        return parseIso8601(value.get_ref<const std::string&>());
    } else if constexpr (internal::IsVector<T>::value) {
        if (!value.is_array())
            return std::nullopt;
        T items;
        items.reserve(value.size());
        for (const auto& element : value) {
            auto item = jsonAs<typename T::value_type>(element);
            if (!item)
                return std::nullopt;
            items.push_back(std::move(*item));
        }
        return items;
    } else {
        static_assert(sizeof(T) == 0, "jsonAs: unsupported type");
    }
}

// Reads `object[key]` as T (see jsonAs). nullopt when `object` is not an object, the key is
// missing, or the value is of another kind (null included).
template <class T>
std::optional<T> jsonGet(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object())
        return std::nullopt;
    const auto found = object.find(key);
    if (found == object.end())
        return std::nullopt;
    return jsonAs<T>(*found);
}

}  // namespace korvane
