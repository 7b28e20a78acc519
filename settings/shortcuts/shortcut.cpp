#include "settings/shortcuts/shortcut.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "core/json/json.h"
#include "core/localized.h"
#include "core/text/text_characters.h"
#include "core/text/unicode_text.h"
#include "settings/storage/json_codec.h"

namespace korvane {
namespace {

// The names of the keys that are not characters, as GTK labels them (with the short forms Esc,
// Enter and Backspace): every such key the keyboard adapter gives a code. The keypad's keys name
// the keypad ("KP 1", "KP Enter"), so that they read apart from the main rows'. A key cap shows
// the name in the interface language (a German keyboard's "Entf", "Pos1"); the name a shortcut
// stores stays the English one.
constexpr auto kSpecialKeyNames = std::to_array<std::pair<std::int64_t, const char*>>({
    {49, localizable("KeyName", "Space")},
    {36, localizable("KeyName", "Enter")},
    {48, localizable("KeyName", "Tab")},
    {51, localizable("KeyName", "Backspace")},
    {117, localizable("KeyName", "Delete")},
    {53, localizable("KeyName", "Esc")},
    {76, localizable("KeyName", "KP Enter")},
    {123, localizable("KeyName", "\u2190")},
    {124, localizable("KeyName", "\u2192")},
    {126, localizable("KeyName", "\u2191")},
    {125, localizable("KeyName", "\u2193")},
    {115, localizable("KeyName", "Home")},
    {119, localizable("KeyName", "End")},
    {116, localizable("KeyName", "Page Up")},
    {121, localizable("KeyName", "Page Down")},
    {114, localizable("KeyName", "Insert")},
    {71, localizable("KeyName", "Clear")},
    {57, localizable("KeyName", "Caps Lock")},
    {122, localizable("KeyName", "F1")},
    {120, localizable("KeyName", "F2")},
    {99, localizable("KeyName", "F3")},
    {118, localizable("KeyName", "F4")},
    {96, localizable("KeyName", "F5")},
    {97, localizable("KeyName", "F6")},
    {98, localizable("KeyName", "F7")},
    {100, localizable("KeyName", "F8")},
    {101, localizable("KeyName", "F9")},
    {109, localizable("KeyName", "F10")},
    {103, localizable("KeyName", "F11")},
    {111, localizable("KeyName", "F12")},
    {105, localizable("KeyName", "F13")},
    {107, localizable("KeyName", "F14")},
    {113, localizable("KeyName", "F15")},
    {106, localizable("KeyName", "F16")},
    {64, localizable("KeyName", "F17")},
    {79, localizable("KeyName", "F18")},
    {80, localizable("KeyName", "F19")},
    {90, localizable("KeyName", "F20")},
    {82, localizable("KeyName", "KP 0")},
    {83, localizable("KeyName", "KP 1")},
    {84, localizable("KeyName", "KP 2")},
    {85, localizable("KeyName", "KP 3")},
    {86, localizable("KeyName", "KP 4")},
    {87, localizable("KeyName", "KP 5")},
    {88, localizable("KeyName", "KP 6")},
    {89, localizable("KeyName", "KP 7")},
    {91, localizable("KeyName", "KP 8")},
    {92, localizable("KeyName", "KP 9")},
    {65, localizable("KeyName", "KP .")},
    {67, localizable("KeyName", "KP *")},
    {69, localizable("KeyName", "KP +")},
    {75, localizable("KeyName", "KP /")},
    {78, localizable("KeyName", "KP -")},
    {81, localizable("KeyName", "KP =")},
    {72, localizable("KeyName", "AudioRaiseVolume")},
    {73, localizable("KeyName", "AudioLowerVolume")},
    {74, localizable("KeyName", "AudioMute")},
});

// The key codes of keys that are not characters, for in-window shortcuts.
constexpr std::array<std::pair<std::int64_t, SpecialKey>, 15> kSpecialKeys{{
    {36, SpecialKey::returnKey},
    {76, SpecialKey::returnKey},  // the keypad's Enter
    {49, SpecialKey::space},
    {48, SpecialKey::tab},
    {51, SpecialKey::deleteBackward},
    {117, SpecialKey::deleteForward},
    {53, SpecialKey::escape},
    {123, SpecialKey::leftArrow},
    {124, SpecialKey::rightArrow},
    {126, SpecialKey::upArrow},
    {125, SpecialKey::downArrow},
    {115, SpecialKey::home},
    {119, SpecialKey::end},
    {116, SpecialKey::pageUp},
    {121, SpecialKey::pageDown},
}};

// Where a modifier stands among the key caps: Shift, Ctrl (Command), Alt (Option), Super
// (Control).
int linuxKeycapRank(HotKeyModifier modifier) {
    switch (modifier) {
        case HotKeyModifier::shift:
            return 0;
        case HotKeyModifier::command:
            return 1;
        case HotKeyModifier::option:
            return 2;
        case HotKeyModifier::control:
            return 3;
    }
    return 4;
}

// Reads one raw-value enumeration member of a shortcut object.
template <class E, std::size_t N>
std::optional<E> readCase(const nlohmann::json& object, std::string_view key,
                          const RawValueTable<E, N>& table) {
    const auto text = jsonGet<std::string>(object, key);
    if (!text)
        return std::nullopt;
    return caseForRawValue(table, *text);
}

}  // namespace

std::string title(ShortcutMode mode) {
    switch (mode) {
        case ShortcutMode::keyCombo:
            return localized("ShortcutMode", "Key Combo");
        case ShortcutMode::doubleTap:
            return localized("ShortcutMode", "Double-Tap");
        case ShortcutMode::hold:
            return localized("ShortcutMode", "Hold");
    }
    return localized("ShortcutMode", "Key Combo");
}

std::vector<std::string> Shortcut::keycaps() const {
    switch (mode) {
        case ShortcutMode::doubleTap:
            return {modifierKeycap(), "\u00D72"};
        case ShortcutMode::hold:
            return {modifierKeycap(), localized("Shortcut", "Hold")};
        case ShortcutMode::keyCombo:
            break;
    }
    // Modifiers read as a Linux desktop writes them: Shift, Ctrl, Alt, Super ("Ctrl+Alt+I",
    // "Shift+Ctrl+K"), whatever order they were pressed in.
    auto sorted = modifiers;
    std::stable_sort(sorted.begin(), sorted.end(), [](HotKeyModifier a, HotKeyModifier b) {
        return linuxKeycapRank(a) < linuxKeycapRank(b);
    });
    std::vector<std::string> labels;
    for (auto modifier : sorted)
        labels.emplace_back(symbol(modifier));
    // A key of the table is named by it, so that a combination stored under an older name
    // ("Return") reads as the key is named now.
    const auto named = std::find_if(kSpecialKeyNames.begin(), kSpecialKeyNames.end(),
                                    [this](const auto& entry) { return entry.first == keyCode; });
    if (named != kSpecialKeyNames.end())
        labels.push_back(localized("KeyName", named->second));
    else if (!keyDisplay.empty())
        labels.push_back(keyDisplay);
    return labels;
}

std::optional<KeyboardShortcut> Shortcut::keyboardShortcut() const {
    if (mode != ShortcutMode::keyCombo || keyCode < 0)
        return std::nullopt;
    KeyboardShortcut shortcut{SpecialKey::returnKey,
                              std::set<HotKeyModifier>(modifiers.begin(), modifiers.end())};
    const auto special = std::find_if(kSpecialKeys.begin(), kSpecialKeys.end(),
                                      [this](const auto& entry) { return entry.first == keyCode; });
    if (special != kSpecialKeys.end()) {
        shortcut.key = special->second;
        return shortcut;
    }
    const std::string lower = lowerCased(keyDisplay);
    if (lower.size() != 1 || static_cast<unsigned char>(lower.front()) >= 0x80)
        return std::nullopt;
    shortcut.key = lower.front();
    return shortcut;
}

std::string Shortcut::keyComboLabel() const {
    if (!keyboardShortcut())
        return {};
    return text();
}

std::string Shortcut::text() const {
    const char separator = mode == ShortcutMode::keyCombo ? '+' : ' ';
    std::string written;
    for (const auto& keycap : keycaps()) {
        if (!written.empty())
            written += separator;
        written += keycap;
    }
    return written;
}

std::string Shortcut::modifierKeycap() const {
    const std::string key = symbol(doubleTapModifier);
    if (doubleTapSide == ModifierSide::left)
        return fmt::format(fmt::runtime(localized("Shortcut", "Left {}")), key);
    if (doubleTapSide == ModifierSide::right)
        return fmt::format(fmt::runtime(localized("Shortcut", "Right {}")), key);
    return key;
}

std::string Shortcut::keyName(std::int64_t keyCode, std::optional<std::string_view> characters,
                              std::string_view desktopName) {
    for (const auto& [code, name] : kSpecialKeyNames) {
        if (code == keyCode)
            return std::string(name);
    }
    // What is stored is read again: a text the reader refuses (too long, a control or format
    // character) gives way to the next name. Upper-casing changes a text's length by a few bytes
    // at most, so one far past the limit is not upper-cased at all.
    if (characters && *characters != " " && characters->size() <= 4 * kKeyDisplayLimit) {
        if (std::string upper = upperCased(*characters); isKeyDisplay(upper))
            return upper;
    }
    if (isKeyDisplay(desktopName))
        return std::string(desktopName);
    if (std::string numbered = fmt::format(fmt::runtime(localized("Shortcut", "Key {}")), keyCode);
        isKeyDisplay(numbered))
        return numbered;
    return fmt::format("Key {}", keyCode);
}

bool Shortcut::isKeyDisplay(std::string_view text) {
    return !text.empty() && text.size() <= kKeyDisplayLimit &&
           !containsCharacterOf(text, CharacterClass::Controls);
}

const Shortcut& Shortcut::doubleTapCommand() {
    static const Shortcut shortcut{ShortcutMode::doubleTap, -1, {}, "", HotKeyModifier::command,
                                   ModifierSide::either};
    return shortcut;
}

nlohmann::json toJson(const Shortcut& shortcut) {
    auto modifiers = nlohmann::json::array();
    for (auto modifier : shortcut.modifiers)
        modifiers.push_back(rawValue(modifier));
    return {
        {"mode", rawValue(shortcut.mode)},
        {"keyCode", shortcut.keyCode},
        {"modifiers", std::move(modifiers)},
        {"keyDisplay", shortcut.keyDisplay},
        {"doubleTapModifier", rawValue(shortcut.doubleTapModifier)},
        {"doubleTapSide", rawValue(shortcut.doubleTapSide)},
    };
}

Result<Shortcut> shortcutFromJson(const nlohmann::json& json) {
    if (!json.is_object())
        return jsonDecodeError("a shortcut must be a JSON object");
    const auto mode = readCase(json, "mode", kShortcutModeRawValues);
    const auto keyCode = jsonGet<std::int64_t>(json, "keyCode");
    const auto modifierTexts = jsonGet<std::vector<std::string>>(json, "modifiers");
    const auto keyDisplay = jsonGet<std::string>(json, "keyDisplay");
    const auto doubleTapModifier = readCase(json, "doubleTapModifier", kHotKeyModifierRawValues);
    const auto doubleTapSide = readCase(json, "doubleTapSide", kModifierSideRawValues);
    if (!mode || !keyCode || !modifierTexts || !keyDisplay || !doubleTapModifier ||
        !doubleTapSide) {
        return jsonDecodeError("a shortcut needs all six fields with values of their kind");
    }
    // Each modifier at most once: a list that repeats one is no shortcut the program records, and
    // one of 100,000 entries would make a key cap of half a megabyte.
    std::vector<HotKeyModifier> modifiers;
    for (const auto& text : *modifierTexts) {
        const auto modifier = hotKeyModifierFromRawValue(text);
        if (!modifier)
            return jsonDecodeError("unknown shortcut modifier");
        if (std::find(modifiers.begin(), modifiers.end(), *modifier) != modifiers.end())
            return jsonDecodeError("a shortcut names a modifier twice");
        modifiers.push_back(*modifier);
    }
    // The key caps show the key display as it stands: one that no key is named, a megabyte of
    // text or one holding ESC, CR or BEL, would draw as it was written.
    if (!keyDisplay->empty() && !Shortcut::isKeyDisplay(*keyDisplay))
        return jsonDecodeError("a shortcut's key display is no key's name");
    return Shortcut{*mode,       *keyCode,           std::move(modifiers),
                    *keyDisplay, *doubleTapModifier, *doubleTapSide};
}

nlohmann::json JsonCodec<Shortcut>::encode(const Shortcut& shortcut) {
    return toJson(shortcut);
}

Result<Shortcut> JsonCodec<Shortcut>::decode(const nlohmann::json& json) {
    return shortcutFromJson(json);
}

}  // namespace korvane
