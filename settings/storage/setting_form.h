#pragma once

// SettingForm<T>: the form in which a setting's value is written to the user defaults, as the
// value to store under its key or none to remove the key. Flags, numbers, whole numbers and texts
// are stored as themselves, enumerations as their raw-value text, lists of texts as arrays of
// texts, points and sizes as an array of two numbers, and structured values as data holding their
// compact JSON text (JsonForm). An absent optional removes the key. Pure, safe from any thread.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/files/plist_value.h"
#include "settings/shortcuts/shortcut.h"
#include "settings/shortcuts/shortcut_storage.h"
#include "settings/storage/json_data.h"
#include "settings/storage/setting_geometry.h"

namespace korvane {

using StoredForm = std::optional<platform::PlistValue>;

template <class T>
struct SettingForm;

template <class T>
requires std::same_as<T, bool> || std::same_as<T, double> || std::same_as<T, std::int64_t> ||
    std::same_as<T, std::string>
struct SettingForm<T> {
    static StoredForm encode(const T& value) { return platform::PlistValue(value); }
};

// The forms of the non-template types below are defined in setting_form.cpp, compiled once
// rather than in every file that includes the settings.
template <>
struct SettingForm<std::optional<std::string>> {
    static StoredForm encode(const std::optional<std::string>& value);
};

template <class E>
requires std::is_enum_v<E> && requires(E e) {
    { rawValue(e) } -> std::convertible_to<std::string_view>;
}
struct SettingForm<E> {
    static StoredForm encode(E value) { return platform::PlistValue(rawValue(value)); }
};

template <>
struct SettingForm<std::vector<std::string>> {
    static StoredForm encode(const std::vector<std::string>& texts);
};

template <>
struct SettingForm<std::optional<SettingPoint>> {
    static StoredForm encode(const std::optional<SettingPoint>& point);
};

template <>
struct SettingForm<std::optional<SettingSize>> {
    static StoredForm encode(const std::optional<SettingSize>& size);
};

// Data holding the value's JSON text (see json_data.h); an absent optional removes the key.
template <class T>
struct JsonForm {
    static StoredForm encode(const T& value) { return platform::PlistValue(encodeJsonData(value)); }
};

template <class T>
struct JsonForm<std::optional<T>> {
    static StoredForm encode(const std::optional<T>& value) {
        if (!value)
            return std::nullopt;
        return platform::PlistValue(encodeJsonData(*value));
    }
};

// Shortcuts by storage class (shortcut_storage.h): a required one is always stored; a cleared
// optional one with a default stores empty data, so that "cleared" differs from "never set"; a
// cleared one without a default removes its key.
struct RequiredShortcutForm {
    static StoredForm encode(const Shortcut& shortcut);
};

template <ShortcutStorageClass Storage>
struct OptionalShortcutForm {
    static StoredForm encode(const std::optional<Shortcut>& shortcut) {
        return storedShortcut(shortcut, Storage);
    }
};

}  // namespace korvane
