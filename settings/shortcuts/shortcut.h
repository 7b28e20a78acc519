#pragma once

// Shortcut: one global shortcut as it is stored, compared and shown. Three ways of triggering: a
// key combination (`keyCode` pressed with `modifiers`), a double tap of one modifier key, or
// holding one (`doubleTapModifier` on `doubleTapSide`). All six fields are always present; the
// fields a mode does not use keep their values and are ignored.
//
// JSON form: one object with exactly the keys "mode", "keyCode", "modifiers", "keyDisplay",
// "doubleTapModifier" and "doubleTapSide", enumerations as their raw-value strings. Reading needs
// all six; a missing key, a value of the wrong kind, an unknown text, a modifier named twice or a
// key display that is no key's name (longer than kKeyDisplayLimit, or holding a control character)
// fails the whole record, and extra keys are ignored. A plain value, safe to copy between threads.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/result.h"
#include "settings/shortcuts/hot_key_modifier.h"
#include "settings/shortcuts/modifier_side.h"
#include "settings/storage/json_data.h"
#include "settings/storage/raw_value.h"

namespace korvane {

enum class ShortcutMode { keyCombo, doubleTap, hold };

inline constexpr RawValueTable<ShortcutMode, 3> kShortcutModeRawValues{{
    {ShortcutMode::keyCombo, "keyCombo"},
    {ShortcutMode::doubleTap, "doubleTap"},
    {ShortcutMode::hold, "hold"},
}};

inline constexpr auto allShortcutModes = allCasesIn(kShortcutModeRawValues);

constexpr std::string_view rawValue(ShortcutMode mode) {
    return rawValueIn(kShortcutModeRawValues, mode);
}

constexpr std::optional<ShortcutMode> shortcutModeFromRawValue(std::string_view text) {
    return caseForRawValue(kShortcutModeRawValues, text);
}

// What a mode picker shows: "Key Combo", "Double-Tap", "Hold".
std::string title(ShortcutMode mode);

// The keys an in-window shortcut can name that are not characters.
enum class SpecialKey {
    returnKey,
    space,
    tab,
    deleteBackward,
    deleteForward,
    escape,
    leftArrow,
    rightArrow,
    upArrow,
    downArrow,
    home,
    end,
    pageUp,
    pageDown,
};

// A key combination that a window's controls answer to while focused: a special key or one ASCII
// character (lower case), and a set of modifiers. Qt-side code turns it into a key sequence with
// Command as Ctrl, Control as Super, Option as Alt.
struct KeyboardShortcut {
    std::variant<SpecialKey, char> key;
    std::set<HotKeyModifier> modifiers;

    bool operator==(const KeyboardShortcut&) const = default;
};

struct Shortcut {
    ShortcutMode mode = ShortcutMode::keyCombo;
    // The virtual key code of a key combination; negative when there is no key.
    std::int64_t keyCode = -1;
    // Kept in the order captured; equality compares the list as it is.
    std::vector<HotKeyModifier> modifiers;
    std::string keyDisplay;
    HotKeyModifier doubleTapModifier = HotKeyModifier::command;
    ModifierSide doubleTapSide = ModifierSide::either;

    bool operator==(const Shortcut&) const = default;

    // The key-cap labels, left to right: for a double tap the modifier key cap and "×2"; for a
    // hold the modifier key cap and "Hold"; for a key combination one label per modifier in the
    // order a Linux desktop writes them (Shift, Ctrl, Alt, Super), then the key: its name in the
    // special-key table, else `keyDisplay` when it is not empty.
    std::vector<std::string> keycaps() const;

    // The in-window form of a key combination: its key is the special key of its code (Return,
    // also for the keypad's Enter, Space, Tab, the two Deletes, Escape, the arrows, Home, End,
    // Page Up and Down), else `keyDisplay` lower-cased when that is one ASCII character; with the
    // set of its modifiers (order and repeats do not matter). None for a double tap or hold, a
    // negative key code, or a key found neither way.
    std::optional<KeyboardShortcut> keyboardShortcut() const;

    // The short label of the in-window shortcut for help texts and tooltips: the key caps joined
    // with "+" ("Shift+Ctrl+K", "Ctrl+Alt+I"); empty when there is no in-window shortcut.
    std::string keyComboLabel() const;

    // The shortcut as running text (menus, captions, help texts, sentences), one form wherever
    // it is written: a key combination's key caps joined with "+" as a Linux desktop writes
    // accelerators ("Ctrl+Alt+I"); a double tap or hold its key and its gesture apart ("Right
    // Ctrl ×2", "Right Ctrl Hold"). Key caps themselves are drawn from keycaps().
    std::string text() const;

    // The trigger modifier of a double tap or hold: its label, after "Left" or "Right" for a side.
    std::string modifierKeycap() const;

    // The display text of a key, always one isKeyDisplay accepts, so that a recorded shortcut
    // reads back: its name in the special-key table; else `characters` upper-cased when present,
    // not a single space and a key display so; else the name the desktop gives the key
    // (`desktopName`: "Print", "Scroll Lock" for a key with no place on the ANSI keyboard) when it
    // is a key display; else "Key " and the code.
    static std::string keyName(std::int64_t keyCode, std::optional<std::string_view> characters,
                               std::string_view desktopName = {});

    // Whether `text` can be a stored key display: not empty, at most kKeyDisplayLimit bytes and
    // free of control and format characters (ESC, CR, NUL, a bidirectional override). The reader
    // refuses a record whose key display is not empty and not one.
    static bool isKeyDisplay(std::string_view text);

    // The longest key display a stored shortcut may hold, in bytes: at least every name keyName
    // gives ("Key -9223372036854775808", the longest of its own, is 24 bytes, as many as a key's
    // two characters take upper-cased at their widest; a desktop's longer name is not used), far
    // below what would stretch a key cap.
    static constexpr std::size_t kKeyDisplayLimit = 32;

    // Double tap of Command on either side with no key: the placeholder a live binding starts
    // with.
    static const Shortcut& doubleTapCommand();
};

nlohmann::json toJson(const Shortcut& shortcut);
Result<Shortcut> shortcutFromJson(const nlohmann::json& json);

template <>
struct JsonCodec<Shortcut> {
    static nlohmann::json encode(const Shortcut& shortcut);
    static Result<Shortcut> decode(const nlohmann::json& json);
};

}  // namespace korvane
