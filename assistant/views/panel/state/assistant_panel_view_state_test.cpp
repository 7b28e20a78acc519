#include "assistant/views/panel/state/assistant_panel_view_state.h"

#include <gtest/gtest.h>

#include "settings/app_settings_shortcuts.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

TEST(AssistantPanelHelpText, AppendsTheShortcutLabelAfterTwoSpacesOrLeavesTheTextAlone) {
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    const Shortcut commandK{ShortcutMode::keyCombo, 40, {HotKeyModifier::command, HotKeyModifier::shift},
                            "K", HotKeyModifier::command, ModifierSide::either};
    setPanelShortcut(settings, commandK, AssistantPanelAction::answer);
    EXPECT_EQ(assistantPanelHelpText(settings, "Answer the last question", AssistantPanelAction::answer),
              "Answer the last question  Shift+Ctrl+K");

    Shortcut doubleTap = commandK;
    doubleTap.mode = ShortcutMode::doubleTap;
    setPanelShortcut(settings, doubleTap, AssistantPanelAction::answer);
    EXPECT_EQ(assistantPanelHelpText(settings, "Answer the last question", AssistantPanelAction::answer),
              "Answer the last question");
}

TEST(AssistantPanelViewState, ClosingACardAtOnceIsSeenAsImmediateOnlyWhileItCloses) {
    AssistantPanelViewState state;
    EXPECT_EQ(state.panelWidth.get(), 780);
    state.openCard.set(AssistantPanelCard::model);
    std::vector<bool> seen;
    Subscription watch = state.openCard.subscribe(
        [&](const auto& card) { seen.push_back(!card && state.cardChangeIsImmediate); });
    state.closeCardWithoutAnimation();
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_FALSE(state.cardChangeIsImmediate);
}

}  // namespace
}  // namespace korvane
