#pragma once

// SettingsTint: the colours of the settings window's tiles (the sidebar's pane tiles and the page
// rows' symbols), named as the desktop's standard palette names them. Plain values, any thread.

#include <string_view>

namespace korvane {

enum class SettingsTint {
    gray,
    darkGray,
    blue,
    orange,
    cyan,
    red,
    teal,
    mint,
    indigo,
    purple,
    pink,
    green,
};

// The tint as "#rrggbb".
constexpr std::string_view settingsTintHex(SettingsTint tint) {
    switch (tint) {
        case SettingsTint::gray:
            return "#8e8e93";
        case SettingsTint::darkGray:
            // White level 0.3.
            return "#4d4d4d";
        case SettingsTint::blue:
            return "#007aff";
        case SettingsTint::orange:
            return "#ff9500";
        case SettingsTint::cyan:
            return "#32ade6";
        case SettingsTint::red:
            return "#ff3b30";
        case SettingsTint::teal:
            return "#30b0c7";
        case SettingsTint::mint:
            return "#00c7be";
        case SettingsTint::indigo:
            return "#5856d6";
        case SettingsTint::purple:
            return "#af52de";
        case SettingsTint::pink:
            return "#ff2d55";
        case SettingsTint::green:
            return "#34c759";
    }
    return "#8e8e93";
}

}  // namespace korvane
