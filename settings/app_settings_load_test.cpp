#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/app_settings_shortcuts.h"
#include "settings/shortcuts/default_shortcuts.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using platform::PlistArray;
using platform::PlistDictionary;
using platform::PlistValue;
using testing::bytesForTest;
using testing::SettingsHarness;

constexpr std::string_view kRemoteID = "6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8";
constexpr std::string_view kGoneID = "11111111-2222-4333-8444-555555555555";

std::string remoteModelsJson(std::string_view id) {
    return std::string(R"([{"id":")") + std::string(id) +
           R"(","name":"Ollama","host":"http://localhost","port":11434,"kind":"openAICompatible"}])";
}

TEST(AppSettingsLoad, EmptyStoreGivesEveryDefaultAndWritesNothing) {
    SettingsHarness harness;
    AppSettings& s = harness.load();

    EXPECT_TRUE(harness.writes().empty());
    EXPECT_EQ(s.selectedModelID.get(), "");
    EXPECT_EQ(s.assistantTemplateID.get(), "");
    for (const auto* engine : {&s.cleanupEngineID, &s.translationEngineID, &s.assistantEngineID,
                               &s.assistantMeetingEngineID, &s.assistantChatEngineID})
        EXPECT_EQ(engine->get(), "builtin") << engine->key();
    EXPECT_EQ(s.polishModelID.get(), "gemma-4-e2b-it-qat-gguf");
    EXPECT_FALSE(s.cleanupEnabled.get());
    EXPECT_EQ(s.dictationLanguage.get(), "auto");
    EXPECT_DOUBLE_EQ(s.voiceThreshold.get(), 0.1);
    EXPECT_DOUBLE_EQ(s.minSpeechDuration.get(), 1.0);
    EXPECT_DOUBLE_EQ(s.speechSilenceTimeout.get(), 2.0);
    EXPECT_EQ(s.soundTheme.get(), SoundTheme::tinkPop);
    EXPECT_EQ(s.historyRetention.get(), HistoryRetention::month);
    EXPECT_EQ(s.islandShape.get(), IslandShapeStyle::ridud);
    EXPECT_EQ(s.islandPosition.get(), IslandPosition::top);
    EXPECT_EQ(s.islandFullChargeLevel.get(), 100);
    EXPECT_TRUE(s.hideFromScreenSharing.get());
    EXPECT_EQ(s.islandHomeWidgets.get(), IslandHomeWidgets::standard());
    EXPECT_FALSE(s.islandWeatherPlace.get());
    EXPECT_EQ(s.clipboardExcludedApps.get(), defaultClipboardExcludedApps());
    // The eight password managers, and those with Linux packages again by desktop-file id.
    EXPECT_EQ(s.clipboardExcludedApps.get().size(), 13u);
    EXPECT_NE(std::find(s.clipboardExcludedApps.get().begin(), s.clipboardExcludedApps.get().end(),
                        "org.keepassxc.KeePassXC"),
              s.clipboardExcludedApps.get().end());
    EXPECT_EQ(s.wallpaperCollection.get(), "pictures");
    EXPECT_EQ(s.wallpaperShuffleSource.get(), "pictures");
    EXPECT_EQ(s.wallpaperPlacement.get(), WallpaperPlacement::fill);
    EXPECT_EQ(s.wallpaperShuffle.get(), WallpaperShuffleInterval::never);
    EXPECT_FALSE(s.remindersListID.get());
    EXPECT_EQ(s.assistantLanguage.get(), "en");
    EXPECT_EQ(s.assistantMeetingLanguage.get(), "en");
    EXPECT_DOUBLE_EQ(s.assistantPanelOpacity.get(), 0.9);
    EXPECT_FALSE(s.assistantPanelAnchor.get());
    EXPECT_FALSE(s.assistantPanelSize.get());
    EXPECT_FALSE(s.assistantCompactPanelSize.get());
    EXPECT_EQ(s.assistantCaptureTarget.get(), ScreenshotTargetKind::screen);
    EXPECT_EQ(s.assistantSessionRetention.get(), AssistantSessionRetention::forever);
    EXPECT_DOUBLE_EQ(s.assistantSidebarWidth.get(), 250);
    EXPECT_DOUBLE_EQ(s.assistantTranscriptWidth.get(), 280);
    EXPECT_DOUBLE_EQ(s.assistantAnswerTextSize.get(), 13);
    EXPECT_TRUE(s.assistantLabelColors.get().empty());
    EXPECT_TRUE(s.remoteModels.get().empty());
    EXPECT_TRUE(s.assistantTemplates.get().empty());
    EXPECT_EQ(s.assistantNotesFormat.get(), AssistantNotesFormat::automatic);
    EXPECT_EQ(s.assistantMeetingOutput.get(), AssistantMeetingOutput::notes);
    EXPECT_EQ(s.calendarNudgeMode.get(), CalendarNudgeMode::ask);
    EXPECT_EQ(s.calendarStopMode.get(), CalendarStopMode::ask);
    EXPECT_DOUBLE_EQ(s.calendarCountdownSeconds.get(), 60);
    EXPECT_DOUBLE_EQ(s.longSessionStopAfter.get(), 3600);
    EXPECT_TRUE(s.calendarSeriesPreferences.get().empty());
    EXPECT_EQ(s.onboardingStep.get(), 0);
    EXPECT_EQ(s.translationTargetLanguage.get(), "en");
    EXPECT_EQ(s.selectionTranslationTargetLanguage.get(), "en");
    EXPECT_EQ(s.screenRecordingFramesPerSecond.get(), 30);
    EXPECT_EQ(s.screenRecordingFormat.get(), ScreenRecordingFormat::mp4);
    EXPECT_EQ(s.colorPickerFormat.get(), ColorFormat::hex);
    EXPECT_EQ(s.cameraMirrorShape.get(), CameraMirrorShape::rectangle);
    EXPECT_DOUBLE_EQ(s.cameraMirrorHeight.get(), 220);
    EXPECT_FALSE(s.cameraMirrorPlace.get());
    // Screenshots without a system screen-capture domain: PNG into the Desktop folder.
    const std::string desktop = harness.paths.userDirectory(platform::UserDirectory::Desktop);
    EXPECT_EQ(s.screenshotFolder.get(), desktop);
    EXPECT_EQ(s.screenRecordingFolder.get(), desktop);
    EXPECT_EQ(s.screenshotFormat.get(), ScreenshotFileFormat::png);
    EXPECT_TRUE(s.screenshotSavesToFolder.get());
    EXPECT_TRUE(s.screenshotShowsPreview.get());
    EXPECT_TRUE(s.screenshotWindowShadow.get());
}

