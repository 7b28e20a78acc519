#include "settings/default_shortcuts.h"

#include <utility>
#include <vector>

namespace korvane {
namespace {

Shortcut modifierOnly(ShortcutMode mode, HotKeyModifier modifier) {
    return Shortcut{mode, -1, {}, "", modifier, ModifierSide::right};
}

Shortcut keyCombo(std::int64_t keyCode, std::vector<HotKeyModifier> modifiers,
                  std::string keyDisplay) {
    return Shortcut{ShortcutMode::keyCombo,  keyCode,
                    std::move(modifiers),    std::move(keyDisplay),
                    HotKeyModifier::command, ModifierSide::either};
}

using enum HotKeyModifier;

}  // namespace

const Shortcut& DefaultShortcuts::recording() {
    static const Shortcut shortcut = modifierOnly(ShortcutMode::hold, command);
    return shortcut;
}

const Shortcut& DefaultShortcuts::translate() {
    static const Shortcut shortcut = modifierOnly(ShortcutMode::doubleTap, command);
    return shortcut;
}

const Shortcut& DefaultShortcuts::correctSelection() {
    static const Shortcut shortcut = modifierOnly(ShortcutMode::doubleTap, option);
    return shortcut;
}

const Shortcut& DefaultShortcuts::editSelection() {
    static const Shortcut shortcut = modifierOnly(ShortcutMode::hold, shift);
    return shortcut;
}

const Shortcut& DefaultShortcuts::translateSelection() {
    static const Shortcut shortcut = modifierOnly(ShortcutMode::hold, option);
    return shortcut;
}

const Shortcut& DefaultShortcuts::askBar() {
    static const Shortcut shortcut = modifierOnly(ShortcutMode::doubleTap, shift);
    return shortcut;
}

const Shortcut& DefaultShortcuts::assistant() {
    static const Shortcut shortcut = keyCombo(4, {command, option}, "H");
    return shortcut;
}

const Shortcut& DefaultShortcuts::quickPanel() {
    static const Shortcut shortcut = keyCombo(8, {command, option}, "C");
    return shortcut;
}

const Shortcut& DefaultShortcuts::island() {
    static const Shortcut shortcut = keyCombo(34, {command, option}, "I");
    return shortcut;
}

const Shortcut& DefaultShortcuts::openSettings() {
    static const Shortcut shortcut = keyCombo(2, {option, command}, "D");
    return shortcut;
}

const Shortcut& DefaultShortcuts::reminder() {
    static const Shortcut shortcut = keyCombo(15, {control, option, command}, "R");
    return shortcut;
}

}  // namespace korvane
