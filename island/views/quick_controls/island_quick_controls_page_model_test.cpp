#include "island/views/quick_controls/island_quick_controls_page_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/testing/island_test_displays.h"
#include "island/views/island_actions_object.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

IslandMetrics quickTestMetrics() {
    IslandDisplay display = testing::standInIslandDisplay();
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

class IslandQuickControlsPageModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        settings.selectedModelID.set("parakeet-ultra-0.6b-int8");
        speech.set({{"parakeet-ultra-0.6b-int8", ModelDownloadState::downloaded()}});
        settings.cleanupEngineID.set("builtin");
        settings.translationEngineID.set("builtin");
    }

    std::unique_ptr<IslandQuickControlsPageModel> page() {
        return std::make_unique<IslandQuickControlsPageModel>(
            model, settings,
            IslandQuickControlsSources{
                speech, polishStates, polishUpdates, polishUpdating,
                [this](std::string_view id) { return ready.contains(std::string(id)); }},
            actions);
    }

    ManualScheduler scheduler;
    IslandModel model{quickTestMetrics(), scheduler};
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    Observable<std::map<std::string, ModelDownloadState>> speech;
    Observable<std::map<std::string, ModelDownloadState>> polishStates;
    Observable<std::set<std::string>> polishUpdates;
    Observable<std::set<std::string>> polishUpdating;
    std::set<std::string> ready{"builtin"};
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
};

TEST_F(IslandQuickControlsPageModelTest, TilesShowStateKeysAndBadges) {
    settings.cleanupEnabled.set(false);
    settings.translateShortcut.set(std::nullopt);
    auto made = page();
    IslandQuickControlsPageModel& quick = *made;
    const QList<IslandQuickTileRow> dictation = quick.dictationTiles();
    ASSERT_EQ(dictation.size(), 3);
    const IslandQuickTileRow& dictate = dictation[0];
    EXPECT_TRUE(dictate.lit);
    EXPECT_EQ(dictate.badge, "lock");
    EXPECT_EQ(dictate.keyCaps, (QStringList{"Right Ctrl", "Hold"}));
    EXPECT_EQ(dictate.keySpoken, "Right Ctrl Hold");
    EXPECT_FALSE(dictate.keyDimmed);
    EXPECT_TRUE(dictate.pressable) << "Parakeet lets the user choose the spoken language";

    const IslandQuickTileRow& translate = dictation[1];
    EXPECT_FALSE(translate.lit);
    EXPECT_TRUE(translate.keyCaps.isEmpty()) << "no shortcut: the caps read None";
    EXPECT_EQ(translate.keySpoken, "None");
    EXPECT_TRUE(translate.keyDimmed);
    ASSERT_EQ(translate.chip.size(), 2);
    EXPECT_FALSE(translate.chipTinted) << "off: the chip rests";

    const IslandQuickTileRow& cleanup = dictation[2];
    EXPECT_FALSE(cleanup.hasKey) << "Cleanup shows Auto";
    EXPECT_EQ(cleanup.accessibleValue, "Off");

    // Without its model Cleanup cannot run: the triangle, its reason, and no fill even when on.
    ready.clear();
    settings.cleanupEnabled.set(true);
    const IslandQuickTileRow unavailable = quick.dictationTiles()[2];
    EXPECT_FALSE(unavailable.lit);
    EXPECT_FALSE(unavailable.available);
    EXPECT_EQ(unavailable.badge, "warning");
    EXPECT_EQ(unavailable.accessibleValue, "Download the cleanup model first.");
    EXPECT_EQ(unavailable.help, "Cleanup \u2014 Download the cleanup model first.");
}

TEST_F(IslandQuickControlsPageModelTest, PressesWriteTheSettingsOrLeadToThem) {
    auto made = page();
    IslandQuickControlsPageModel& quick = *made;
    QSignalSpy changed(&quick, &IslandQuickControlsPageModel::changed);
    settings.correctSelectionEnabled.set(true);
    quick.press(static_cast<int>(QuickControl::correctSelection));
    EXPECT_FALSE(settings.correctSelectionEnabled.get());
    EXPECT_GE(changed.count(), 1);

    ready.clear();
    quick.press(static_cast<int>(QuickControl::editSelection));
    ASSERT_EQ(requests.assistant.settings.size(), 1U);
    EXPECT_EQ(requests.assistant.settings.back(),
              (SettingsDestination{SettingsPane::dictation, DictationSettingsPage::cleanup}));

    // Dictate opens the spoken-language list.
    quick.press(static_cast<int>(QuickControl::dictate));
    ASSERT_TRUE(model.quickList.get());
    EXPECT_EQ(model.quickList.get()->picker, QuickPicker::spokenLanguage);
    EXPECT_TRUE(quick.listOpen());
    EXPECT_EQ(quick.listTitle(), "Spoken Language");
    EXPECT_EQ(quick.choices().front().id, "auto");

    // Numbers that name no control or picker do nothing.
    quick.press(99);
    quick.openList(-1);
    EXPECT_EQ(model.quickList.get()->picker, QuickPicker::spokenLanguage);
}

