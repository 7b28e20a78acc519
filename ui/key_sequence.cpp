#include "ui/key_sequence.h"

#include <variant>

namespace korvane::ui {
namespace {

Qt::Key qtKey(SpecialKey key) {
    switch (key) {
        case SpecialKey::returnKey:
            return Qt::Key_Return;
        case SpecialKey::space:
            return Qt::Key_Space;
        case SpecialKey::tab:
            return Qt::Key_Tab;
        case SpecialKey::deleteBackward:
            return Qt::Key_Backspace;
        case SpecialKey::deleteForward:
            return Qt::Key_Delete;
        case SpecialKey::escape:
            return Qt::Key_Escape;
        case SpecialKey::leftArrow:
            return Qt::Key_Left;
        case SpecialKey::rightArrow:
            return Qt::Key_Right;
        case SpecialKey::upArrow:
            return Qt::Key_Up;
        case SpecialKey::downArrow:
            return Qt::Key_Down;
        case SpecialKey::home:
            return Qt::Key_Home;
        case SpecialKey::end:
            return Qt::Key_End;
        case SpecialKey::pageUp:
            return Qt::Key_PageUp;
        case SpecialKey::pageDown:
            return Qt::Key_PageDown;
    }
    return Qt::Key_unknown;
}

// Qt's keys for printable ASCII characters are their (upper-case) code points.
Qt::Key qtKey(char character) {
    const auto code = static_cast<unsigned char>(character);
    if (code >= 'a' && code <= 'z')
        return static_cast<Qt::Key>(code - 'a' + 'A');
    if (code > 0x20 && code < 0x7F)
        return static_cast<Qt::Key>(code);
    if (code == ' ')
        return Qt::Key_Space;
    return Qt::Key_unknown;
}

Qt::KeyboardModifier qtModifier(HotKeyModifier modifier) {
    switch (modifier) {
        case HotKeyModifier::command:
            return Qt::ControlModifier;
        case HotKeyModifier::control:
            return Qt::MetaModifier;
        case HotKeyModifier::option:
            return Qt::AltModifier;
        case HotKeyModifier::shift:
            return Qt::ShiftModifier;
    }
    return Qt::NoModifier;
}

}  // namespace

QKeySequence keySequence(const KeyboardShortcut& shortcut) {
    const Qt::Key key = std::visit([](auto value) { return qtKey(value); }, shortcut.key);
    if (key == Qt::Key_unknown)
        return {};
    Qt::KeyboardModifiers modifiers;
    for (const auto modifier : shortcut.modifiers)
        modifiers |= qtModifier(modifier);
    return QKeySequence(QKeyCombination(modifiers, key));
}

std::optional<QKeySequence> keySequence(const Shortcut& shortcut) {
    const auto keyboard = shortcut.keyboardShortcut();
    if (!keyboard)
        return std::nullopt;
    QKeySequence sequence = keySequence(*keyboard);
    if (sequence.isEmpty())
        return std::nullopt;
    return sequence;
}

QString keySequenceText(const Shortcut& shortcut) {
    const auto sequence = keySequence(shortcut);
    return sequence ? sequence->toString(QKeySequence::PortableText) : QString();
}

}  // namespace korvane::ui
