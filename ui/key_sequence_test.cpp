#include "ui/key_sequence.h"

#include <gtest/gtest.h>

#include "settings/shortcuts/assistant_panel_action.h"

namespace korvane::ui {
namespace {

constexpr auto command = HotKeyModifier::command;
constexpr auto control = HotKeyModifier::control;
constexpr auto option = HotKeyModifier::option;
constexpr auto shift = HotKeyModifier::shift;

Shortcut combo(std::int64_t keyCode, std::string display, std::vector<HotKeyModifier> modifiers) {
    return Shortcut{ShortcutMode::keyCombo,  keyCode, std::move(modifiers), std::move(display),
                    HotKeyModifier::command, ModifierSide::either};
}

TEST(KeySequence, PanelDefaultsBecomeCtrlShortcuts) {
    struct Case {
        AssistantPanelAction action;
        QKeyCombination combination;
    };
    const Case cases[] = {
        {AssistantPanelAction::answer, Qt::ControlModifier | Qt::Key_Return},
        {AssistantPanelAction::listen, Qt::ControlModifier | Qt::Key_L},
        {AssistantPanelAction::captureScreen, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_K},
        {AssistantPanelAction::toggleSidebar, Qt::ControlModifier | Qt::AltModifier | Qt::Key_S},
        {AssistantPanelAction::previousAnswer, Qt::ControlModifier | Qt::Key_BracketLeft},
        {AssistantPanelAction::biggerText, Qt::ControlModifier | Qt::Key_Equal},
        {AssistantPanelAction::smallerText, Qt::ControlModifier | Qt::Key_Minus},
        {AssistantPanelAction::resetTextSize, Qt::ControlModifier | Qt::Key_0},
    };
    for (const auto& c : cases) {
        const auto sequence = keySequence(defaultShortcut(c.action));
        ASSERT_TRUE(sequence) << rawValue(c.action);
        EXPECT_EQ(*sequence, QKeySequence(c.combination)) << rawValue(c.action);
    }
    EXPECT_EQ(keySequenceText(defaultShortcut(AssistantPanelAction::captureScreen)),
              "Ctrl+Shift+K");
    EXPECT_EQ(keySequenceText(defaultShortcut(AssistantPanelAction::answer)), "Ctrl+Return");
}

TEST(KeySequence, ModifiersMapCommandToCtrlControlToSuperOptionToAlt) {
    const auto sequence = keySequence(combo(0, "A", {control, option, shift, command}));
    ASSERT_TRUE(sequence);
    EXPECT_EQ(*sequence, QKeySequence(Qt::MetaModifier | Qt::AltModifier | Qt::ShiftModifier |
                                      Qt::ControlModifier | Qt::Key_A));
    EXPECT_EQ(keySequenceText(combo(0, "a", {control})), "Meta+A");
}

TEST(KeySequence, SpecialKeysByCodeAndNoneWithoutAnInWindowForm) {
    struct Case {
        std::int64_t keyCode;
        const char* display;
        Qt::Key key;
    };
    const Case keys[] = {
        {76, "Enter", Qt::Key_Return},   {51, "Backspace", Qt::Key_Backspace},
        {117, "Delete", Qt::Key_Delete}, {53, "Esc", Qt::Key_Escape},
        {123, "\u2190", Qt::Key_Left},   {116, "Page Up", Qt::Key_PageUp},
        {49, "Space", Qt::Key_Space},    {48, "Tab", Qt::Key_Tab},
    };
    for (const auto& c : keys) {
        const auto sequence = keySequence(combo(c.keyCode, c.display, {}));
        ASSERT_TRUE(sequence) << c.keyCode;
        EXPECT_EQ(*sequence, QKeySequence(QKeyCombination(c.key))) << c.keyCode;
    }

    Shortcut doubleTap = combo(40, "K", {command});
    doubleTap.mode = ShortcutMode::doubleTap;
    const Shortcut none[] = {doubleTap, combo(-1, "K", {command}), combo(3, "F1", {command}),
                             combo(41, "\u00D6", {command})};
    for (const auto& shortcut : none) {
        EXPECT_FALSE(keySequence(shortcut)) << shortcut.keyDisplay;
        EXPECT_TRUE(keySequenceText(shortcut).isEmpty());
    }
}

}  // namespace
}  // namespace korvane::ui
