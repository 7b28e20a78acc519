#pragma once

// Shortcut operations on AppSettings: the assistant panel's per-action shortcuts, the Escape
// action derived from two flags, and the active bindings with the conflict check the shortcut
// settings run. Main thread only, like AppSettings.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "settings/app_settings.h"
#include "settings/dictation/dictation_escape_action.h"
#include "settings/shortcuts/shortcut_bindings.h"

namespace korvane {

// The effective shortcut of a panel action: the user's override, else the action's default.
Shortcut panelShortcut(const AppSettings& settings, AssistantPanelAction action);
// Stores the user's shortcut for a panel action; the action's default removes its override. The
// whole map is stored either way.
void setPanelShortcut(AppSettings& settings, const Shortcut& shortcut, AssistantPanelAction action);

// A two-way binding of one panel action's shortcut for a settings control. It holds the settings
// weakly through `alive`: once that is gone, reading gives the action's default and writing does
// nothing.
struct PanelShortcutBinding {
    std::function<Shortcut()> get;
    std::function<void(const Shortcut&)> set;
};
PanelShortcutBinding shortcutBinding(AppSettings& settings, std::weak_ptr<void> alive,
                                     AssistantPanelAction action);

// What Escape does while dictating, from escToStop and processAudioAfterEsc.
DictationEscapeAction escapeAction(const AppSettings& settings);
// Stores escToStop, and processAudioAfterEsc unless the action is `nothing`.
void setEscapeAction(AppSettings& settings, DictationEscapeAction action);

// The active bindings, in the order the conflict check walks them.
std::vector<OwnedShortcut> allShortcutBindings(const AppSettings& settings);
// The title of the first other owner whose shortcut clashes with `candidate`, or none.
std::optional<std::string> shortcutConflict(const AppSettings& settings, const Shortcut& candidate,
                                            const ShortcutOwner& excluding);

}  // namespace korvane
