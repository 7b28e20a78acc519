#include "settings/shortcuts/shortcut_conflicts.h"

#include <vector>

#include "settings/shortcuts/shortcut.h"

namespace korvane {

std::span<const ReservedShortcut> reservedShortcuts() {
    using enum HotKeyModifier;
    // The desktop's own tools are named as a Linux desktop names them: its application launcher
    // and emoji picker.
    static const std::vector<ReservedShortcut> reserved = {
        {{command}, 49, "Application Launcher"},
        {{control, command}, 49, "Emoji Picker"},
        {{command}, 48, "App Switcher"},
        {{shift, command}, 20, "Screenshot"},
        {{shift, command}, 21, "Screenshot Selection"},
        {{shift, command}, 23, "Screenshot Tools"},
        {{command}, 12, "Quit App"},
        {{command}, 13, "Close Window"},
        {{command}, 4, "Hide App"},
        {{command}, 46, "Minimize"},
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
