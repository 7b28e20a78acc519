#pragma once

// The active shortcut bindings and the conflict check that the shortcut settings run when the user
// records a new shortcut: does another owner already use an equal one? The list is built from the
// shortcut settings' current values (ShortcutBindingInputs, filled by the settings object); the
// check walks it in order and names the first clash by its owner's title. Pure functions, main
// thread like the settings.

#include <optional>
#include <string>
#include <vector>

#include "settings/shortcut.h"
#include "settings/shortcut_owner.h"
#include "settings/shortcut_storage.h"

namespace korvane {

// One active binding of the settings: which owner a shortcut belongs to. (The hot-key manager's
// live binding state is the separate ShortcutBinding of dictation/hotkeys.)
struct OwnedShortcut {
    ShortcutOwner owner;
    Shortcut shortcut;

    bool operator==(const OwnedShortcut&) const = default;
};

// The shortcut settings the binding list reads.
struct ShortcutBindingInputs {
    Shortcut recording;
    Shortcut assistant;
    Shortcut openSettings;
    Shortcut askBar;
    Shortcut quickPanel;
    Shortcut island;
    std::optional<Shortcut> translate;
    bool correctSelectionEnabled = true;
    Shortcut correctSelection;
    bool editSelectionEnabled = true;
    Shortcut editSelection;
    bool translateSelectionEnabled = true;
    Shortcut translateSelection;
    std::optional<Shortcut> assistantAnswer;
    std::optional<Shortcut> assistantListen;
    std::optional<Shortcut> meetingRecord;
    std::optional<Shortcut> screenshot;
    std::optional<Shortcut> screenshotText;
    std::optional<Shortcut> screenRecording;
    std::optional<Shortcut> colorPicker;
    std::optional<Shortcut> cameraMirror;
    std::optional<Shortcut> microphoneMute;
    std::optional<Shortcut> reminder;
    PanelShortcuts panelShortcuts;
};

// The active bindings, in order: the six always-present owners, translate when set, the three
// selection actions when switched on, the ten optional owners when set, then the fifteen panel
// actions (override or default). Between 21 and 35 entries.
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
