#pragma once

// SettingsLoad: what the groups of AppSettings read while the settings load (AppSettings.cpp fills
// it): the lenient reader over the store, the values worked out before the settings themselves
// (the system screenshot defaults, the system language, the resolved polish model) and helpers
// that read one key by the rule of its kind and make the setting for it, so that each key is
// written once. Reading never writes. Main thread, during loading only.

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json.h"
#include "platform/files/defaults_store.h"
#include "settings/capture/system_screenshot_defaults.h"
#include "settings/storage/json_codec.h"
#include "settings/storage/kept_aside_setting.h"
#include "settings/storage/setting.h"
#include "settings/storage/settings_reader.h"

namespace korvane {

struct SettingsLoad {
    platform::DefaultsDomain& defaults;
    SettingsReader read;
    SystemScreenshotDefaults screenshot;
    // The default of the assistant's languages when nothing is stored.
    std::string systemLanguageCode;
    // The stored polish model id resolved against the catalogue (the default model when the
    // stored one is absent or unknown).
    std::string polishModelID;

    // A setting whose value was worked out by the caller.
    template <class S>
    S with(std::string_view key, typename S::Value value) const {
        return S(defaults, key, std::move(value));
    }

    Setting<bool> flag(std::string_view key, bool fallback) const {
        return {defaults, key, read.flag(key).value_or(fallback)};
    }
    Setting<double> number(std::string_view key, double fallback) const {
        return {defaults, key, read.number(key).value_or(fallback)};
    }
    // The stored value or the default, then limited to [low, high].
    Setting<double> clampedNumber(std::string_view key, double fallback, double low,
                                  double high) const {
        return {defaults, key, std::min(std::max(read.number(key).value_or(fallback), low), high)};
    }
    Setting<std::int64_t> wholeNumber(std::string_view key, std::int64_t fallback) const {
        return {defaults, key, read.wholeNumber(key).value_or(fallback)};
    }
    Setting<std::string> text(std::string_view key, std::string fallback) const {
        return {defaults, key, read.text(key).value_or(std::move(fallback))};
    }
    Setting<std::optional<std::string>> optionalText(std::string_view key) const {
        return {defaults, key, read.text(key)};
    }
    template <class E>
    Setting<E> enumeration(std::string_view key, E fallback,
                           std::optional<E> (*parse)(std::string_view)) const {
        return {defaults, key, read.enumeration(key, parse).value_or(fallback)};
    }
    Setting<std::vector<std::string>> textList(std::string_view key,
                                               std::vector<std::string> fallback = {}) const {
        return {defaults, key, read.textList(key).value_or(std::move(fallback))};
    }
    // Structured values: undecodable data gives the default (a list with one bad element
    // included).
    template <class T>
    JsonSetting<T> json(std::string_view key, T fallback = {}) const {
        return {defaults, key, read.json<T>(key).value_or(std::move(fallback))};
    }
    // A list read element by element: the elements that decode load, and a stored value that was
    // not read whole (an element that does not decode, malformed JSON, a value of another kind)
    // is kept aside before the setting's first write.
    template <class T>
    KeptAsideSetting<std::vector<T>> listKeepingUnreadable(std::string_view key) const {
        return keepingUnreadable<std::vector<T>>(key, decodeJsonListSkippingUnreadable<T>);
    }
    // A map read member by member, the same way: the members that decode load (of them, those
    // `keep` keeps, when given), so that one damaged member costs only itself.
    template <class T>
    KeptAsideSetting<std::map<std::string, T>> mapKeepingUnreadable(
        std::string_view key,
        std::map<std::string, T> (*keep)(std::map<std::string, T>) = nullptr) const {
        return keepingUnreadable<std::map<std::string, T>>(key, [keep](const nlohmann::json& json) {
            auto map = decodeJsonMapSkippingUnreadable<T>(json);
            if (map && keep)
                map->values = keep(std::move(map->values));
            return map;
        });
    }
    // The value `decode` reads from the stored JSON (a Result of PartlyRead<V>), kept aside
    // unless it read whole.
    template <class V, class Decode>
    KeptAsideSetting<V> keepingUnreadable(std::string_view key, Decode decode) const {
        auto stored = defaults.get(key);
        if (!stored)
            return {defaults, key, {}, std::nullopt};
        const auto* bytes = stored->as<platform::PlistData>();
        if (!bytes) {
            reportPartlyRead(key, "it is not JSON data");
            return {defaults, key, {}, std::move(stored)};
        }
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        auto json = parseJson(text);
        if (!json) {
            reportPartlyRead(key, json.error().message);
            return {defaults, key, {}, std::move(stored)};
        }
        auto read = decode(*json);
        if (!read) {
            reportPartlyRead(key, read.error().message);
            return {defaults, key, {}, std::move(stored)};
        }
        if (read->unreadable == 0)
            return {defaults, key, std::move(read->values), std::nullopt};
        reportPartlyRead(key, std::to_string(read->unreadable) + " of " +
                                  std::to_string(json->size()) + " entries do not decode");
        return {defaults, key, std::move(read->values), std::move(stored)};
    }
    // A structured value read as a whole: data that does not decode (or a value of another kind)
    // gives `fallback` and is kept aside before the setting's first write.
    template <class T>
    KeptAsideSetting<T> jsonKeepingUnreadable(std::string_view key, T fallback = {}) const {
        auto stored = defaults.get(key);
        if (!stored)
            return {defaults, key, std::move(fallback), std::nullopt};
        const auto* bytes = stored->as<platform::PlistData>();
        if (!bytes) {
            reportPartlyRead(key, "it is not JSON data");
            return {defaults, key, std::move(fallback), std::move(stored)};
        }
        auto decoded = decodeJsonData<T>(*bytes);
        if (!decoded) {
            reportPartlyRead(key, decoded.error().message);
            return {defaults, key, std::move(fallback), std::move(stored)};
        }
        return {defaults, key, std::move(decoded).value(), std::nullopt};
    }
    template <class T>
    JsonSetting<std::optional<T>> optionalJson(std::string_view key) const {
        return {defaults, key, read.json<T>(key)};
    }
    RequiredShortcutSetting shortcut(std::string_view key, const Shortcut& fallback) const {
        return {defaults, key, read.shortcut(key).value_or(fallback)};
    }
    OptionalShortcutSetting optionalShortcut(std::string_view key) const {
        return {defaults, key, read.shortcut(key)};
    }
    // Logs that the value under `key` was read in part and will be kept aside.
    static void reportPartlyRead(std::string_view key, std::string_view reason);

    // A key never written gives the default; a present key is the user's choice, and a value
    // that does not decode (empty data above all) means the user cleared the shortcut.
    std::optional<Shortcut> shortcutUnlessCleared(std::string_view key,
                                                  const Shortcut& fallback) const {
        if (!read.has(key))
            return fallback;
        return read.shortcut(key);
    }
};

}  // namespace korvane
