#pragma once

// The in-window form of a stored shortcut as Qt takes it: a QKeySequence that a window's
// Shortcut items and key handlers match. Modifiers map as the whole program maps them: Command is
// Ctrl (Qt::ControlModifier), Control is Super (Qt::MetaModifier), Option is Alt, Shift is Shift.
// Special keys map to their Qt keys (Return for Return and the keypad's Enter, Backspace for
// Delete, Delete for Forward Delete, ...); a character key to the Qt key of its character. Pure
// functions; any thread.

#include <QKeySequence>
#include <QString>
#include <optional>

#include "settings/shortcuts/shortcut.h"

namespace korvane::ui {

QKeySequence keySequence(const KeyboardShortcut& shortcut);

// None when the shortcut has no in-window form (a double tap, a hold, a key with no Qt key).
std::optional<QKeySequence> keySequence(const Shortcut& shortcut);

// The portable text of the shortcut's key sequence ("Ctrl+Shift+K") for QML's Shortcut items;
// empty when it has none.
QString keySequenceText(const Shortcut& shortcut);

}  // namespace korvane::ui
