#pragma once

// SettingsReader: the lenient typed reads with which the settings load. Every read gives none for
// a missing key or a value of the wrong kind, never an error, so each setting can fall back to its
// default on its own. Reads only; safe from any thread that may read the store.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/files/defaults_store.h"
#include "settings/shortcuts/shortcut.h"
#include "settings/storage/json_data.h"

namespace korvane {

class SettingsReader {
public:
    explicit SettingsReader(const platform::DefaultsReader& defaults) : defaults_(defaults) {}

    bool has(std::string_view key) const;

    // A boolean, or a number that is exactly 0 or 1. A text such as "YES" is no flag.
    std::optional<bool> flag(std::string_view key) const;
    // A number or an integer that a double holds exactly.
    std::optional<double> number(std::string_view key) const;
    // An integer, or a number with an exact whole value that fits 64 bits.
    std::optional<std::int64_t> wholeNumber(std::string_view key) const;
    // A text, or the text form of a stored number ("42", "1.5").
    std::optional<std::string> text(std::string_view key) const;
    // An array that holds only texts.
    std::optional<std::vector<std::string>> textList(std::string_view key) const;
    // An array that holds only numbers (integers read as numbers).
    std::optional<std::vector<double>> numberList(std::string_view key) const;
    std::optional<platform::PlistData> data(std::string_view key) const;

    // A text that `parse` accepts as a case of E (exact raw value).
    template <class E>
    std::optional<E> enumeration(std::string_view key,
                                 std::optional<E> (*parse)(std::string_view)) const {
        const auto raw = text(key);
        return raw ? parse(*raw) : std::nullopt;
    }

    // Data holding the JSON form of T; undecodable data gives none (and a warning in the log, since
    // the next assignment of the setting replaces what is stored).
    template <class T>
    std::optional<T> json(std::string_view key) const {
        const auto bytes = data(key);
        if (!bytes)
            return std::nullopt;
        auto decoded = decodeJsonData<T>(*bytes);
        if (!decoded) {
            reportUndecodable(key, decoded.error());
            return std::nullopt;
        }
        return std::move(decoded).value();
    }

    // One stored shortcut: none for absent or non-data values, undecodable or empty data.
    std::optional<Shortcut> shortcut(std::string_view key) const;

private:
    static void reportUndecodable(std::string_view key, const Error& error);

    const platform::DefaultsReader& defaults_;
};

}  // namespace korvane
