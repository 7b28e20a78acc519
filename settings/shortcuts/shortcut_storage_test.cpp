#include "settings/shortcuts/shortcut_storage.h"

#include <gtest/gtest.h>

#include "settings/dictation/dictation_escape_action.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane {
namespace {

using enum HotKeyModifier;

TEST(ShortcutStorage, ClearedValueByStorageClass) {
    struct Case {
        ShortcutStorageClass storage;
        std::optional<platform::PlistValue> cleared;
    };
    const Case cases[] = {
        {ShortcutStorageClass::optionalWithDefault, platform::PlistValue(platform::PlistData{})},
        {ShortcutStorageClass::optionalWithoutDefault, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(storedShortcut(std::nullopt, c.storage), c.cleared);

    for (auto storage : {ShortcutStorageClass::required, ShortcutStorageClass::optionalWithDefault,
                         ShortcutStorageClass::optionalWithoutDefault}) {
        const auto stored = storedShortcut(DefaultShortcuts::island(), storage);
        ASSERT_TRUE(stored.has_value());
        ASSERT_NE(stored->as<platform::PlistData>(), nullptr);
        EXPECT_EQ(decodeShortcut(*stored->as<platform::PlistData>()), DefaultShortcuts::island());
    }
}

TEST(ShortcutStorage, DecodeGivesNoneForAbsentEmptyOrIncompleteData) {
    const std::string incomplete =
        R"({"mode":"hold","keyCode":-1,"modifiers":[],"doubleTapModifier":"command",)"
        R"("doubleTapSide":"right"})";
    EXPECT_EQ(decodeShortcut(std::nullopt), std::nullopt);
    EXPECT_EQ(decodeShortcut(platform::PlistData{}), std::nullopt);
    EXPECT_EQ(decodeShortcut(platform::PlistData(incomplete.begin(), incomplete.end())),
              std::nullopt);
}

TEST(ShortcutStorage, LastTranslateShortcutOnlyWhenAValueIsCleared) {
    const auto translate = DefaultShortcuts::translate();
    const auto other = DefaultShortcuts::askBar();
    EXPECT_EQ(lastTranslateShortcutAfter(translate, std::nullopt), translate);
    EXPECT_EQ(lastTranslateShortcutAfter(std::nullopt, std::nullopt), std::nullopt);
    EXPECT_EQ(lastTranslateShortcutAfter(translate, other), std::nullopt);
    EXPECT_EQ(lastTranslateShortcutAfter(std::nullopt, other), std::nullopt);
}

TEST(PanelShortcuts, OnlyOverridesAreKeptAndUnknownKeysDropped) {
    const auto custom =
        Shortcut{ShortcutMode::keyCombo, 12, {command}, "Q", command, ModifierSide::either};
    auto map = withPanelShortcut({}, custom, AssistantPanelAction::close);
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(panelShortcut(map, AssistantPanelAction::close), custom);
    EXPECT_EQ(panelShortcut(map, AssistantPanelAction::answer),
              defaultShortcut(AssistantPanelAction::answer));
    map = withPanelShortcut(map, defaultShortcut(AssistantPanelAction::close),
                            AssistantPanelAction::close);
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(encodeJsonData(map), encodeJsonData(PanelShortcuts{}));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(encodeJsonData(map).data()),
                          encodeJsonData(map).size()),
              "{}");

    const PanelShortcuts stored{{"answer", custom}, {"zoomIn", custom}};
    EXPECT_EQ(knownPanelShortcuts(stored), (PanelShortcuts{{"answer", custom}}));
}

TEST(DictationEscapeAction, DerivedFromAndWrittenToTwoFlags) {
    EXPECT_EQ(dictationEscapeAction(false, true), DictationEscapeAction::nothing);
    EXPECT_EQ(dictationEscapeAction(false, false), DictationEscapeAction::nothing);
    EXPECT_EQ(dictationEscapeAction(true, true), DictationEscapeAction::finish);
    EXPECT_EQ(dictationEscapeAction(true, false), DictationEscapeAction::cancel);

    const auto nothing = escapeFlagsFor(DictationEscapeAction::nothing);
    EXPECT_FALSE(nothing.escToStop);
    EXPECT_EQ(nothing.processAudioAfterEsc, std::nullopt);
    const auto finish = escapeFlagsFor(DictationEscapeAction::finish);
    EXPECT_TRUE(finish.escToStop);
    EXPECT_EQ(finish.processAudioAfterEsc, true);
    EXPECT_EQ(escapeFlagsFor(DictationEscapeAction::cancel).processAudioAfterEsc, false);
}

}  // namespace
}  // namespace korvane
