#pragma once

// How shortcut-valued settings reach the user-defaults store and come back. Four storage classes:
// required shortcuts always hold a value; optional shortcuts with a default (translate, reminder)
// store an empty data value when cleared, so that "cleared" differs from "never set" (key absent:
// the default applies); optional shortcuts without a default remove their key when cleared; the
// assistant panel's per-action overrides are one JSON object keyed by action raw value. Pure
// functions, safe from any thread; the settings object calls them on the main thread.

#include <map>
#include <optional>
#include <string>

#include "platform/files/plist_value.h"
#include "settings/shortcuts/assistant_panel_action.h"
#include "settings/shortcuts/shortcut.h"

namespace korvane {

enum class ShortcutStorageClass { required, optionalWithDefault, optionalWithoutDefault };

// Action raw value to the user's own shortcut for that panel action.
using PanelShortcuts = std::map<std::string, Shortcut>;

// The value to store under a shortcut's key, or none to remove the key.
std::optional<platform::PlistValue> storedShortcut(const std::optional<Shortcut>& shortcut,
                                                   ShortcutStorageClass storage);

// One stored shortcut read back: none for absent data, data that is not a shortcut's JSON form,
// and an empty data value alike.
std::optional<Shortcut> decodeShortcut(const std::optional<platform::PlistData>& data);

// The memory of the last translate shortcut: when the translate shortcut goes from a value to
// none, the value to keep as the last translate shortcut; otherwise none (leave it as it is).
std::optional<Shortcut> lastTranslateShortcutAfter(const std::optional<Shortcut>& previous,
                                                   const std::optional<Shortcut>& next);

// The panel map without entries whose key is no action's raw value.
PanelShortcuts knownPanelShortcuts(PanelShortcuts shortcuts);

// The effective shortcut of a panel action: its override, else its default.
Shortcut panelShortcut(const PanelShortcuts& shortcuts, AssistantPanelAction action);

// The map after the user set `shortcut` for `action`: a shortcut equal to the default removes the
// override, any other is stored, so only overrides are ever kept.
PanelShortcuts withPanelShortcut(PanelShortcuts shortcuts, const Shortcut& shortcut,
                                 AssistantPanelAction action);

}  // namespace korvane
