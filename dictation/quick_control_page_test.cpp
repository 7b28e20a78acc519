#include "dictation/quick_control_page.h"

#include <gtest/gtest.h>

#include "dictation/quick_tile_key.h"
#include "settings/shortcuts/default_shortcuts.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

TEST(QuickLanguageLabelTest, IsTheWholeLanguageSubtagUpperCased) {
    const struct {
        const char* code;
        const char* label;
    } cases[] = {
        {"de", "DE"},
        {"pt-BR", "PT"},
        {"fil", "FIL"},
        {"zh_Hant", "ZH"},
        {"", "?"},
        {"-BR", "?"},
        {"x", "X"},
        // A letter beyond ASCII is upper-cased whole, never cut in two.
        {"\u00e9s", "\u00c9S"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(quickLanguageLabel(test.code), test.label) << test.code;
    // Bytes that are no UTF-8 come out as valid text.
    const std::string label = quickLanguageLabel("\xff\xfe-x");
    EXPECT_FALSE(label.empty());
    EXPECT_EQ(label.find('\xff'), std::string::npos);
}

// A tile's key caps are the shortcut's own caps, as every window draws them, each whole: the
// tiles ran a shortcut's caps into one text, "Right Ctrl×2", which they shrank and then cut.
TEST(QuickTileKeyTest, KeyCapsOfEachShortcutMode) {
    Shortcut combo;
    combo.keyCode = 2;
    combo.modifiers = {HotKeyModifier::command, HotKeyModifier::option};
    combo.keyDisplay = "D";
    const struct {
        const char* name;
        std::optional<Shortcut> shortcut;
        QuickTileKey key;
    } cases[] = {
        {.name = "none", .shortcut = std::nullopt, .key = {{}, "None"}},
        {.name = "combination", .shortcut = combo, .key = {{"Ctrl", "Alt", "D"}, "Ctrl+Alt+D"}},
        {.name = "hold right Command",
         .shortcut = DefaultShortcuts::recording(),
         .key = {{"Right Ctrl", "Hold"}, "Right Ctrl Hold"}},
        {.name = "double tap right Command",
         .shortcut = DefaultShortcuts::translate(),
         .key = {{"Right Ctrl", "\u00D72"}, "Right Ctrl \u00D72"}},
        {.name = "double tap either Command",
         .shortcut = Shortcut::doubleTapCommand(),
         .key = {{"Ctrl", "\u00D72"}, "Ctrl \u00D72"}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(QuickTileKey::of(test.shortcut), test.key) << test.name;
}

struct QuickControlPageTest : ::testing::Test {
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    std::map<std::string, ModelDownloadState> speech;
    PolishModelStates polish;
    std::set<std::string> readyEngines;
    std::function<bool(std::string_view)> engineReady = [this](std::string_view id) {
        return readyEngines.contains(std::string(id));
    };

    QuickControlContext context() const {
        return makeQuickControlContext(settings, {speech, polish, engineReady});
    }
};

TEST_F(QuickControlPageTest, TheContextReadsSwitchesReadinessAndLanguages) {
    settings.selectedModelID.set("parakeet-ultra-0.6b-int8");
    settings.dictationLanguage.set("fr");
    settings.translationTargetLanguage.set("fil");
    settings.selectionTranslationTargetLanguage.set("pt-BR");
    settings.cleanupEngineID.set("remote:6F9619FF-8B86-D011-B42D-00C04FC964FF");
    settings.translationEngineID.set("builtin");
    readyEngines = {"builtin"};
    speech["parakeet-ultra-0.6b-int8"] = ModelDownloadState::downloaded();
    QuickControlContext read = context();
    EXPECT_TRUE(read.speechModelReady);
    EXPECT_TRUE(read.supportsSpokenLanguage);
    EXPECT_EQ(read.spokenLanguage, "FR");
    EXPECT_EQ(read.translationTarget, "FIL");
    EXPECT_EQ(read.selectionTranslationTarget, "PT");
    EXPECT_TRUE(read.usesRemoteCleanup);
    EXPECT_FALSE(read.cleanupReady);
    EXPECT_FALSE(read.usesRemoteTranslation);
    EXPECT_TRUE(read.translationReady);

    // A model without a language choice reads "Auto" whatever is stored.
    settings.selectedModelID.set("apple-speech-analyzer");
    read = context();
    EXPECT_FALSE(read.supportsSpokenLanguage);
    EXPECT_EQ(read.spokenLanguage, "Auto");
    EXPECT_FALSE(read.speechModelReady);
}

TEST_F(QuickControlPageTest, TranslateDictationTileTogglesItsShortcutAndRemembersTheLastOne) {
    QuickControlState available;
    settings.translateShortcut.set(std::nullopt);
    settings.lastTranslateShortcut.set(std::nullopt);
    // Never set: a double tap of the right Command key.
    EXPECT_EQ(pressQuickTile(settings, QuickControl::translateDictation, available),
              QuickTilePress{});
    EXPECT_EQ(settings.translateShortcut.get(), DefaultShortcuts::translate());
    EXPECT_EQ(quickControlShortcut(settings, QuickControl::translateDictation),
              DefaultShortcuts::translate());
    // A second click clears it, and the one after brings back the last.
    Shortcut own = DefaultShortcuts::correctSelection();
    settings.translateShortcut.set(own);
    pressQuickTile(settings, QuickControl::translateDictation, available);
    EXPECT_EQ(settings.translateShortcut.get(), std::nullopt);
    EXPECT_EQ(
        QuickTileKey::of(quickControlShortcut(settings, QuickControl::translateDictation)).spoken,
        "None");
    pressQuickTile(settings, QuickControl::translateDictation, available);
    EXPECT_EQ(settings.translateShortcut.get(), own);
}

TEST_F(QuickControlPageTest, APressFlipsASwitchOrLeadsWhereTheControlIsSetUp) {
    settings.cleanupEnabled.set(true);
    QuickControlState unavailable;
    unavailable.isAvailable = false;
    unavailable.unavailableReason = "Download the cleanup model first.";
    const struct {
        QuickControl control;
        DictationSettingsPage page;
    } leads[] = {
        {QuickControl::dictate, DictationSettingsPage::speechModel},
        {QuickControl::translateDictation, DictationSettingsPage::translation},
        {QuickControl::cleanup, DictationSettingsPage::cleanup},
        {QuickControl::correctSelection, DictationSettingsPage::cleanup},
        {QuickControl::editSelection, DictationSettingsPage::cleanup},
        {QuickControl::translateSelection, DictationSettingsPage::translation},
    };
    for (const auto& lead : leads) {
        EXPECT_EQ(pressQuickTile(settings, lead.control, unavailable).settings,
                  (SettingsDestination{SettingsPane::dictation, lead.page}))
            << quickControlTitle(lead.control);
    }
    EXPECT_TRUE(settings.cleanupEnabled.get()) << "an unavailable tile changes nothing";

    QuickControlState available;
    pressQuickTile(settings, QuickControl::cleanup, available);
    EXPECT_FALSE(settings.cleanupEnabled.get());
    const bool edit = settings.editSelectionEnabled.get();
    pressQuickTile(settings, QuickControl::editSelection, available);
    EXPECT_EQ(settings.editSelectionEnabled.get(), !edit);

    // Dictate opens its language list only when its chip opens one.
    QuickControlState dictate;
    dictate.isOn = true;
    dictate.chip = {{"Auto", std::nullopt}};
    EXPECT_FALSE(quickTilePressable(QuickControl::dictate, dictate));
    EXPECT_EQ(pressQuickTile(settings, QuickControl::dictate, dictate), QuickTilePress{});
    dictate.chip = {{"FR", QuickPicker::spokenLanguage}};
    EXPECT_TRUE(quickTilePressable(QuickControl::dictate, dictate));
    EXPECT_EQ(pressQuickTile(settings, QuickControl::dictate, dictate).open,
              QuickPicker::spokenLanguage);
}

TEST_F(QuickControlPageTest, TileHelpNamesTheReasonOrTheShortcut) {
    EXPECT_EQ(quickTileHelp(QuickControl::cleanup, std::string("Download the cleanup model first."),
                            std::nullopt),
              "Cleanup \u2014 Download the cleanup model first.");
    EXPECT_EQ(quickTileHelp(QuickControl::cleanup, std::nullopt, std::nullopt), "Cleanup");
    Shortcut combo;
    combo.keyCode = 2;
    combo.modifiers = {HotKeyModifier::command, HotKeyModifier::option};
    combo.keyDisplay = "D";
    EXPECT_EQ(quickTileHelp(QuickControl::editSelection, std::nullopt, combo),
              "Edit Selection \u00B7 Ctrl+Alt+D");
}

TEST_F(QuickControlPageTest, ChoosersListTheirEntries) {
    settings.translationTargetLanguage.set("de");
    const std::vector<QuickChoice> targets =
        quickChoices(settings, QuickPicker::translationTarget, {}, {speech, polish, engineReady});
    ASSERT_EQ(targets.size(), 29U);
    EXPECT_EQ(targets.front().id, "en");
    EXPECT_EQ(targets.back().id, "fil");
    EXPECT_EQ(std::count_if(targets.begin(), targets.end(),
                            [](const QuickChoice& row) { return row.isSelected; }),
              1);

    // Pinned when the list opened: first; pinned since: marked, in place.
    settings.pinnedLanguages.set({"fil"});
    const std::vector<QuickChoice> pinned = quickChoices(
        settings, QuickPicker::selectionTranslationTarget, {"ja"}, {speech, polish, engineReady});
    EXPECT_EQ(pinned.front().id, "ja");
    EXPECT_EQ(pinned.front().isPinned, false);
    EXPECT_EQ(pinned.back().id, "fil");
    EXPECT_EQ(pinned.back().isPinned, true);

    settings.selectedModelID.set("parakeet-ultra-0.6b-int8");
    const std::vector<QuickChoice> spoken =
        quickChoices(settings, QuickPicker::spokenLanguage, {}, {speech, polish, engineReady});
    ASSERT_FALSE(spoken.empty());
    EXPECT_EQ(spoken.front().id, "auto");
    EXPECT_EQ(spoken.front().isPinned, std::nullopt);
}

TEST_F(QuickControlPageTest, AGoneRemoteEngineShowsTheOnDeviceModelsName) {
    const std::string onDevice = quickEngineName(settings, "builtin");
    EXPECT_FALSE(onDevice.empty());
    const std::string gone = "remote:6F9619FF-8B86-D011-B42D-00C04FC964FF";
    settings.cleanupEngineID.set(gone);
    EXPECT_EQ(quickEngineName(settings, gone), onDevice);
    EXPECT_EQ(settings.cleanupEngineID.get(), gone) << "the id is kept as it is";
    EXPECT_EQ(quickEngineName(settings, "not an id"), onDevice);
}

}  // namespace
}  // namespace korvane
