#include "settings/shortcuts/shortcut_bindings.h"

#include <gtest/gtest.h>

#include "settings/shortcuts/default_shortcuts.h"
#include "settings/shortcuts/shortcut_table.h"

namespace korvane {
namespace {

using enum HotKeyModifier;
using ShortcutOwnerKind = ShortcutOwner::Kind;

Shortcut combo(std::int64_t keyCode, std::vector<HotKeyModifier> modifiers,
               std::string display = "") {
    return Shortcut{ShortcutMode::keyCombo, keyCode, std::move(modifiers),
                    std::move(display),     command, ModifierSide::either};
}

Shortcut modifierOnly(ShortcutMode mode, HotKeyModifier modifier, ModifierSide side) {
    return Shortcut{mode, -1, {}, "", modifier, side};
}

// Every owner with a built-in shortcut bound to it, the panel actions at their defaults.
ShortcutBindingInputs defaults() {
    ShortcutBindingInputs inputs;
    for (const ShortcutEntry& entry : shortcutTable()) {
        if (entry.builtIn)
            inputs.bound.emplace(entry.owner, *entry.builtIn);
    }
    return inputs;
}

TEST(ShortcutsClash, ByModeKeyModifierSetAndSide) {
    struct Case {
        const char* name;
        Shortcut bound;
        Shortcut candidate;
        bool clash;
    };
    const Case cases[] = {
        {"hold vs double tap", modifierOnly(ShortcutMode::hold, command, ModifierSide::right),
         modifierOnly(ShortcutMode::doubleTap, command, ModifierSide::right), false},
        {"left vs either", modifierOnly(ShortcutMode::doubleTap, shift, ModifierSide::either),
         modifierOnly(ShortcutMode::doubleTap, shift, ModifierSide::left), true},
        {"either vs left", modifierOnly(ShortcutMode::doubleTap, shift, ModifierSide::left),
         modifierOnly(ShortcutMode::doubleTap, shift, ModifierSide::either), true},
        {"left vs right", modifierOnly(ShortcutMode::doubleTap, shift, ModifierSide::right),
         modifierOnly(ShortcutMode::doubleTap, shift, ModifierSide::left), false},
        {"same hold", modifierOnly(ShortcutMode::hold, option, ModifierSide::right),
         modifierOnly(ShortcutMode::hold, option, ModifierSide::right), true},
        {"other modifier", modifierOnly(ShortcutMode::hold, option, ModifierSide::right),
         modifierOnly(ShortcutMode::hold, control, ModifierSide::right), false},
        {"modifier order", combo(4, {option, command}, "H"), combo(4, {command, option}, "x"),
         true},
        {"repeated modifier", combo(4, {command, command, option}), combo(4, {option, command}),
         true},
        {"fewer modifiers", combo(4, {command}), combo(4, {option, command}), false},
        {"other key", combo(5, {command}), combo(4, {command}), false},
        {"negative key code", combo(-1, {command}), combo(-1, {command}), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortcutsClash(c.bound, c.candidate), c.clash) << c.name;
}

TEST(ShortcutBindings, ListHoldsWhatIsSetAndSwitchedOn) {
    auto inputs = defaults();
    auto bindings = allShortcutBindings(inputs);
    // 6 always + translate + 3 selection actions + reminder + 15 panel actions.
    EXPECT_EQ(bindings.size(), 26u);
    EXPECT_EQ(bindings[0].owner, ShortcutOwner(ShortcutOwnerKind::recording));
    EXPECT_EQ(bindings[6].owner, ShortcutOwner(ShortcutOwnerKind::translate));
    EXPECT_EQ(bindings.back().owner,
              ShortcutOwner::assistantPanel(AssistantPanelAction::resetTextSize));

    for (auto unbound : {ShortcutOwnerKind::translate, ShortcutOwnerKind::reminder,
                         ShortcutOwnerKind::correctSelection, ShortcutOwnerKind::editSelection,
                         ShortcutOwnerKind::translateSelection})
        inputs.bound.erase(unbound);
    EXPECT_EQ(allShortcutBindings(inputs).size(), 21u);

    inputs.bound[ShortcutOwnerKind::screenshot] = combo(1, {command});
    inputs.panelShortcuts["close"] = combo(12, {command}, "Q");
    bindings = allShortcutBindings(inputs);
    EXPECT_EQ(bindings[6].owner, ShortcutOwner(ShortcutOwnerKind::screenshot));
    EXPECT_EQ(bindings[6 + 1 + 11].shortcut, combo(12, {command}, "Q"));
}

TEST(ShortcutConflict, ReportsTheFirstClashByTitle) {
    auto inputs = defaults();
    const auto assistantKeys = DefaultShortcuts::assistant();
    inputs.bound[ShortcutOwnerKind::island] = assistantKeys;

    struct Case {
        const char* name;
        Shortcut candidate;
        ShortcutOwner excluding;
        std::optional<std::string> title;
    };
    const Case cases[] = {
        {"first in list order", assistantKeys, ShortcutOwnerKind::recording, "AI Assistant"},
        {"editing the owner itself skips it", assistantKeys, ShortcutOwnerKind::assistant,
         "Open Island"},
        {"hold right command is the dictation shortcut",
         modifierOnly(ShortcutMode::hold, command, ModifierSide::either),
         ShortcutOwnerKind::translate, "Start Recording"},
        {"free combination", combo(9, {control, shift}), ShortcutOwnerKind::recording,
         std::nullopt},
        {"panel copy answer finds panel answer", defaultShortcut(AssistantPanelAction::answer),
         ShortcutOwner::assistantPanel(AssistantPanelAction::copyAnswer), "Answer (in panel)"},
        {"excluding one panel action skips only it", defaultShortcut(AssistantPanelAction::close),
         ShortcutOwner::assistantPanel(AssistantPanelAction::close), std::nullopt},
    };
    const auto bindings = allShortcutBindings(inputs);
    for (const auto& c : cases) {
        EXPECT_EQ(shortcutConflict(bindings, c.candidate, c.excluding), c.title) << c.name;
    }
}

TEST(ShortcutConflict, UnsetAndSwitchedOffShortcutsTakeNoPart) {
    auto inputs = defaults();
    const auto capture = combo(21, {shift, command}, "4");
    inputs.bound.erase(ShortcutOwnerKind::correctSelection);
    const auto bindings = allShortcutBindings(inputs);
    EXPECT_EQ(shortcutConflict(bindings, capture, ShortcutOwnerKind::recording), std::nullopt);
    EXPECT_EQ(shortcutConflict(bindings, DefaultShortcuts::correctSelection(),
                               ShortcutOwnerKind::recording),
              std::nullopt);
    inputs.bound[ShortcutOwnerKind::correctSelection] = DefaultShortcuts::correctSelection();
    EXPECT_EQ(shortcutConflict(allShortcutBindings(inputs), DefaultShortcuts::correctSelection(),
                               ShortcutOwnerKind::recording),
              "Correct Selection");
}

TEST(ShortcutOwner, TitlesAndEquality) {
    EXPECT_EQ(ShortcutOwner::assistantPanel(AssistantPanelAction::close).title(),
              "Close Panel (in panel)");
    EXPECT_EQ(ShortcutOwner(ShortcutOwnerKind::island).title(), "Open Island");
    EXPECT_EQ(ShortcutOwner(ShortcutOwnerKind::recording).title(), "Start Recording");
    EXPECT_NE(ShortcutOwner::assistantPanel(AssistantPanelAction::close),
              ShortcutOwner::assistantPanel(AssistantPanelAction::answer));
    EXPECT_EQ(ShortcutOwner::assistantPanel(AssistantPanelAction::close),
              ShortcutOwner::assistantPanel(AssistantPanelAction::close));
}

}  // namespace
}  // namespace korvane
