#pragma once

// The key combinations another desktop reserves for itself or for every program (its search,
// character picker, program switcher, screenshots; quit, close, hide, minimise), kept as that
// desktop names them (shown in the interface language) and matched through the same key mapping as
// every shortcut, so Command is Ctrl here. The shortcut settings warn about a collision; nothing
// refuses or rewrites a shortcut because of it. Pure lookups, any thread.

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string_view>

#include "settings/shortcuts/hot_key_modifier.h"

namespace korvane {

struct Shortcut;

struct ReservedShortcut {
    std::set<HotKeyModifier> modifiers;
    std::int64_t keyCode = -1;
    // The function's name in English, the catalogue's source text in the context
    // "ShortcutConflicts": shown through localized() with that context.
    std::string_view name;
};

// The ten reserved combinations, in the order they are tried.
std::span<const ReservedShortcut> reservedShortcuts();

// The name of the first reserved combination a key combination collides with: the same key
// code and exactly the same set of modifiers. None for a double tap or hold, or without a key.
std::optional<std::string_view> reservedShortcutName(const Shortcut& shortcut);

}  // namespace korvane
