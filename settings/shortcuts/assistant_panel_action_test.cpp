#include "settings/shortcuts/assistant_panel_action.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace korvane {
namespace {

using Action = AssistantPanelAction;
using Group = AssistantPanelActionGroup;
constexpr auto kCommand = HotKeyModifier::command;
constexpr auto kShift = HotKeyModifier::shift;
constexpr auto kOption = HotKeyModifier::option;
constexpr auto kControl = HotKeyModifier::control;

Shortcut comboShownAs(std::int64_t keyCode, std::string display,
                      std::vector<HotKeyModifier> modifiers) {
    return Shortcut{ShortcutMode::keyCombo,  keyCode,
                    std::move(modifiers),    std::move(display),
                    HotKeyModifier::command, ModifierSide::either};
}

TEST(AssistantPanelAction, TitlesGroupsAndDefaultLabels) {
    struct Case {
        Action action;
        std::string_view title;
        Group group;
        std::string_view label;
    };
    const Case cases[] = {
        {Action::answer, "Answer", Group::actions, "Ctrl+Enter"},
        {Action::listen, "Start or Stop Listening", Group::actions, "Ctrl+L"},
        {Action::captureScreen, "Capture Screen", Group::actions, "Shift+Ctrl+K"},
        {Action::newConversation, "New Conversation", Group::actions, "Shift+Ctrl+N"},
        {Action::labelSession, "Label Session", Group::actions, "Shift+Ctrl+L"},
        {Action::copyAnswer, "Copy Answer", Group::actions, "Shift+Ctrl+C"},
        {Action::previousAnswer, "Previous Answer", Group::navigation, "Ctrl+["},
        {Action::nextAnswer, "Next Answer", Group::navigation, "Ctrl+]"},
        {Action::compactMode, "Compact Mode", Group::display, "Shift+Ctrl+F"},
        {Action::toggleSidebar, "Show or Hide Sessions", Group::display, "Ctrl+Alt+S"},
        {Action::toggleTranscript, "Show or Hide the Conversation", Group::display, "Ctrl+Alt+T"},
        {Action::close, "Close Panel", Group::navigation, "Ctrl+W"},
        {Action::biggerText, "Bigger Answer Text", Group::display, "Ctrl+="},
        {Action::smallerText, "Smaller Answer Text", Group::display, "Ctrl+-"},
        {Action::resetTextSize, "Reset Answer Text Size", Group::display, "Ctrl+0"},
    };
    ASSERT_EQ(std::size(cases), allAssistantPanelActions.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(c.action, allAssistantPanelActions[i]);
        EXPECT_EQ(title(c.action), c.title);
        EXPECT_EQ(group(c.action), c.group) << rawValue(c.action);
        const Shortcut shortcut = defaultShortcut(c.action);
        EXPECT_EQ(shortcut.keyComboLabel(), c.label) << rawValue(c.action);
        EXPECT_EQ(shortcut.doubleTapModifier, kCommand);
        EXPECT_EQ(shortcut.doubleTapSide, ModifierSide::either);
        EXPECT_TRUE(shortcut.keyboardShortcut()) << rawValue(c.action);
    }
}

TEST(AssistantPanelAction, GroupsListTheirActionsInDeclarationOrder) {
    EXPECT_EQ(actions(Group::actions),
              (std::vector{Action::answer, Action::listen, Action::captureScreen,
                           Action::newConversation, Action::labelSession, Action::copyAnswer}));
    // close is declared after three display actions and still belongs to navigation.
    EXPECT_EQ(actions(Group::navigation),
              (std::vector{Action::previousAnswer, Action::nextAnswer, Action::close}));
    EXPECT_EQ(actions(Group::display),
              (std::vector{Action::compactMode, Action::toggleSidebar, Action::toggleTranscript,
                           Action::biggerText, Action::smallerText, Action::resetTextSize}));
    EXPECT_EQ(rawValue(Group::navigation), "navigation");
}

TEST(AssistantPanelAction, JsonReadingIsStrict) {
    EXPECT_EQ(assistantPanelActionFromJson(nlohmann::json("toggleSidebar")).value(),
              Action::toggleSidebar);
    for (const auto& bad : {nlohmann::json("zoomIn"), nlohmann::json("Answer"), nlohmann::json(1),
                            nlohmann::json()}) {
        EXPECT_FALSE(assistantPanelActionFromJson(bad).ok()) << bad.dump();
    }
}

TEST(ShortcutKeyboardShortcut, KeyFromSpecialKeyTableOrOneAsciiCharacter) {
    struct Case {
        const char* name;
        Shortcut shortcut;
        std::optional<KeyboardShortcut> expected;
        std::string_view label;
    };
    const Case cases[] = {
        {"keypad Enter is Return whatever its display, named for the keypad",
         comboShownAs(76, "Enter", {kCommand}), KeyboardShortcut{SpecialKey::returnKey, {kCommand}},
         "Ctrl+KP Enter"},
        {"a letter is its lower case, the label keeps the display",
         comboShownAs(40, "K", {kCommand, kShift}), KeyboardShortcut{'k', {kCommand, kShift}},
         "Shift+Ctrl+K"},
        {"two characters outside the table", comboShownAs(3, "F1", {kCommand}), std::nullopt, ""},
        {"one non-ASCII character", comboShownAs(41, "\u00D6", {kCommand}), std::nullopt, ""},
        {"a negative key code", comboShownAs(-1, "A", {kCommand}), std::nullopt, ""},
        {"Return with nothing to show is named by its code", comboShownAs(36, "", {}),
         KeyboardShortcut{SpecialKey::returnKey, {}}, "Enter"},
        {"repeats and order do not matter",
         comboShownAs(13, "W", {kShift, kCommand, kShift, kControl}),
         KeyboardShortcut{'w', {kControl, kShift, kCommand}}, "Shift+Shift+Ctrl+Super+W"},
        {"Escape by its code", comboShownAs(53, "Esc", {kOption}),
         KeyboardShortcut{SpecialKey::escape, {kOption}}, "Alt+Esc"},
        {"forward delete", comboShownAs(117, "Delete", {}),
         KeyboardShortcut{SpecialKey::deleteForward, {}}, "Delete"},
        {"page down", comboShownAs(121, "Page Down", {kControl}),
         KeyboardShortcut{SpecialKey::pageDown, {kControl}}, "Super+Page Down"},
        {"punctuation", comboShownAs(27, "-", {kCommand}), KeyboardShortcut{'-', {kCommand}},
         "Ctrl+-"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shortcut.keyboardShortcut(), c.expected) << c.name;
        EXPECT_EQ(c.shortcut.keyComboLabel(), c.label) << c.name;
    }
}

TEST(ShortcutKeyboardShortcut, DoubleTapAndHoldHaveNone) {
    for (const auto mode : {ShortcutMode::doubleTap, ShortcutMode::hold}) {
        Shortcut shortcut = comboShownAs(40, "K", {kCommand});
        shortcut.mode = mode;
        EXPECT_EQ(shortcut.keyboardShortcut(), std::nullopt);
        EXPECT_EQ(shortcut.keyComboLabel(), "");
    }
}

}  // namespace
}  // namespace korvane
