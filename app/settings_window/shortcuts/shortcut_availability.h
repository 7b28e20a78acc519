#pragma once

// Whether a shortcut being edited can be used, as the editor's badge says it in one line, and
// whether its well shows the warning mark. The answer comes from the shortcut itself, its owner,
// the title of another owner already using an equal shortcut (`conflict`) and the reserved
// combinations of the other desktop; the assistant panel's own shortcuts, which act only while
// the panel is focused, are never compared with those. Nothing refuses a shortcut: these only
// warn. Pure functions, any thread.

#include <optional>
#include <string>

#include "settings/shortcuts/shortcut.h"
#include "settings/shortcuts/shortcut_owner.h"

namespace korvane {

enum class ShortcutBadgeTone { secondary, warning, success };

struct ShortcutAvailability {
    std::string text;
    std::string symbol;
    ShortcutBadgeTone tone = ShortcutBadgeTone::secondary;

    bool operator==(const ShortcutAvailability&) const = default;
};

// The badge, in the interface language: no key yet, reserved, no modifier, taken by another
// owner, the tip to pick one side of a held modifier, or "Available".
ShortcutAvailability shortcutAvailability(const Shortcut& shortcut, const ShortcutOwner& owner,
                                          const std::optional<std::string>& conflict);

// The well's warning mark: a clash with another owner; for a key combination also no key, a
// reserved combination (global owners only) or no modifier.
bool shortcutWellWarns(const Shortcut& shortcut, const ShortcutOwner& owner,
                       const std::optional<std::string>& conflict);

}  // namespace korvane
