#include "settings/app_settings_shortcuts.h"

#include <gtest/gtest.h>

#include "settings/shortcuts/default_shortcuts.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using testing::SettingsHarness;
using testing::textOfDataForTest;
using enum HotKeyModifier;
using ShortcutOwnerKind = ShortcutOwner::Kind;

const Shortcut kCustom{ShortcutMode::keyCombo, 12, {command}, "Q", command, ModifierSide::either};

class AppSettingsShortcutsTest : public ::testing::Test {
protected:
    SettingsHarness harness;
    AppSettings& settings = harness.load();
};

TEST_F(AppSettingsShortcutsTest, PanelShortcutsStoreOnlyOverrides) {
    EXPECT_EQ(panelShortcut(settings, AssistantPanelAction::close),
              defaultShortcut(AssistantPanelAction::close));
    setPanelShortcut(settings, kCustom, AssistantPanelAction::close);
    EXPECT_EQ(panelShortcut(settings, AssistantPanelAction::close), kCustom);
    setPanelShortcut(settings, defaultShortcut(AssistantPanelAction::close),
                     AssistantPanelAction::close);
    EXPECT_TRUE(settings.assistantPanelShortcuts.get().empty());
    EXPECT_EQ(textOfDataForTest(*harness.stored("assistantPanelShortcuts")), "{}");
}

TEST_F(AppSettingsShortcutsTest, BindingFallsBackToTheDefaultOnceTheSettingsAreGone) {
    auto alive = std::make_shared<int>(0);
    const auto binding = shortcutBinding(settings, alive, AssistantPanelAction::answer);
    binding.set(kCustom);
    EXPECT_EQ(binding.get(), kCustom);
    EXPECT_EQ(panelShortcut(settings, AssistantPanelAction::answer), kCustom);
    alive.reset();
    EXPECT_EQ(binding.get(), defaultShortcut(AssistantPanelAction::answer));
    binding.set(DefaultShortcuts::island());
    EXPECT_EQ(panelShortcut(settings, AssistantPanelAction::answer), kCustom);
}

TEST_F(AppSettingsShortcutsTest, EscapeActionKeepsTheFinishChoiceWhileOff) {
    setEscapeAction(settings, DictationEscapeAction::finish);
    setEscapeAction(settings, DictationEscapeAction::nothing);
    EXPECT_EQ(escapeAction(settings), DictationEscapeAction::nothing);
    EXPECT_TRUE(settings.processAudioAfterEsc.get());
    setEscapeAction(settings, DictationEscapeAction::finish);
    EXPECT_TRUE(settings.escToStop.get());
    EXPECT_TRUE(settings.processAudioAfterEsc.get());
    EXPECT_EQ(*harness.stored("escToStop")->as<bool>(), true);
    setEscapeAction(settings, DictationEscapeAction::cancel);
    EXPECT_EQ(escapeAction(settings), DictationEscapeAction::cancel);
    EXPECT_EQ(*harness.stored("processAudioAfterEsc")->as<bool>(), false);
}

TEST_F(AppSettingsShortcutsTest, ConflictCheckReadsTheLiveSettings) {
    const auto capture =
        Shortcut{ShortcutMode::keyCombo, 21, {shift, command}, "4", command, ModifierSide::either};
    EXPECT_EQ(shortcutConflict(settings, capture, ShortcutOwnerKind::recording), std::nullopt);
    settings.screenshotShortcut.set(capture);
    EXPECT_EQ(shortcutConflict(settings, capture, ShortcutOwnerKind::recording), "Capture Area");
    EXPECT_EQ(shortcutConflict(settings, capture, ShortcutOwnerKind::screenshot), std::nullopt);

    // A switched-off selection action takes no part although its shortcut is stored.
    settings.translateSelectionEnabled.set(false);
    EXPECT_EQ(shortcutConflict(settings, DefaultShortcuts::translateSelection(),
                               ShortcutOwnerKind::recording),
              std::nullopt);
    EXPECT_EQ(allShortcutBindings(settings).size(), 26u);
    settings.translateShortcut.set(std::nullopt);
    settings.reminderShortcut.set(std::nullopt);
    EXPECT_EQ(allShortcutBindings(settings).size(), 24u);
}

}  // namespace
}  // namespace korvane
