#include "app/settings_window/shortcuts/shortcut_availability.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using enum HotKeyModifier;

Shortcut keys(std::int64_t code, std::vector<HotKeyModifier> modifiers) {
    Shortcut shortcut;
    shortcut.keyCode = code;
    shortcut.modifiers = std::move(modifiers);
    return shortcut;
}

Shortcut modifierTrigger(ShortcutMode mode, ModifierSide side) {
    Shortcut shortcut = keys(-1, {});
    shortcut.mode = mode;
    shortcut.doubleTapModifier = command;
    shortcut.doubleTapSide = side;
    return shortcut;
}

TEST(ShortcutAvailability, TheFirstRuleThatAppliesSpeaks) {
    const ShortcutOwner dictation(ShortcutOwner::Kind::recording);
    const ShortcutOwner panel = ShortcutOwner::assistantPanel(AssistantPanelAction::answer);
    const std::optional<std::string> none;
    const std::optional<std::string> taken = std::string("Open Settings");
    const struct {
        const char* name;
        Shortcut shortcut;
        ShortcutOwner owner;
        std::optional<std::string> conflict;
        const char* text;
        ShortcutBadgeTone tone;
        bool warns;
    } cases[] = {
        {"no key yet, even with reserved modifiers", keys(-1, {command}), dictation, none,
         "Click the field and press your shortcut", ShortcutBadgeTone::secondary, true},
        {"reserved for a global shortcut", keys(49, {command}), dictation, none,
         "Already used by the desktop · Application Launcher", ShortcutBadgeTone::warning, true},
        {"reserved combinations do not count in the panel", keys(49, {command}), panel, none,
         "Available", ShortcutBadgeTone::success, false},
        {"no modifier", keys(96, {}), dictation, none,
         "Add a modifier (Ctrl/Alt/Super) to avoid clashing with typing",
         ShortcutBadgeTone::warning, true},
        {"no modifier in the panel too", keys(96, {}), panel, none,
         "Add a modifier (Ctrl/Alt/Super) to avoid clashing with typing",
         ShortcutBadgeTone::warning, true},
        {"another owner's", keys(40, {option, command}), dictation, taken,
         "Already used by Open Settings", ShortcutBadgeTone::warning, true},
        {"a hold on either side", modifierTrigger(ShortcutMode::hold, ModifierSide::either),
         dictation, none,
         "Tip: pick one side (e.g. Right Ctrl) so holding the key in everyday shortcuts never "
         "starts a recording",
         ShortcutBadgeTone::secondary, false},
        {"a hold on one side", modifierTrigger(ShortcutMode::hold, ModifierSide::left), dictation,
         none, "Available", ShortcutBadgeTone::success, false},
        {"a double tap on either side",
         modifierTrigger(ShortcutMode::doubleTap, ModifierSide::either), dictation, none,
         "Available", ShortcutBadgeTone::success, false},
        {"a double tap taken by another owner",
         modifierTrigger(ShortcutMode::doubleTap, ModifierSide::right), dictation, taken,
         "Already used by Open Settings", ShortcutBadgeTone::warning, true},
        {"Ctrl+Q for a global shortcut", keys(12, {command}), dictation, none,
         "Already used by the desktop · Quit App", ShortcutBadgeTone::warning, true},
        {"Ctrl+Q in the panel", keys(12, {command}), panel, none, "Available",
         ShortcutBadgeTone::success, false},
    };
    for (const auto& c : cases) {
        const ShortcutAvailability badge = shortcutAvailability(c.shortcut, c.owner, c.conflict);
        EXPECT_EQ(badge.text, c.text) << c.name;
        EXPECT_EQ(badge.tone, c.tone) << c.name;
        EXPECT_EQ(shortcutWellWarns(c.shortcut, c.owner, c.conflict), c.warns) << c.name;
    }
}

}  // namespace
}  // namespace korvane
