#pragma once

// The active shortcut bindings and the conflict check that the shortcut settings run when the user
// records a new shortcut: does another owner already use an equal one? The list is built from the
// shortcut settings' current values (ShortcutBindingInputs, filled by the settings object) in the
// shortcut table's order; the check walks it in order and names the first clash by its owner's
// title. Pure functions, main thread like the settings.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "settings/shortcuts/shortcut.h"
#include "settings/shortcuts/shortcut_owner.h"
#include "settings/shortcuts/shortcut_storage.h"

namespace korvane {

// One active binding of the settings: which owner a shortcut belongs to. (The hot-key manager's
// live binding state is the separate ShortcutBinding of dictation/hotkeys.)
struct OwnedShortcut {
    ShortcutOwner owner;
    Shortcut shortcut;

    bool operator==(const OwnedShortcut&) const = default;
};

// The shortcut settings the binding list reads: each plain owner's shortcut while it binds (set,
// and its switch on, ShortcutSettings::boundShortcutOf); an owner missing from `bound` takes no
// part. And the panel actions' overrides.
struct ShortcutBindingInputs {
    std::map<ShortcutOwner::Kind, Shortcut> bound;
    PanelShortcuts panelShortcuts;
};

// The active bindings, in order: the plain owners in `bound`, in the shortcut table's order
// (shortcut_table.h: the six always-present owners, translate, the three selection actions, the
// ten optional owners), then the fifteen panel actions (override or default). Between 21 and 35
// entries.
std::vector<OwnedShortcut> allShortcutBindings(const ShortcutBindingInputs& inputs);

// Whether `bound` and `candidate` would fire together: same mode, and for a key combination the
// same non-negative key code with the same set of modifiers (order and repeats do not count, the
// key display is not compared); for a double tap or hold the same modifier on overlapping sides
// (either side is `either`, or both are the same).
bool shortcutsClash(const Shortcut& bound, const Shortcut& candidate);

// The title of the first binding's owner, skipping the owner being edited, whose shortcut clashes
// with `candidate`; none when nothing clashes.
std::optional<std::string> shortcutConflict(const std::vector<OwnedShortcut>& bindings,
                                            const Shortcut& candidate,
                                            const ShortcutOwner& excluding);

}  // namespace korvane
