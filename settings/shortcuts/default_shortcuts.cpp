#include "settings/shortcuts/default_shortcuts.h"

#include "settings/shortcuts/shortcut_table.h"

namespace korvane {
namespace {

const Shortcut& builtInShortcut(ShortcutOwner::Kind owner) {
    return *shortcutEntry(owner).builtIn;
}

}  // namespace

const Shortcut& DefaultShortcuts::recording() {
    return builtInShortcut(ShortcutOwner::Kind::recording);
}
const Shortcut& DefaultShortcuts::translate() {
    return builtInShortcut(ShortcutOwner::Kind::translate);
}
const Shortcut& DefaultShortcuts::correctSelection() {
    return builtInShortcut(ShortcutOwner::Kind::correctSelection);
}
const Shortcut& DefaultShortcuts::editSelection() {
    return builtInShortcut(ShortcutOwner::Kind::editSelection);
}
const Shortcut& DefaultShortcuts::translateSelection() {
    return builtInShortcut(ShortcutOwner::Kind::translateSelection);
}
const Shortcut& DefaultShortcuts::askBar() {
    return builtInShortcut(ShortcutOwner::Kind::askBar);
}
const Shortcut& DefaultShortcuts::assistant() {
    return builtInShortcut(ShortcutOwner::Kind::assistant);
}
const Shortcut& DefaultShortcuts::quickPanel() {
    return builtInShortcut(ShortcutOwner::Kind::quickPanel);
}
const Shortcut& DefaultShortcuts::island() {
    return builtInShortcut(ShortcutOwner::Kind::island);
}
const Shortcut& DefaultShortcuts::openSettings() {
    return builtInShortcut(ShortcutOwner::Kind::openSettings);
}
const Shortcut& DefaultShortcuts::reminder() {
    return builtInShortcut(ShortcutOwner::Kind::reminder);
}

}  // namespace korvane
