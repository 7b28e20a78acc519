#pragma once

// The XSETTINGS wire format: the settings a desktop's settings manager publishes to every X
// client (as the property _XSETTINGS_SETTINGS of the owner of the selection _XSETTINGS_S<screen>),
// among them the widget theme "Net/ThemeName". Pure parsing; any thread.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace korvane::platform {

struct XSettingsColor {
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;
    std::uint16_t alpha = 0;

    bool operator==(const XSettingsColor&) const = default;
};

using XSettingValue = std::variant<std::int32_t, std::string, XSettingsColor>;

// The settings of one _XSETTINGS_SETTINGS value, by name. None when the bytes are cut short or
// name a setting type the format does not have; a manager's value is never trusted further than
// its own length.
std::optional<std::map<std::string, XSettingValue>> parseXSettings(
    std::span<const std::uint8_t> bytes);

}  // namespace korvane::platform