TEST(AppSettingsLoad, FlagDefaults) {
    struct Case {
        Setting<bool> AppSettings::*member;
        bool expected;
    };
    const Case cases[] = {
        {&AppSettings::keepModelReady, true},
        {&AppSettings::onboardingCompleted, false},
        {&AppSettings::showOnboardingAtStartup, true},
        {&AppSettings::voiceCommandsEnabled, true},
        {&AppSettings::directInput, false},
        {&AppSettings::voiceThresholdEnabled, false},
        {&AppSettings::correctSelectionEnabled, true},
        {&AppSettings::editSelectionEnabled, true},
        {&AppSettings::translateSelectionEnabled, true},
        {&AppSettings::islandHoverToOpen, true},
        {&AppSettings::islandAutoCollapse, true},
        {&AppSettings::islandShowOverFullScreen, true},
        {&AppSettings::islandNowPlayingEnabled, true},
        {&AppSettings::islandLyricsEnabled, false},
        {&AppSettings::islandCoverArtEnabled, true},
        {&AppSettings::islandWeatherEnabled, true},
        {&AppSettings::islandLockScreenWidgetsEnabled, true},
        {&AppSettings::keepAwakeStaysActive, false},
        {&AppSettings::clipboardHistoryEnabled, false},
        {&AppSettings::clipboardClickPastes, true},
        {&AppSettings::clipboardCompactCards, true},
        {&AppSettings::screenshotCopiesToClipboard, true},
        {&AppSettings::screenshotKeepsRecents, true},
        {&AppSettings::screenRecordingMicrophone, false},
        {&AppSettings::screenRecordingSystemAudio, false},
        {&AppSettings::screenRecordingShowsClicks, false},
        {&AppSettings::screenRecordingCountsDown, true},
        {&AppSettings::colorPickerCopiesOnPick, true},
        {&AppSettings::colorPickerLowercaseHex, false},
        {&AppSettings::colorPickerShowsCard, true},
        {&AppSettings::cameraMirrorFlips, true},
        {&AppSettings::cameraMirrorGuides, false},
        {&AppSettings::islandDictationEnabled, true},
        {&AppSettings::islandAssistantEnabled, true},
        {&AppSettings::islandMeetingPromptsEnabled, true},
        {&AppSettings::islandMeetingSoonEnabled, true},
        {&AppSettings::islandMediaKeysEnabled, true},
        {&AppSettings::islandAlertCharging, true},
        {&AppSettings::islandAlertFullCharge, true},
        {&AppSettings::islandAlertLowBattery, true},
        {&AppSettings::islandAlertAccessories, true},
        {&AppSettings::islandAlertCapsLock, true},
        {&AppSettings::islandAlertDrives, true},
        {&AppSettings::islandAlertDownloads, false},
        {&AppSettings::islandDownloadsEnabled, false},
        {&AppSettings::islandDownloadsOnRidud, true},
        {&AppSettings::wallpaperAllSpaces, true},
        {&AppSettings::islandAppNotificationsEnabled, false},
        {&AppSettings::islandAppNotificationsKeepList, true},
        {&AppSettings::remindersAlertOnRidud, true},
        {&AppSettings::remindersPlaysSound, false},
        {&AppSettings::escToStop, true},
        {&AppSettings::processAudioAfterEsc, false},
        {&AppSettings::launchAtLogin, false},
        {&AppSettings::playSoundEffect, true},
        {&AppSettings::saveTextToClipboard, false},
        {&AppSettings::cleanupEnabled, false},
        {&AppSettings::keepPolishModelReady, false},
        {&AppSettings::assistantEchoCancellation, true},
        {&AppSettings::assistantAutoAnswer, false},
        {&AppSettings::assistantSessionHistoryEnabled, true},
        {&AppSettings::assistantSidebarVisible, false},
        {&AppSettings::assistantCompactMode, false},
        {&AppSettings::assistantTranscriptCollapsed, false},
        {&AppSettings::weeklyReportEnabled, true},
        {&AppSettings::calendarEnabled, false},
        {&AppSettings::calendarAttachOnStop, true},
        {&AppSettings::calendarSendNamesToRemote, false},
        {&AppSettings::calendarAutoRecordingDisclosed, false},
        {&AppSettings::historyEnabled, true},
        {&AppSettings::hideFromScreenSharing, true},
    };
    SettingsHarness harness;
    AppSettings& s = harness.load();
    for (const auto& c : cases)
        EXPECT_EQ((s.*c.member).get(), c.expected) << (s.*c.member).key();
}