TEST_F(IslandQuickControlsPageModelTest, APickWritesAndClosesTheListAPinKeepsItsPlace) {
    auto made = page();
    IslandQuickControlsPageModel& quick = *made;
    settings.pinnedLanguages.set({});
    quick.openList(static_cast<int>(QuickPicker::translationTarget));
    EXPECT_EQ(quick.listColumns(), 5);
    EXPECT_FALSE(quick.listScrolls()) << "29 targets fill six rows";
    EXPECT_EQ(quick.listDetail(), "Translate Dictation");
    QList<IslandQuickChoiceRow> rows = quick.choices();
    const auto german = std::find_if(
        rows.begin(), rows.end(), [](const IslandQuickChoiceRow& row) { return row.id == "de"; });
    ASSERT_NE(german, rows.end());
    const auto place = german - rows.begin();

    quick.togglePin(QStringLiteral("de"));
    EXPECT_EQ(settings.pinnedLanguages.get(), (std::vector<std::string>{"de"}));
    rows = quick.choices();
    EXPECT_EQ(rows[place].id, "de") << "it stays in place while the list is open";
    EXPECT_TRUE(rows[place].pinned);
    EXPECT_TRUE(quick.listOpen());

    quick.choose(static_cast<int>(place));
    EXPECT_EQ(settings.translationTargetLanguage.get(), "de");
    EXPECT_FALSE(quick.listOpen());

    // Opened again, German leads.
    quick.openList(static_cast<int>(QuickPicker::selectionTranslationTarget));
    EXPECT_EQ(quick.choices().front().id, "de");
    quick.choose(1000);
    EXPECT_TRUE(quick.listOpen()) << "an entry that is not there picks nothing";
}

TEST_F(IslandQuickControlsPageModelTest, AModelNotDownloadedOpensItsSettingsAndTheListStays) {
    auto made = page();
    IslandQuickControlsPageModel& quick = *made;
    quick.openList(static_cast<int>(QuickPicker::speechModel));
    EXPECT_EQ(quick.listColumns(), 2);
    const QList<IslandQuickChoiceRow> rows = quick.choices();
    const auto sense = std::find_if(rows.begin(), rows.end(), [](const IslandQuickChoiceRow& row) {
        return row.id == "sensevoice-small-int8";
    });
    ASSERT_NE(sense, rows.end());
    EXPECT_TRUE(sense->detail.endsWith("Not downloaded"));
    EXPECT_FALSE(sense->pinnable);
    quick.choose(static_cast<int>(sense - rows.begin()));
    EXPECT_EQ(settings.selectedModelID.get(), "parakeet-ultra-0.6b-int8");
    ASSERT_EQ(requests.assistant.settings.size(), 1U);
    EXPECT_EQ(requests.assistant.settings.back(),
              (SettingsDestination{SettingsPane::dictation, DictationSettingsPage::speechModel}));
    EXPECT_TRUE(quick.listOpen());
    quick.closeList();
    EXPECT_FALSE(quick.listOpen());
}

TEST_F(IslandQuickControlsPageModelTest, SettingButtonsKeyCapsAndAsk) {
    auto made = page();
    IslandQuickControlsPageModel& quick = *made;
    const QList<IslandQuickSettingRow> buttons = quick.settingButtons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0].title, "Speech");
    EXPECT_FALSE(buttons[0].value.isEmpty());
    EXPECT_EQ(buttons[1].help, "Used by Cleanup, Correct Selection and Edit Selection.");
    EXPECT_TRUE(quick.showHideHelp().startsWith("Show or hide \u00B7 "));
    EXPECT_FALSE(quick.showHideCaps().isEmpty());
    EXPECT_TRUE(quick.askHelp().startsWith("Ask Korvane"));
    quick.ask();
    ASSERT_EQ(requests.assistant.actions.size(), 1U);
    EXPECT_EQ(requests.assistant.actions.back().kind, IslandAssistantAction::Kind::ask);
}

}  // namespace
}  // namespace korvane
