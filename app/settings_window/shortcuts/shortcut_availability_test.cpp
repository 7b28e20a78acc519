#include "app/settings_window/shortcuts/shortcut_availability.h"

#include <gtest/gtest.h>

#include "core/localized.h"
#include "platform/input/key_codes.h"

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
        // Why the key tap could not take it.
        std::optional<platform::UnclaimableReason> refusal = std::nullopt;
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
        {"held by another application", keys(40, {option, command}), dictation, none,
         "Already used by another application", ShortcutBadgeTone::warning, true,
         platform::UnclaimableReason::heldByAnotherApplication},
        {"a key the keyboard lacks", keys(105, {command}), dictation, none,
         "This keyboard has no such key", ShortcutBadgeTone::warning, true,
         platform::UnclaimableReason::noSuchKey},
        {"a key recorded on another layout", keys(0x1002f, {command}), dictation, none,
         "Unavailable on this keyboard layout", ShortcutBadgeTone::warning, true,
         platform::UnclaimableReason::notOnThisLayout},
        {"a modifier the keyboard lacks", keys(40, {control}), dictation, none,
         "This keyboard has no key for one of the modifiers", ShortcutBadgeTone::warning, true,
         platform::UnclaimableReason::noSuchModifier},
        {"refused otherwise", keys(40, {control}), dictation, none,
         "The desktop refused this shortcut", ShortcutBadgeTone::warning, true,
         platform::UnclaimableReason::refused},
        {"another owner's comes first", keys(40, {option, command}), dictation, taken,
         "Already used by Open Settings", ShortcutBadgeTone::warning, true,
         platform::UnclaimableReason::heldByAnotherApplication},
    };
    for (const auto& c : cases) {
        const ShortcutAvailability badge =
            shortcutAvailability(c.shortcut, c.owner, c.conflict, c.refusal);
        EXPECT_EQ(badge.text, c.text) << c.name;
        EXPECT_EQ(badge.tone, c.tone) << c.name;
        EXPECT_EQ(shortcutWellWarns(c.shortcut, c.owner, c.conflict, c.refusal), c.warns) << c.name;
    }
}

// Marks every text with its context, so the badge shows which catalogue entries it was built from.
std::string taggedText(const char* context, const char* sourceText) {
    return std::string(context) + "/" + sourceText;
}

// The desktop's name for the function is looked up in the interface language as well as the
// sentence around it; the match itself goes by the English table.
TEST(ShortcutAvailability, TheDesktopsFunctionIsNamedInTheInterfaceLanguage) {
    const Localizer previous = installLocalizer(&taggedText);
    const ShortcutAvailability badge =
        shortcutAvailability(keys(12, {command}), ShortcutOwner(ShortcutOwner::Kind::recording),
                             std::nullopt, std::nullopt);
    installLocalizer(previous);
    EXPECT_EQ(badge.text,
              "ShortcutAvailability/Already used by the desktop · ShortcutConflicts/Quit App");
}

// A key combination is refused when the tap refused its key with exactly its modifiers; a double
// tap or hold claims no key.
TEST(ShortcutAvailability, TheRefusalOfAShortcutIsThatOfItsKeyCombination) {
    namespace flag = platform::modifier_flag;
    const std::vector<platform::UnclaimableKey> refused = {
        {{40, flag::command | flag::option},
         "held by another application",
         platform::UnclaimableReason::heldByAnotherApplication},
        {{105, flag::command},
         "this keyboard has no such key",
         platform::UnclaimableReason::noSuchKey},
    };
    Shortcut held = modifierTrigger(ShortcutMode::hold, ModifierSide::left);
    held.keyCode = 40;
    held.modifiers = {command, option};
    const struct {
        const char* name;
        Shortcut shortcut;
        std::optional<platform::UnclaimableReason> refusal;
    } cases[] = {
        {"Ctrl+Alt+K", keys(40, {option, command}),
         platform::UnclaimableReason::heldByAnotherApplication},
        {"Ctrl+F13", keys(105, {command}), platform::UnclaimableReason::noSuchKey},
        {"Ctrl+K with other modifiers", keys(40, {command}), std::nullopt},
        {"a hold keeping that combination", held, std::nullopt},
        {"no key", keys(-1, {command}), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortcutRefusal(c.shortcut, refused), c.refusal) << c.name;
}

}  // namespace
}  // namespace korvane