TEST(AppSettingsLoad, ShortcutDefaultsAndOptionalShortcutsUnset) {
    SettingsHarness harness;
    AppSettings& s = harness.load();
    EXPECT_EQ(s.shortcut.get(), DefaultShortcuts::recording());
    EXPECT_EQ(s.translateShortcut.get(), DefaultShortcuts::translate());
    EXPECT_EQ(s.assistantShortcut.get(), DefaultShortcuts::assistant());
    EXPECT_EQ(s.openSettingsShortcut.get(), DefaultShortcuts::openSettings());
    EXPECT_EQ(s.reminderShortcut.get(), DefaultShortcuts::reminder());
    EXPECT_EQ(s.askBarShortcut.get(), DefaultShortcuts::askBar());
    for (const auto* optional :
         {&s.lastTranslateShortcut, &s.screenshotShortcut, &s.screenshotTextShortcut,
          &s.screenRecordingShortcut, &s.colorPickerShortcut, &s.cameraMirrorShortcut,
          &s.microphoneMuteShortcut, &s.assistantAnswerShortcut, &s.assistantListenShortcut,
          &s.meetingRecordShortcut})
        EXPECT_FALSE(optional->get()) << optional->key();
    EXPECT_TRUE(s.assistantPanelShortcuts.get().empty());
}

TEST(AppSettingsLoad, ARealisticStoreLoadsEveryValueAndWritesNothing) {
    const PlistDictionary stored = testing::realisticSettingsStoreForTest();
    ASSERT_EQ(stored.size(), 178u);
    SettingsHarness harness(stored);
    AppSettings& s = harness.load();
    EXPECT_TRUE(harness.writes().empty());
    EXPECT_EQ(s.polishModelID.get(), "qwen3-1.7b-gguf");
    EXPECT_EQ(s.assistantEngineID.get(), "remote:" + std::string(kRemoteID));
    EXPECT_EQ(s.remoteModels.get().size(), 1u);
    EXPECT_EQ(s.assistantTemplates.get().size(), 1u);
    EXPECT_EQ(s.islandPosition.get(), IslandPosition::bottom);
    EXPECT_EQ(s.calendarNudgeMode.get(), CalendarNudgeMode::automatic);
    EXPECT_EQ(s.calendarStopMode.get(), CalendarStopMode::off);
    EXPECT_EQ(s.islandWeatherPlace.get()->name, "Lisbon");
    EXPECT_EQ(s.islandMusicPlayer.get(), "org.mpris.MediaPlayer2.rhythmbox");
    EXPECT_EQ(s.islandLyricsServiceAddress.get(), "https://lyrics.example.org");
    EXPECT_EQ(s.islandWeatherServiceAddress.get(), "https://weather.example.org");
    EXPECT_EQ(s.islandWeatherAlertsAddress.get(), "https://alerts.example.org");
    EXPECT_TRUE(s.islandWeatherLocationAllowed.get());
    EXPECT_EQ(s.islandWeatherPlacesAddress.get(), "https://places.example.org");
    EXPECT_EQ(s.islandWeatherPlaceNamesAddress.get(), "https://names.example.org");
    EXPECT_EQ(s.assistantPanelShortcuts.get().size(), 1u);
    EXPECT_EQ(s.cameraMirrorPlace.get(), (CameraMirrorPlace{120, 640}));
    EXPECT_EQ(s.assistantPanelSize.get(), (SettingSize{720, 540}));
    EXPECT_EQ(s.assistantLabelColors.get().at("chat|ideas"), 6);
    EXPECT_EQ(s.onboardingStep.get(), 7);
}

TEST(AppSettingsLoad, NumbersAreClampedOnReadOnly) {
    struct Case {
        const char* key;
        PlistValue stored;
        Setting<double> AppSettings::*member;
        double expected;
    };
    const Case cases[] = {
        {"voiceThreshold", 1.5, &AppSettings::voiceThreshold, 0.8},
        {"voiceThreshold", 0.9, &AppSettings::voiceThreshold, 0.8},
        {"voiceThreshold", 0.001, &AppSettings::voiceThreshold, 0.02},
        {"voiceThreshold", 0.3, &AppSettings::voiceThreshold, 0.3},
        {"speechSilenceTimeout", std::int64_t{10}, &AppSettings::speechSilenceTimeout, 3},
        {"speechSilenceTimeout", 0.1, &AppSettings::speechSilenceTimeout, 0.5},
        {"minSpeechDuration", -1.0, &AppSettings::minSpeechDuration, 0},
        {"minSpeechDuration", 9.0, &AppSettings::minSpeechDuration, 5},
        // A number written as text is no number: the default.
        {"minSpeechDuration", "2", &AppSettings::minSpeechDuration, 1.0},
        // Others take any number.
        {"cameraMirrorHeight", 5000.0, &AppSettings::cameraMirrorHeight, 5000},
        {"assistantPanelOpacity", -3.0, &AppSettings::assistantPanelOpacity, -3},
        {"longSessionStopAfter", std::int64_t{60}, &AppSettings::longSessionStopAfter, 60},
    };
    for (const auto& c : cases) {
        SettingsHarness harness({{c.key, c.stored}});
        AppSettings& s = harness.load();
        EXPECT_DOUBLE_EQ((s.*c.member).get(), c.expected) << c.key;
        // The stored value stays until the setting is assigned.
        EXPECT_EQ(harness.stored(c.key), c.stored) << c.key;
        EXPECT_TRUE(harness.writes().empty()) << c.key;
    }
}

TEST(AppSettingsLoad, FullChargeLevelSnapsToFiveSteps) {
    const std::pair<PlistValue, std::int64_t> cases[] = {
        {std::int64_t{82}, 80},
        {std::int64_t{83}, 85},
        {std::int64_t{92}, 90},
        {std::int64_t{93}, 95},
        {std::int64_t{97}, 95},
        {std::int64_t{98}, 100},
        {std::int64_t{50}, 80},
        {std::int64_t{1000}, 100},
        {88.0, 90},
        // Not a whole number: the default 100.
        {88.5, 100},
        {"85", 100},
    };
    for (const auto& [stored, expected] : cases) {
        SettingsHarness harness({{"islandFullChargeLevel", stored}});
        EXPECT_EQ(harness.load().islandFullChargeLevel.get(), expected)
            << (stored.as<std::int64_t>() ? *stored.as<std::int64_t>() : -1);
    }
}

