#include "settings/shortcuts/shortcut_conflicts.h"

#include <gtest/gtest.h>

#include "settings/shortcuts/shortcut.h"

namespace korvane {
namespace {

using enum HotKeyModifier;

Shortcut reservedCombo(std::int64_t keyCode, std::vector<HotKeyModifier> modifiers,
                       ShortcutMode mode = ShortcutMode::keyCombo) {
    Shortcut shortcut;
    shortcut.mode = mode;
    shortcut.keyCode = keyCode;
    shortcut.modifiers = std::move(modifiers);
    return shortcut;
}

TEST(ReservedShortcuts, OnlyTheSameKeyWithExactlyTheSameModifiersCollides) {
    const struct {
        const char* name;
        Shortcut shortcut;
        std::optional<std::string_view> reserved;
    } cases[] = {
        {"Ctrl+Space", reservedCombo(49, {command}), "Application Launcher"},
        {"Super+Ctrl+Space", reservedCombo(49, {control, command}), "Emoji Picker"},
        {"an extra modifier", reservedCombo(49, {option, command}), std::nullopt},
        {"Shift+Ctrl+4", reservedCombo(21, {shift, command}), "Screenshot Selection"},
        {"order and repeats do not count", reservedCombo(21, {command, shift, command}),
         "Screenshot Selection"},
        {"Ctrl+H", reservedCombo(4, {command}), "Hide App"},
        {"Shift+Ctrl+H", reservedCombo(4, {shift, command}), std::nullopt},
        {"a hold with a leftover key", reservedCombo(49, {command}, ShortcutMode::hold),
         std::nullopt},
        {"a double tap with a leftover key", reservedCombo(12, {command}, ShortcutMode::doubleTap),
         std::nullopt},
        {"no key yet", reservedCombo(-1, {command}), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reservedShortcutName(c.shortcut), c.reserved) << c.name;
    EXPECT_EQ(reservedShortcuts().size(), 10u);
}

}  // namespace
}  // namespace korvane
