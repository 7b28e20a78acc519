#include "app/onboarding/onboarding_key_sheet.h"

#include <gtest/gtest.h>

#include "settings/testing/settings_fixture.h"

namespace korvane::app {
namespace {

Shortcut tapOrHold(ShortcutMode mode, HotKeyModifier modifier, ModifierSide side) {
    Shortcut shortcut;
    shortcut.mode = mode;
    shortcut.doubleTapModifier = modifier;
    shortcut.doubleTapSide = side;
    return shortcut;
}

Shortcut combo(std::string key) {
    Shortcut shortcut;
    shortcut.keyCode = 31;
    shortcut.modifiers = {HotKeyModifier::command, HotKeyModifier::option};
    shortcut.keyDisplay = std::move(key);
    return shortcut;
}

TEST(OnboardingKeySheetTest, TapsAndHoldsShareTheirKeysRowAndCombinationsStandApart) {
    const auto holdRight = tapOrHold(ShortcutMode::hold, HotKeyModifier::command, ModifierSide::right);
    const auto tapRight =
        tapOrHold(ShortcutMode::doubleTap, HotKeyModifier::command, ModifierSide::right);
    const auto holdLeftOption =
        tapOrHold(ShortcutMode::hold, HotKeyModifier::option, ModifierSide::left);
    const auto tapRightOption =
        tapOrHold(ShortcutMode::doubleTap, HotKeyModifier::option, ModifierSide::right);
    const OnboardingKeySheet sheet({{"Dictate", holdRight},
                                    {"Ask", combo("A")},
                                    {"Translate Dictation", tapRight},
                                    {"Correct", holdLeftOption},
                                    {"Edit", tapRightOption},
                                    {"Island", combo("I")}});
    ASSERT_EQ(sheet.keys.size(), 3U);
    EXPECT_EQ(sheet.keys[0].side, ModifierSide::right);
    EXPECT_EQ(sheet.keys[0].actions,
              (std::vector<OnboardingKeySheet::Action>{{"Dictate", holdRight},
                                                       {"Translate Dictation", tapRight}}));
    // The same modifier on another side is another key.
    EXPECT_EQ(sheet.keys[1].side, ModifierSide::left);
    EXPECT_EQ(sheet.keys[2].side, ModifierSide::right);
    EXPECT_EQ(sheet.keys[2].modifier, HotKeyModifier::option);
    EXPECT_EQ(sheet.combos, (std::vector<OnboardingKeySheet::Action>{{"Ask", combo("A")},
                                                                      {"Island", combo("I")}}));
    EXPECT_TRUE(OnboardingKeySheet({}).keys.empty());
    EXPECT_TRUE(OnboardingKeySheet({}).combos.empty());
}

TEST(OnboardingKeySheetTest, ActionsFollowTheSwitchesOfTheSelectionActions) {
    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    settings.translateShortcut.set(std::nullopt);
    settings.correctSelectionEnabled.set(false);
    settings.translateSelectionEnabled.set(false);
    settings.editSelectionEnabled.set(false);
    const auto titles = [&] {
        std::vector<std::string> titles;
        for (const auto& action : onboardingKeySheetActions(settings))
            titles.push_back(action.title);
        return titles;
    };
    EXPECT_EQ(titles(), (std::vector<std::string>{"Dictate", "Ask Korvane", "Island",
                                                  "AI Assistant", "Quick Controls"}));
    settings.editSelectionEnabled.set(true);
    settings.correctSelectionEnabled.set(true);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Dictate", "Correct Selection",
                                                  "Edit Selection", "Ask Korvane", "Island",
                                                  "AI Assistant", "Quick Controls"}));
    EXPECT_EQ(onboardingKeySheetActions(settings).front().shortcut, settings.shortcut.get());
}

}  // namespace
}  // namespace korvane::app