TEST(AppSettingsLoad, OnlyBooleansAndZeroOrOneAreFlags) {
    const std::pair<PlistValue, bool> cases[] = {
        {true, true},
        {std::int64_t{1}, true},
        {1.0, true},
        {std::int64_t{0}, false},
        // Not a flag: the default (false).
        {"YES", false},
        {"true", false},
        {std::int64_t{2}, false},
        {0.5, false},
    };
    for (const auto& [stored, expected] : cases) {
        SettingsHarness harness({{"directInput", stored}});
        EXPECT_EQ(harness.load().directInput.get(), expected);
    }
    // The same default-true flag shows that a rejected value gives the default, not false.
    SettingsHarness harness(PlistDictionary{{"keepModelReady", "NO"}});
    EXPECT_TRUE(harness.load().keepModelReady.get());
}

TEST(AppSettingsLoad, EnumerationsNeedTheExactCaseName) {
    SettingsHarness harness({{"soundTheme", "TinkPop"},
                             {"historyRetention", "Week"},
                             {"colorPickerFormat", "HEX"},
                             {"assistantSessionRetention", "week"},
                             {"islandEdge", "left"},
                             {"islandPosition", "bottom"},
                             {"calendarNudgeMode", "sometimes"},
                             {"clipboardRetention", "day"},
                             {"assistantNotesFormat", "auto"}});
    AppSettings& s = harness.load();
    EXPECT_EQ(s.soundTheme.get(), SoundTheme::tinkPop);
    EXPECT_EQ(s.historyRetention.get(), HistoryRetention::month);
    EXPECT_EQ(s.colorPickerFormat.get(), ColorFormat::hex);
    EXPECT_EQ(s.assistantSessionRetention.get(), AssistantSessionRetention::forever);
    EXPECT_EQ(s.islandPosition.get(), IslandPosition::top);  // "islandPosition" is never read
    EXPECT_EQ(s.calendarNudgeMode.get(), CalendarNudgeMode::ask);
    EXPECT_EQ(s.clipboardRetention.get(), HistoryRetention::day);
    EXPECT_EQ(s.assistantNotesFormat.get(), AssistantNotesFormat::automatic);
}

TEST(AppSettingsLoad, StoredRecordingRatesAndFormatsOfOtherFormsRecordAt30FpsInMp4) {
    struct Case {
        const char* name;
        PlistDictionary stored;
        std::int64_t framesPerSecond;
        ScreenRecordingFormat format;
    };
    const Case cases[] = {
        {"nothing stored", {}, 30, ScreenRecordingFormat::mp4},
        {"60 and hevc",
         {{"screenRecordingFramesPerSecond", std::int64_t{60}}, {"screenRecordingFormat", "hevc"}},
         60,
         ScreenRecordingFormat::hevc},
        {"60 as a whole real number",
         {{"screenRecordingFramesPerSecond", 60.0}},
         60,
         ScreenRecordingFormat::mp4},
        {"other rates",
         {{"screenRecordingFramesPerSecond", std::int64_t{45}}},
         30,
         ScreenRecordingFormat::mp4},
        {"zero",
         {{"screenRecordingFramesPerSecond", std::int64_t{0}}},
         30,
         ScreenRecordingFormat::mp4},
        {"120",
         {{"screenRecordingFramesPerSecond", std::int64_t{120}}},
         30,
         ScreenRecordingFormat::mp4},
        {"a rate as text",
         {{"screenRecordingFramesPerSecond", "60"}},
         30,
         ScreenRecordingFormat::mp4},
        {"upper-case format", {{"screenRecordingFormat", "HEVC"}}, 30, ScreenRecordingFormat::mp4},
        {"a container name", {{"screenRecordingFormat", "mov"}}, 30, ScreenRecordingFormat::mp4},
        {"a format of another type",
         {{"screenRecordingFormat", std::int64_t{1}}},
         30,
         ScreenRecordingFormat::mp4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsHarness harness(c.stored);
        AppSettings& s = harness.load();
        const ScreenRecordingOptions options = s.screenRecordingOptions();
        EXPECT_EQ(options.framesPerSecond, c.framesPerSecond);
        EXPECT_EQ(options.format, c.format);
        // Reading never rewrites what the user stored.
        EXPECT_TRUE(harness.writes().empty());
    }
    EXPECT_EQ(screenRecordingFormatTitle(ScreenRecordingFormat::mp4), "MP4 — Most Compatible");
    EXPECT_EQ(screenRecordingFormatTitle(ScreenRecordingFormat::hevc), "HEVC — Smaller Files");
}

TEST(AppSettingsLoad, CalendarStopModeIsOffOnlyForOff) {
    const std::pair<std::optional<PlistValue>, CalendarStopMode> cases[] = {
        {PlistValue("off"), CalendarStopMode::off},
        {PlistValue("ask"), CalendarStopMode::ask},
        {PlistValue("auto"), CalendarStopMode::ask},
        {std::nullopt, CalendarStopMode::ask},
    };
    for (const auto& [stored, expected] : cases) {
        PlistDictionary values;
        if (stored)
            values.emplace("calendarStopMode", *stored);
        SettingsHarness harness(values);
        EXPECT_EQ(harness.load().calendarStopMode.get(), expected);
    }
}

TEST(AppSettingsLoad, TextsAndLists) {
    SettingsHarness harness({{"remindersListID", std::int64_t{42}},
                             {"dictationLanguage", 1.5},
                             {"clipboardExcludedApps", PlistArray{}},
                             {"pinnedLanguages", PlistArray{"en", std::int64_t{3}}},
                             {"wallpaperFolders", "/home/ana/Pictures"}});
    AppSettings& s = harness.load();
    EXPECT_EQ(s.remindersListID.get(), "42");  // the text getter converts numbers
    EXPECT_EQ(s.dictationLanguage.get(), "1.5");
    EXPECT_TRUE(s.clipboardExcludedApps.get().empty());  // an empty list is the user's choice
    EXPECT_TRUE(s.pinnedLanguages.get().empty());        // a non-text element: the default
    EXPECT_TRUE(s.wallpaperFolders.get().empty());

    SettingsHarness mixed({{"clipboardExcludedApps", PlistArray{"a", std::int64_t{1}}}});
    EXPECT_EQ(mixed.load().clipboardExcludedApps.get(), defaultClipboardExcludedApps());
}

TEST(AppSettingsLoad, StructuredValuesFailAsAWhole) {
    const std::string twoModels =
        std::string(R"([{"id":")") + std::string(kRemoteID) +
        R"(","name":"A","host":"h","port":1,"kind":"openAICompatible"},{"id":"not-a-uuid"}])";
    SettingsHarness harness(
        {{"remoteModels", bytesForTest(twoModels)},
         {"assistantTemplates", bytesForTest(R"([{"name":"no id","scenario":"general"}])")},
         {"calendarSeriesPreferences",
          bytesForTest(R"({"a":{"dismissals":1},"b":{"dismissals":"many"}})")},
         {"assistantLabelColors", bytesForTest("not json")},
         {"islandWeatherPlace", bytesForTest(R"({"name":"Nowhere"})")}});
    AppSettings& s = harness.load();
    // Remote engines are read one by one (remote_model_list_setting_test.cpp): the readable one
    // loads.
    ASSERT_EQ(s.remoteModels.get().size(), 1u);
    EXPECT_EQ(s.remoteModels.get()[0].name, "A");
    EXPECT_TRUE(s.assistantTemplates.get().empty());
    EXPECT_TRUE(s.calendarSeriesPreferences.get().empty());
    EXPECT_TRUE(s.assistantLabelColors.get().empty());
    EXPECT_FALSE(s.islandWeatherPlace.get());
    EXPECT_TRUE(harness.writes().empty());
}

