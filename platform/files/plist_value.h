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
#include <type_traits>
#include <utility>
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

    // The constructors, copies and destructor are defined in plist_value.cpp: inline, the
    // recursive variant's conversions, copies and destruction were compiled again in every file
    // that makes, copies or drops a value.
    PlistValue();
    PlistValue(bool flag);
    // Any integer that fits in 64 signed bits; unsigned 64-bit values are refused at compile time
    // because they may not fit.
    template <std::integral I>
    requires(!std::same_as<I, bool> && (std::is_signed_v<I> || sizeof(I) < 8)) PlistValue(I integer)
        : PlistValue(std::in_place_index<1>, static_cast<std::int64_t>(integer)) {}
    template <std::floating_point F>
    PlistValue(F number) : PlistValue(std::in_place_index<2>, static_cast<double>(number)) {}
    PlistValue(std::string text);
    PlistValue(std::string_view text);
    PlistValue(const char* text);
    PlistValue(PlistData data);
    PlistValue(PlistDate date);
    PlistValue(PlistArray array);
    PlistValue(PlistDictionary dictionary);

    PlistValue(const PlistValue& other);
    PlistValue(PlistValue&& other) noexcept;
    PlistValue& operator=(const PlistValue& other);
    PlistValue& operator=(PlistValue&& other) noexcept;
    ~PlistValue();

    PlistKind kind() const { return static_cast<PlistKind>(storage.index()); }

    // The value when it is of kind T, else null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&storage);
    }

    bool operator==(const PlistValue& other) const;

    Storage storage;

private:
    PlistValue(std::in_place_index_t<1>, std::int64_t integer);
    PlistValue(std::in_place_index_t<2>, double number);
};

}  // namespace korvane::platform
