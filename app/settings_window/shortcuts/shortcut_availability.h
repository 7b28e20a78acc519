#pragma once

// Whether a shortcut being edited can be used, as the editor's badge says it in one line, and
// whether its well shows the warning mark. The answer comes from the shortcut itself, its owner,
// the title of another owner already using an equal shortcut (`conflict`), the reserved
// combinations of the other desktop and why the key tap could not take it (`refusal`: another
// application holds it, the keyboard lacks its key); the assistant panel's own shortcuts, which
// act only while the panel is focused, are never compared with those. Nothing refuses a shortcut:
// these only warn. Pure functions, any thread.

#include <optional>
#include <string>
#include <vector>

#include "platform/input/key_event_tap.h"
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
// owner, not taken by the key tap, the tip to pick one side of a held modifier, or "Available".
ShortcutAvailability shortcutAvailability(
    const Shortcut& shortcut, const ShortcutOwner& owner,
    const std::optional<std::string>& conflict,
    std::optional<platform::UnclaimableReason> refusal = std::nullopt);

// The well's warning mark: a clash with another owner or a key the tap could not take; for a key
// combination also no key, a reserved combination (global owners only) or no modifier.
bool shortcutWellWarns(const Shortcut& shortcut, const ShortcutOwner& owner,
                       const std::optional<std::string>& conflict,
                       std::optional<platform::UnclaimableReason> refusal = std::nullopt);

// Why the key tap could not take the key combination of `shortcut`, among the keys it refused;
// none for one it took, and for a double tap or hold, which claims no key.
std::optional<platform::UnclaimableReason> shortcutRefusal(
    const Shortcut& shortcut, const std::vector<platform::UnclaimableKey>& refused);

}  // namespace korvane