TEST(AppSettingsLoad, OneBadTemplateLeavesTheOthersAndTheStoredListIsKeptAsideBeforeTheNextWrite) {
    const std::string good = "0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9";
    const std::string stored = R"([{"id":")" + good +
                               R"(","name":"Screens","scenario":"interview"},)"
                               R"({"name":"no id","scenario":"general"},)"
                               R"({"id":"11111111-2222-4333-8444-555555555555","name":"Later",)"
                               R"("scenario":"fromTheFuture","defaultLabel":"x"}])";
    SettingsHarness harness(
        {{"assistantTemplates", bytesForTest(stored)}, {"assistantTemplateID", good}});
    AppSettings& s = harness.load();
    const auto& templates = s.assistantTemplates.get();
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(templates[0].name, "Screens");
    EXPECT_EQ(templates[1].name, "Later");
    EXPECT_EQ(templates[1].scenario, AssistantScenario::general);
    EXPECT_EQ(s.assistantTemplateID.get(), good);
    // Loading writes nothing, not even the copy.
    EXPECT_TRUE(harness.writes().empty());

    deleteTemplate(s, templates[1].id);
    const auto writes = harness.writes();
    ASSERT_GE(writes.size(), 2u);
    EXPECT_EQ(writes[0].key, "assistantTemplates.unreadable");
    EXPECT_EQ(writes[1].key, "assistantTemplates");
    EXPECT_EQ(testing::textOfDataForTest(*harness.stored("assistantTemplates.unreadable")), stored);
    EXPECT_EQ(s.assistantTemplates.get().size(), 1u);

    // Kept once: later writes leave the copy alone.
    saveTemplate(s, s.assistantTemplates.get().front());
    EXPECT_EQ(harness.writes().size(), writes.size() + 1);
}

TEST(AppSettingsLoad, UnreadableTemplateValuesAreKeptAsideUnderAFreeSideKey) {
    const PlistValue earlierCopy = bytesForTest("[1]");
    const PlistValue cases[] = {bytesForTest("not json"), bytesForTest(R"({"id":1})"),
                                PlistValue("a text"), bytesForTest(R"([{"id":2}])")};
    for (const auto& stored : cases) {
        SettingsHarness harness(
            {{"assistantTemplates", stored}, {"assistantTemplates.unreadable", earlierCopy}});
        AppSettings& s = harness.load();
        EXPECT_TRUE(s.assistantTemplates.get().empty());
        EXPECT_TRUE(harness.writes().empty());
        s.assistantTemplates.set({});
        EXPECT_EQ(harness.stored("assistantTemplates.unreadable"), earlierCopy);
        EXPECT_EQ(harness.stored("assistantTemplates.unreadable.2"), stored);
    }

    // A list read whole keeps nothing aside.
    SettingsHarness whole(
        {{"assistantTemplates", bytesForTest(R"([{"id":"0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9",)"
                                             R"("name":"T","scenario":"exam"}])")}});
    whole.load().assistantTemplates.set({});
    EXPECT_EQ(whole.writes().size(), 1u);
    EXPECT_FALSE(whole.stored("assistantTemplates.unreadable"));
}

TEST(AppSettingsLoad, ShortcutsWithADefaultTellClearedFromNeverSet) {
    SettingsHarness absent;
    EXPECT_EQ(absent.load().translateShortcut.get(), DefaultShortcuts::translate());

    SettingsHarness cleared({{"translateShortcut", platform::PlistData{}},
                             {"reminderShortcut", platform::PlistData{}}});
    AppSettings& s = cleared.load();
    EXPECT_FALSE(s.translateShortcut.get());
    EXPECT_FALSE(s.reminderShortcut.get());

    // A present key that does not decode also means none, not the default.
    SettingsHarness garbled(PlistDictionary{{"reminderShortcut", "keyCombo"}});
    EXPECT_FALSE(garbled.load().reminderShortcut.get());
}

