#pragma once

// PlistValue: one property-list value as the user-defaults store keeps it: a flag, a 64-bit
// integer, a number, a UTF-8 text, raw bytes, a date, an array or a dictionary of such values.
// Integer and number are distinct kinds: 2 and 2.0 are different values. A plain value type,
// copied freely; not tied to any thread.

#include <chrono>
#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvane::platform {

struct PlistValue;

using PlistData = std::vector<std::uint8_t>;
using PlistDate = std::chrono::system_clock::time_point;
using PlistArray = std::vector<PlistValue>;
using PlistDictionary = std::map<std::string, PlistValue, std::less<>>;

enum class PlistKind { Flag, Integer, Number, Text, Data, Date, Array, Dictionary };

std::string_view plistKindName(PlistKind kind);

struct PlistValue {
    // Alternatives in the order of PlistKind.
    using Storage = std::variant<bool, std::int64_t, double, std::string, PlistData, PlistDate,
                                 PlistArray, PlistDictionary>;

    PlistValue() : storage(false) {}
    PlistValue(bool flag) : storage(flag) {}
    // Any integer that fits in 64 signed bits; unsigned 64-bit values are refused at compile time
    // because they may not fit.
    template <std::integral I>
    requires(!std::same_as<I, bool> && (std::is_signed_v<I> || sizeof(I) < 8)) PlistValue(I integer)
        : storage(static_cast<std::int64_t>(integer)) {}
    template <std::floating_point F>
    PlistValue(F number) : storage(static_cast<double>(number)) {}
    PlistValue(std::string text) : storage(std::move(text)) {}
    PlistValue(std::string_view text) : storage(std::string(text)) {}
    PlistValue(const char* text) : storage(std::string(text)) {}
    PlistValue(PlistData data) : storage(std::move(data)) {}
    PlistValue(PlistDate date) : storage(date) {}
    PlistValue(PlistArray array) : storage(std::move(array)) {}
    PlistValue(PlistDictionary dictionary) : storage(std::move(dictionary)) {}

    PlistKind kind() const { return static_cast<PlistKind>(storage.index()); }

    // The value when it is of kind T, else null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&storage);
    }

    bool operator==(const PlistValue& other) const;

    Storage storage;
};

}  // namespace korvane::platform
