#pragma once

// HotKeyModifier: the four modifier keys of a shortcut. Stored as the case name; key caps show
// them in a Linux desktop's order, not this declaration's (Shortcut::keycaps()).
// Each modifier has a symbol, a bit in the modifier-flag word of key events and the virtual key
// codes of its left and right keys. Pure values, safe from any thread.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "settings/shortcuts/modifier_side.h"
#include "settings/storage/raw_value.h"

namespace korvane {

enum class HotKeyModifier { control, option, shift, command };

inline constexpr RawValueTable<HotKeyModifier, 4> kHotKeyModifierRawValues{{
    {HotKeyModifier::control, "control"},
    {HotKeyModifier::option, "option"},
    {HotKeyModifier::shift, "shift"},
    {HotKeyModifier::command, "command"},
}};

inline constexpr auto allHotKeyModifiers = allCasesIn(kHotKeyModifierRawValues);

constexpr std::string_view rawValue(HotKeyModifier modifier) {
    return rawValueIn(kHotKeyModifierRawValues, modifier);
}

constexpr std::optional<HotKeyModifier> hotKeyModifierFromRawValue(std::string_view text) {
    return caseForRawValue(kHotKeyModifierRawValues, text);
}

// The key-cap label, in the names of a Linux keyboard ("Super", "Alt", "Shift", "Ctrl") as the
// interface language writes them ("Strg" in German).
std::string symbol(HotKeyModifier modifier);

// The modifier's bit in the device-independent modifier-flag word.
std::uint64_t modifierFlag(HotKeyModifier modifier);

// The modifiers whose flag bit is set in `flags`; every other bit (caps lock, function, keypad,
// device-dependent bits) is ignored.
std::set<HotKeyModifier> hotKeyModifiers(std::uint64_t flags);

// For one of the eight modifier key codes, the modifier and the side of its key; any other key
// code gives none.
std::optional<std::pair<HotKeyModifier, ModifierSide>> modifierKey(std::int64_t keyCode);

}  // namespace korvane