TEST(AppSettingsLoad, UndecodableRequiredShortcutsGiveTheirDefault) {
    SettingsHarness harness(
        {{"shortcutV2",
          bytesForTest(
              R"({"mode":"keyCombo","keyCode":3,"modifiers":[],"doubleTapModifier":"command","doubleTapSide":"left"})")},
         {"shortcut", bytesForTest(R"({"mode":"keyCombo"})")},
         {"askBarShortcut", "doubleTap"}});
    AppSettings& s = harness.load();
    EXPECT_EQ(s.shortcut.get(), DefaultShortcuts::recording());
    EXPECT_EQ(s.askBarShortcut.get(), DefaultShortcuts::askBar());
}

TEST(AppSettingsLoad, AStoredKeyDisplayThatIsNoKeysNameReadsAsNotSet) {
    const auto stored = [](std::string display) {
        Shortcut shortcut{ShortcutMode::keyCombo,    4,
                          {HotKeyModifier::command}, std::move(display),
                          HotKeyModifier::command,   ModifierSide::either};
        return bytesForTest(toJson(shortcut).dump());
    };
    SettingsHarness harness({{"shortcutV2", stored(std::string(1 << 20, 'K'))},
                             {"reminderShortcut", stored("\x1b[2J\r\n\a")},
                             {"screenshotShortcut", stored("H")}});
    AppSettings& s = harness.load();
    EXPECT_EQ(s.shortcut.get(), DefaultShortcuts::recording());
    EXPECT_FALSE(s.reminderShortcut.get());
    ASSERT_TRUE(s.screenshotShortcut.get());
    EXPECT_EQ(s.screenshotShortcut.get()->keycaps(), (std::vector<std::string>{"Ctrl", "H"}));
}

TEST(AppSettingsLoad, PanelShortcutsDropUnknownActions) {
    const std::string combo =
        R"({"mode":"keyCombo","keyCode":36,"modifiers":["command"],"keyDisplay":"↩","doubleTapModifier":"command","doubleTapSide":"either"})";
    SettingsHarness harness(
        {{"assistantPanelShortcuts",
          bytesForTest(R"({"answer":)" + combo + R"(,"zoomIn":)" + combo + "}")}});
    const auto& map = harness.load().assistantPanelShortcuts.get();
    EXPECT_EQ(map.size(), 1u);
    EXPECT_TRUE(map.count("answer"));
}

TEST(AppSettingsLoad, OneUnreadablePanelShortcutLeavesTheOthersAndTheStoredMapIsKeptAside) {
    const std::string combo =
        R"({"mode":"keyCombo","keyCode":36,"modifiers":["command"],"keyDisplay":"↩","doubleTapModifier":"command","doubleTapSide":"either"})";
    const std::string twice =
        R"({"mode":"keyCombo","keyCode":1,"modifiers":["shift","shift"],"keyDisplay":"S","doubleTapModifier":"command","doubleTapSide":"either"})";
    const std::string stored = R"({"answer":)" + combo + R"(,"listen":)" + twice +
                               R"(,"close":{"mode":"keyCombo"},"copyAnswer":)" + combo + "}";
    SettingsHarness harness({{"assistantPanelShortcuts", bytesForTest(stored)}});
    AppSettings& s = harness.load();
    const auto& map = s.assistantPanelShortcuts.get();
    EXPECT_EQ(map.size(), 2u);
    EXPECT_TRUE(map.count("answer"));
    EXPECT_TRUE(map.count("copyAnswer"));
    EXPECT_EQ(panelShortcut(s, AssistantPanelAction::listen),
              defaultShortcut(AssistantPanelAction::listen));
    EXPECT_TRUE(harness.writes().empty());

    setPanelShortcut(s, defaultShortcut(AssistantPanelAction::answer), AssistantPanelAction::answer);
    const auto writes = harness.writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].key, "assistantPanelShortcuts.unreadable");
    EXPECT_EQ(testing::textOfDataForTest(*harness.stored("assistantPanelShortcuts.unreadable")),
              stored);
    EXPECT_EQ(writes[1].key, "assistantPanelShortcuts");
    EXPECT_EQ(s.assistantPanelShortcuts.get().size(), 1u);

    // A map read whole keeps nothing aside.
    SettingsHarness whole({{"assistantPanelShortcuts", bytesForTest(R"({"answer":)" + combo + "}")}});
    whole.load().assistantPanelShortcuts.set({});
    EXPECT_EQ(whole.writes().size(), 1u);
    EXPECT_FALSE(whole.stored("assistantPanelShortcuts.unreadable"));
}

TEST(AppSettingsLoad, PairRules) {
    struct Case {
        const char* key;
        PlistValue stored;
        std::optional<SettingPoint> anchor;
        std::optional<SettingSize> size;
        std::optional<CameraMirrorPlace> place;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"", PlistArray{500.0}, std::nullopt, SettingSize{500, 500}, std::nullopt},
        {"", PlistArray{}, std::nullopt, SettingSize{0, 0}, std::nullopt},
        {"", PlistArray{1.0, 2.0, 3.0}, std::nullopt, SettingSize{1, 3}, std::nullopt},
        {"", PlistArray{std::int64_t{4}, 5.0}, SettingPoint{4, 5}, SettingSize{4, 5},
         CameraMirrorPlace{4, 5}},
        {"", PlistArray{inf, 5.0}, SettingPoint{inf, 5}, SettingSize{inf, 5}, std::nullopt},
        {"", PlistArray{"wide", 5.0}, std::nullopt, std::nullopt, std::nullopt},
        {"", "500", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SettingsHarness harness({{"assistantPanelAnchor", c.stored},
                                 {"assistantPanelSize", c.stored},
                                 {"assistantCompactPanelSize", c.stored},
                                 {"cameraMirrorPlace", c.stored}});
        AppSettings& s = harness.load();
        EXPECT_EQ(s.assistantPanelAnchor.get(), c.anchor);
        EXPECT_EQ(s.assistantPanelSize.get(), c.size);
        EXPECT_EQ(s.assistantCompactPanelSize.get(), c.size);
        EXPECT_EQ(s.cameraMirrorPlace.get(), c.place);
    }
}

