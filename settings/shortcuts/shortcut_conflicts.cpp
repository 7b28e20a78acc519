#include "settings/shortcuts/shortcut_conflicts.h"

#include <vector>

#include "core/localized.h"
#include "settings/shortcuts/shortcut.h"

namespace korvane {

std::span<const ReservedShortcut> reservedShortcuts() {
    using enum HotKeyModifier;
    // The desktop's own tools are named as a Linux desktop names them: its application launcher
    // and emoji picker. The names stay in English here; the settings show them localized.
    static const std::vector<ReservedShortcut> reserved = {
        {{command}, 49, localizable("ShortcutConflicts", "Application Launcher")},
        {{control, command}, 49, localizable("ShortcutConflicts", "Emoji Picker")},
        {{command}, 48, localizable("ShortcutConflicts", "App Switcher")},
        {{shift, command}, 20, localizable("ShortcutConflicts", "Screenshot")},
        {{shift, command}, 21, localizable("ShortcutConflicts", "Screenshot Selection")},
        {{shift, command}, 23, localizable("ShortcutConflicts", "Screenshot Tools")},
        {{command}, 12, localizable("ShortcutConflicts", "Quit App")},
        {{command}, 13, localizable("ShortcutConflicts", "Close Window")},
        {{command}, 4, localizable("ShortcutConflicts", "Hide App")},
        {{command}, 46, localizable("ShortcutConflicts", "Minimize")},
    };
    return reserved;
}

std::optional<std::string_view> reservedShortcutName(const Shortcut& shortcut) {
    if (shortcut.mode != ShortcutMode::keyCombo || shortcut.keyCode < 0)
        return std::nullopt;
    const std::set<HotKeyModifier> modifiers(shortcut.modifiers.begin(), shortcut.modifiers.end());
    for (const ReservedShortcut& entry : reservedShortcuts())
        if (entry.keyCode == shortcut.keyCode && entry.modifiers == modifiers)
            return entry.name;
    return std::nullopt;
}

}  // namespace korvane
