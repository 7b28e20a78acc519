#pragma once

// The table of the program's global shortcuts: one entry per plain ShortcutOwner, with the key of
// the user defaults its shortcut is stored under, how it is stored (shortcut_storage.h), its
// built-in shortcut, its title and the switch without which it does not bind. Everything that
// lists shortcuts reads it: the shortcut settings load and store each shortcut by its entry
// (shortcut_settings.h), the conflict check walks the entries in the table's order
// (shortcut_bindings.h), ShortcutOwner::title() reads the entry's title, and the program's
// shortcut router names a routed binding by its entry. A new shortcut is its owner
// (shortcut_owner.h), its entry here and its route.
//
// Built once, on first use, and never changed; safe from any thread. An owner without an entry
// (assistantPanel, whose shortcuts are the panel actions') is a programming error.

#include <optional>
#include <string_view>
#include <vector>

#include "settings/shortcuts/shortcut.h"
#include "settings/shortcuts/shortcut_owner.h"
#include "settings/shortcuts/shortcut_storage.h"
#include "settings/storage/setting.h"

namespace korvane {

struct ShortcutSettings;

struct ShortcutEntry {
    ShortcutOwner::Kind owner;
    // The owner's case name; names its binding in the log ("cameraMirror").
    std::string_view name;
    // The key it is stored under ("cameraMirrorShortcut"; the dictation shortcut's is
    // "shortcutV2").
    std::string_view key;
    ShortcutStorageClass storage;
    // The shortcut it has until the user sets one: present for a required shortcut and an optional
    // one with a default, none for an optional one without.
    std::optional<Shortcut> builtIn;
    // The English title, localized under the "ShortcutOwner" context ("Show Camera Mirror").
    const char* title;
    // The switch that must be on for the shortcut to bind (a selected-text action's); null: it
    // binds whenever it is set.
    Setting<bool> ShortcutSettings::*enabledBy = nullptr;
    // For an optional shortcut with a default: where clearing it keeps the shortcut it had (the
    // translate shortcut's memory); null: nothing is kept.
    OptionalShortcutSetting ShortcutSettings::*keepsClearedIn = nullptr;
};

// Every entry, in the order the conflict check walks them.
const std::vector<ShortcutEntry>& shortcutTable();
// The entry of a plain owner; ends the process for an owner without one.
const ShortcutEntry& shortcutEntry(ShortcutOwner::Kind owner);

}  // namespace korvane