TEST(AppSettingsLoad, CameraMirrorHeightReadsOnlyAFiniteNumber) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<PlistValue, double> cases[] = {
        {PlistValue(312.5), 312.5},
        {PlistValue(inf), 220},
        {PlistValue(std::numeric_limits<double>::quiet_NaN()), 220},
        {PlistValue("tall"), 220},
    };
    for (const auto& [stored, height] : cases) {
        SettingsHarness harness({{"cameraMirrorHeight", stored}});
        EXPECT_EQ(harness.load().cameraMirrorHeight.get(), height);
    }
}

TEST(AppSettingsLoad, LegacyKeysAreReadNotWritten) {
    struct Case {
        PlistDictionary stored;
        bool hideFromScreenSharing;
        bool cleanupEnabled;
        bool downloadsEnabled;
    };
    const Case cases[] = {
        {{}, true, false, false},
        {{{"islandHideFromSharing", false}}, true, false, false},
        {{{"islandHideFromSharing", true}, {"assistantHideFromSharing", false}},
         true,
         false,
         false},
        {{{"islandHideFromSharing", false}, {"assistantHideFromSharing", false}},
         false,
         false,
         false},
        {{{"islandHideFromSharing", false},
          {"assistantHideFromSharing", false},
          {"hideFromScreenSharing", true}},
         true,
         false,
         false},
        {{{"cleanupMode", "off"}}, true, false, false},
        {{{"cleanupMode", "light"}}, true, true, false},
        {{{"cleanupMode", "light"}, {"cleanupEnabled", false}}, true, false, false},
        {{{"cleanupMode", "off"}, {"cleanupEnabled", true}}, true, true, false},
        {{{"islandAlertDownloads", true}}, true, false, true},
        {{{"islandAlertDownloads", true}, {"islandDownloadsEnabled", false}}, true, false, false},
    };
    for (const auto& c : cases) {
        SettingsHarness harness(c.stored);
        AppSettings& s = harness.load();
        EXPECT_EQ(s.hideFromScreenSharing.get(), c.hideFromScreenSharing);
        EXPECT_EQ(s.cleanupEnabled.get(), c.cleanupEnabled);
        EXPECT_EQ(s.islandDownloadsEnabled.get(), c.downloadsEnabled);
        EXPECT_TRUE(harness.writes().empty());
    }
}

TEST(AppSettingsLoad, LegacyUpNextFlagHidesTheUpNextWidget) {
    SettingsHarness kept({{"islandUpNextEnabled", true}});
    EXPECT_EQ(kept.load().islandHomeWidgets.get(), IslandHomeWidgets::standard());

    SettingsHarness hidden({{"islandUpNextEnabled", false}});
    IslandHomeWidgets expected = IslandHomeWidgets::standard();
    expected.setVisible(false, IslandWidget::upNext);
    EXPECT_EQ(hidden.load().islandHomeWidgets.get(), expected);
}

TEST(AppSettingsLoad, AHomeListReadInPartIsKeptAsideBeforeItsFirstWrite) {
    const std::string partly = R"([{"widget":"timer","size":"small","visible":true},)"
                               R"({"widget":"timer","size":7},"junk"])";
    const PlistValue cases[] = {bytesForTest(partly), bytesForTest("{not json"),
                                PlistValue("a text")};
    for (const auto& stored : cases) {
        SettingsHarness harness({{"islandHomeWidgets", stored}});
        AppSettings& s = harness.load();
        EXPECT_EQ(s.islandHomeWidgets.get().items.size(), 29u);
        EXPECT_TRUE(harness.writes().empty());
        auto changed = s.islandHomeWidgets.get();
        changed.add(IslandWidget::emoji);
        s.islandHomeWidgets.set(changed);
        EXPECT_EQ(harness.stored("islandHomeWidgets.unreadable"), stored);
    }
    // The entry that read stays on Home.
    SettingsHarness harness({{"islandHomeWidgets", bytesForTest(partly)}});
    EXPECT_EQ(harness.load().islandHomeWidgets.get().visibleItems().size(), 1u);

    // A list read whole keeps nothing aside.
    SettingsHarness whole({{"islandHomeWidgets", encodeJsonData(IslandHomeWidgets::standard())}});
    whole.load().islandHomeWidgets.set(IslandHomeWidgets{});
    EXPECT_FALSE(whole.stored("islandHomeWidgets.unreadable"));
}

TEST(AppSettingsLoad, LanguagesFallBackToEachOtherThenToTheSystem) {
    SettingsHarness german;
    german.catalogues.systemLanguage = "de";
    AppSettings& s = german.load();
    EXPECT_EQ(s.assistantLanguage.get(), "de");
    EXPECT_EQ(s.assistantMeetingLanguage.get(), "de");

    SettingsHarness french(PlistDictionary{{"assistantLanguage", "fr"}});
    EXPECT_EQ(french.load().assistantMeetingLanguage.get(), "fr");
    EXPECT_TRUE(french.writes().empty());
}

TEST(AppSettingsLoad, PolishModelResolvesAgainstTheCatalogueWithoutRewriting) {
    SettingsHarness gone(PlistDictionary{{"polishModelID", "retired-polish-model"}});
    EXPECT_EQ(gone.load().polishModelID.get(), "gemma-4-e2b-it-qat-gguf");
    EXPECT_EQ(gone.stored("polishModelID"), PlistValue("retired-polish-model"));
    EXPECT_TRUE(gone.writes().empty());
}

TEST(AppSettingsLoad, StaleSpeechModelsAreReplacedAndStored) {
    const std::pair<std::string, std::string> cases[] = {
        {"qwen3-asr-0.6b-int8", "apple-speech-analyzer"},
        {"parakeet-tdt-0.6b-v3-int8", "parakeet-ultra-0.6b-int8"},
        {"no-such-model", "apple-speech-analyzer"},
    };
    for (const auto& [stored, expected] : cases) {
        SettingsHarness harness({{"selectedModelID", stored}});
        EXPECT_EQ(harness.load().selectedModelID.get(), expected);
        EXPECT_EQ(harness.writes(), (std::vector<platform::DefaultsDomainSim::Write>{
                                        {"selectedModelID", PlistValue(expected)}}));
    }
    SettingsHarness current(PlistDictionary{{"selectedModelID", "whisper-small"}});
    EXPECT_EQ(current.load().selectedModelID.get(), "whisper-small");
    EXPECT_TRUE(current.writes().empty());
}

TEST(AppSettingsLoad, EngineChoicesInheritThenFallBackWhenTheRemoteModelIsGone) {
    const std::string gone = "remote:" + std::string(kGoneID);
    SettingsHarness harness({{"assistantEngineID", gone},
                             {"translationEngineID", "whatever"},
                             {"remoteModels", bytesForTest(remoteModelsJson(kRemoteID))}});
    AppSettings& s = harness.load();
    EXPECT_EQ(s.assistantEngineID.get(), "builtin");
    EXPECT_EQ(s.assistantMeetingEngineID.get(), "builtin");
    EXPECT_EQ(s.assistantChatEngineID.get(), "builtin");
    // A text that is no engine choice already counts as built-in and is left alone.
    EXPECT_EQ(s.translationEngineID.get(), "whatever");
    EXPECT_EQ(harness.writes(), (std::vector<platform::DefaultsDomainSim::Write>{
                                    {"assistantEngineID", PlistValue("builtin")},
                                    {"assistantMeetingEngineID", PlistValue("builtin")},
                                    {"assistantChatEngineID", PlistValue("builtin")},
                                }));

    const std::string existing = "remote:" + std::string(kRemoteID);
    SettingsHarness kept({{"assistantEngineID", existing},
                          {"remoteModels", bytesForTest(remoteModelsJson(kRemoteID))}});
    AppSettings& k = kept.load();
    EXPECT_EQ(k.assistantMeetingEngineID.get(), existing);
    EXPECT_EQ(k.assistantChatEngineID.get(), existing);
    EXPECT_TRUE(kept.writes().empty());
}

TEST(AppSettingsLoad, TemplateChoiceMustMatchTheUpperCaseId) {
    const std::string id = "0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9";
    const std::string templates = R"([{"id":")" + id + R"(","name":"T","scenario":"general"}])";
    std::string lower = id;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::pair<std::string, std::string> cases[] = {
        {id, id},
        {lower, ""},
        {"3F2504E0-4F89-41D3-9A0C-0305E82C3301", ""},
    };
    for (const auto& [stored, expected] : cases) {
        SettingsHarness harness(
            {{"assistantTemplateID", stored}, {"assistantTemplates", bytesForTest(templates)}});
        EXPECT_EQ(harness.load().assistantTemplateID.get(), expected);
        EXPECT_EQ(harness.writes().empty(), expected == stored);
    }
}

TEST(AppSettingsLoad, TheTemplateChoiceIsKeptWhileItsListDoesNotRead) {
    const std::string chosen = "0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9";
    const PlistValue unreadable[] = {
        bytesForTest("not json"),
        PlistValue("a text"),
        // The chosen template is the entry that does not decode (it has no name); the other loads.
        bytesForTest(R"([{"id":")" + chosen +
                     R"(","scenario":"exam"},)"
                     R"({"id":"11111111-2222-4333-8444-555555555555","name":"Other",)"
                     R"("scenario":"general"}])"),
    };
    for (const PlistValue& stored : unreadable) {
        SettingsHarness harness({{"assistantTemplateID", chosen}, {"assistantTemplates", stored}});
        AppSettings& s = harness.load();
        EXPECT_EQ(s.assistantTemplateID.get(), chosen);
        EXPECT_TRUE(harness.writes().empty());
    }
}

TEST(AppSettingsLoad, ScreenCaptureDomainGivesScreenshotDefaults) {
    SettingsHarness harness({}, PlistDictionary{{"target", "clipboard"},
                                                {"location", "~/Pictures/Shots"},
                                                {"type", "JPG"},
                                                {"show-thumbnail", "YES"},
                                                {"disable-shadow", true}});
    AppSettings& s = harness.load();
    const std::string shots = (harness.paths.home() / "Pictures/Shots").string();
    EXPECT_FALSE(s.screenshotSavesToFolder.get());
    EXPECT_EQ(s.screenshotFolder.get(), shots);
    EXPECT_EQ(s.screenRecordingFolder.get(), shots);
    EXPECT_EQ(s.screenshotFormat.get(), ScreenshotFileFormat::jpeg);
    EXPECT_TRUE(s.screenshotShowsPreview.get());
    EXPECT_FALSE(s.screenshotWindowShadow.get());
    EXPECT_TRUE(harness.writes().empty());

    // The user's own choice wins over the system's.
    SettingsHarness own({{"screenshotSavesToFolder", true}},
                        PlistDictionary{{"target", "clipboard"}});
    EXPECT_TRUE(own.load().screenshotSavesToFolder.get());
}

}  // namespace
}  // namespace korvane
