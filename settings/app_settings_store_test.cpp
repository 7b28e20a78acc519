#include <gtest/gtest.h>

#include <utility>

#include "core/json/json.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/shortcuts/default_shortcuts.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using platform::PlistArray;
using platform::PlistData;
using platform::PlistDictionary;
using platform::PlistValue;
using testing::bytesForTest;
using testing::SettingsHarness;
using testing::textOfDataForTest;
using DefaultsDomainSimWrite = platform::DefaultsDomainSim::Write;

nlohmann::json storedJson(SettingsHarness& harness, std::string_view key) {
    const auto value = harness.stored(key);
    if (!value)
        return nullptr;
    auto json = parseJson(textOfDataForTest(*value));
    return json.ok() ? *json : nlohmann::json("<undecodable>");
}

TEST(AppSettingsStore, PlainKindsAreStoredAsThemselvesOnEveryAssignment) {
    SettingsHarness harness;
    AppSettings& s = harness.load();
    s.directInput.set(true);
    s.directInput.set(true);    // equal: stored again
    s.voiceThreshold.set(5.0);  // no clamp on the way in
    s.onboardingStep.set(3);
    s.islandFullChargeLevel.set(83);  // stored unchanged
    s.dictationLanguage.set("de");
    s.soundTheme.set(SoundTheme::morseSosumi);
    s.islandPosition.set(IslandPosition::free);
    s.calendarStopMode.set(CalendarStopMode::ask);
    s.historyRetention.set(HistoryRetention::forever);
    s.assistantNotesFormat.set(AssistantNotesFormat::automatic);
    s.calendarNudgeMode.set(CalendarNudgeMode::automatic);
    s.pinnedLanguages.set({"en", "uk"});
    s.pinnedLanguages.set({"en", "uk"});
    EXPECT_EQ(harness.writes(), (std::vector<DefaultsDomainSimWrite>{
                                    {"directInput", PlistValue(true)},
                                    {"directInput", PlistValue(true)},
                                    {"voiceThreshold", PlistValue(5.0)},
                                    {"onboardingStep", PlistValue(std::int64_t{3})},
                                    {"islandFullChargeLevel", PlistValue(std::int64_t{83})},
                                    {"dictationLanguage", PlistValue("de")},
                                    {"soundTheme", PlistValue("morseSosumi")},
                                    {"islandEdge", PlistValue("free")},
                                    {"calendarStopMode", PlistValue("ask")},
                                    {"historyRetention", PlistValue("forever")},
                                    {"assistantNotesFormat", PlistValue("auto")},
                                    {"calendarNudgeMode", PlistValue("auto")},
                                    {"pinnedLanguages", PlistValue(PlistArray{"en", "uk"})},
                                    {"pinnedLanguages", PlistValue(PlistArray{"en", "uk"})},
                                }));
}

TEST(AppSettingsStore, AbsentOptionalsRemoveTheirKey) {
    SettingsHarness harness(
        PlistDictionary{{"remindersListID", "L1"},
                        {"cameraMirrorPlace", PlistArray{1.0, 2.0}},
                        {"assistantPanelAnchor", PlistArray{3.0, 4.0}},
                        {"assistantPanelSize", PlistArray{640.0, 480.0}},
                        {"islandWeatherPlace",
                         bytesForTest(R"({"name":"Oslo","latitude":59.9,"longitude":10.7})")}});
    AppSettings& s = harness.load();
    s.remindersListID.set(std::nullopt);
    s.cameraMirrorPlace.set(std::nullopt);
    s.assistantPanelAnchor.set(std::nullopt);
    s.assistantPanelSize.set(std::nullopt);
    s.islandWeatherPlace.set(std::nullopt);
    for (const char* key : {"remindersListID", "cameraMirrorPlace", "assistantPanelAnchor",
                            "assistantPanelSize", "islandWeatherPlace"})
        EXPECT_FALSE(harness.stored(key)) << key;

    s.assistantPanelSize.set(SettingSize{640, 480});
    s.cameraMirrorPlace.set(CameraMirrorPlace{10, -20.5});
    EXPECT_EQ(harness.stored("assistantPanelSize"), PlistValue(PlistArray{640.0, 480.0}));
    EXPECT_EQ(harness.stored("cameraMirrorPlace"), PlistValue(PlistArray{10.0, -20.5}));
}

TEST(AppSettingsStore, StructuredValuesAreStoredAsJsonData) {
    SettingsHarness harness;
    AppSettings& s = harness.load();
    const Uuid id = *Uuid::parse("6f1c2a3b-4d5e-4f60-8172-93a4b5c6d7e8");
    RemoteModel model;
    model.id = id;
    model.name = "Ollama";
    s.remoteModels.set({model});
    s.islandWeatherPlace.set(WeatherPlace{"Oslo", 59.9, 10.7, std::nullopt});
    s.assistantLabelColors.set({{"chat|ideas", 6}});
    s.calendarSeriesPreferences.set({});
    s.assistantPanelShortcuts.set({});

    ASSERT_TRUE(harness.stored("remoteModels")->as<PlistData>());
    const auto models = storedJson(harness, "remoteModels");
    ASSERT_TRUE(models.is_array());
    EXPECT_EQ(models[0]["id"], "6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8");
    EXPECT_EQ(models[0]["name"], "Ollama");
    EXPECT_EQ(storedJson(harness, "islandWeatherPlace")["name"], "Oslo");
    EXPECT_EQ(storedJson(harness, "assistantLabelColors"), nlohmann::json({{"chat|ideas", 6}}));
    // Empty maps are stored as empty objects, not removed.
    EXPECT_EQ(textOfDataForTest(*harness.stored("calendarSeriesPreferences")), "{}");
    EXPECT_EQ(textOfDataForTest(*harness.stored("assistantPanelShortcuts")), "{}");
    // What is stored loads back equal.
    SettingsHarness again(harness.store.standard().snapshot());
    AppSettings& reloaded = again.load();
    EXPECT_EQ(reloaded.remoteModels.get(), s.remoteModels.get());
    EXPECT_EQ(reloaded.islandWeatherPlace.get(), s.islandWeatherPlace.get());
    EXPECT_EQ(reloaded.assistantLabelColors.get(), s.assistantLabelColors.get());
}

TEST(AppSettingsStore, ShortcutsByStorageClass) {
    SettingsHarness harness;
    AppSettings& s = harness.load();

    s.shortcut.set(DefaultShortcuts::askBar());
    EXPECT_FALSE(harness.stored("shortcut"));
    const auto dictation = storedJson(harness, "shortcutV2");
    EXPECT_EQ(dictation["mode"], "doubleTap");
    EXPECT_EQ(dictation["keyCode"], -1);
    EXPECT_EQ(dictation["doubleTapSide"], "right");
    for (const char* field : {"modifiers", "keyDisplay", "doubleTapModifier"})
        EXPECT_TRUE(dictation.contains(field)) << field;

    s.screenshotShortcut.set(DefaultShortcuts::island());
    s.screenshotShortcut.set(std::nullopt);
    EXPECT_FALSE(harness.stored("screenshotShortcut"));

    s.reminderShortcut.set(std::nullopt);
    EXPECT_EQ(harness.stored("reminderShortcut"), PlistValue(PlistData{}));
    EXPECT_FALSE(harness.stored("lastTranslateShortcut"));
}

TEST(AppSettingsStore, ClearingTheTranslateShortcutRemembersTheLastOne) {
    SettingsHarness harness;
    AppSettings& s = harness.load();
    s.translateShortcut.set(std::nullopt);
    EXPECT_EQ(harness.stored("translateShortcut"), PlistValue(PlistData{}));
    EXPECT_EQ(s.lastTranslateShortcut.get(), DefaultShortcuts::translate());
    EXPECT_EQ(storedJson(harness, "lastTranslateShortcut")["mode"], "doubleTap");

    // Clearing again keeps the memory; a new shortcut leaves it too.
    s.translateShortcut.set(std::nullopt);
    EXPECT_EQ(s.lastTranslateShortcut.get(), DefaultShortcuts::translate());
    s.translateShortcut.set(DefaultShortcuts::askBar());
    EXPECT_EQ(s.lastTranslateShortcut.get(), DefaultShortcuts::translate());

    // Reloaded, the cleared shortcut stays cleared.
    s.translateShortcut.set(std::nullopt);
    SettingsHarness again(harness.store.standard().snapshot());
    AppSettings& reloaded = again.load();
    EXPECT_FALSE(reloaded.translateShortcut.get());
    EXPECT_EQ(reloaded.lastTranslateShortcut.get(), DefaultShortcuts::askBar());
}

TEST(AppSettingsStore, SubscribersHearEveryAssignmentBeforeItIsStored) {
    SettingsHarness harness;
    AppSettings& s = harness.load();
    std::vector<std::pair<bool, std::optional<PlistValue>>> seen;
    auto token = s.voiceThresholdEnabled.subscribe(
        [&](bool value) { seen.emplace_back(value, harness.stored("voiceThresholdEnabled")); });
    s.voiceThresholdEnabled.set(true);
    s.voiceThresholdEnabled.set(true);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, true);
    EXPECT_FALSE(seen[0].second);  // not stored yet when announced
    EXPECT_EQ(seen[1].second, PlistValue(true));
    EXPECT_EQ(harness.stored("voiceThresholdEnabled"), PlistValue(true));
}

TEST(AppSettingsStore, AValueTheStoreWouldRefuseIsNeitherAnnouncedNorKept) {
    const std::string unreadable(20'000, '[');
    SettingsHarness harness({{"assistantMeetingContext", "Planning"},
                             {"assistantTemplates", bytesForTest(unreadable)}});
    AppSettings& s = harness.load();
    harness.store.standard().setSizeLimit(32'000);
    int announced = 0;
    auto token = s.assistantMeetingContext.subscribe([&](const std::string&) { ++announced; });

    // A paste past what the store holds: refused with the store's message, the old value kept.
    const auto refused = s.assistantMeetingContext.trySet(std::string(40'000, 'p'));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, "too-large");
    s.assistantMeetingContext.set(std::string(40'000, 'p'));
    EXPECT_EQ(s.assistantMeetingContext.get(), "Planning");
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(harness.writes().empty());

    // A template list whose unreadable stored value would not fit beside its copy writes neither,
    // and keeps the value it could not read for a later write.
    AssistantTemplate added;
    added.id = Uuid::random();
    added.name = "Standups";
    EXPECT_FALSE(trySaveTemplate(s, added));
    EXPECT_TRUE(s.assistantTemplates.get().empty());
    EXPECT_TRUE(s.assistantTemplates.holdsUnreadValue());
    EXPECT_TRUE(harness.writes().empty());

    // What fits goes through as before.
    ASSERT_TRUE(s.assistantMeetingContext.trySet("Quarterly planning"));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(harness.stored("assistantMeetingContext"), PlistValue("Quarterly planning"));
    harness.store.standard().setSizeLimit(std::nullopt);
    ASSERT_TRUE(trySaveTemplate(s, added));
    EXPECT_EQ(harness.stored("assistantTemplates.unreadable"),
              PlistValue(bytesForTest(unreadable)));
    EXPECT_EQ(s.assistantTemplates.get(), std::vector<AssistantTemplate>{added});
}

TEST(AppSettingsStore, VoiceSensitivityMirrorsTheThreshold) {
    SettingsHarness harness;
    AppSettings& s = harness.load();
    s.setVoiceSensitivity(0.9);
    EXPECT_EQ(harness.stored("voiceThreshold"), PlistValue(0.02));
    s.setVoiceSensitivity(0);
    EXPECT_EQ(harness.stored("voiceThreshold"), PlistValue(0.8));
    s.voiceThreshold.set(0.1);
    EXPECT_NEAR(s.voiceSensitivity(), 0.72, 1e-12);
    EXPECT_EQ(0.8200000000000001 - 0.1, s.voiceSensitivity());
}

TEST(AppSettingsStore, IslandFreeAnchorIsReadFromTheStoreEachTime) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<std::optional<PlistValue>, std::optional<SettingPoint>> cases[] = {
        {PlistValue(PlistArray{10.0, std::int64_t{20}}), SettingPoint{10, 20}},
        {PlistValue(PlistArray{1.0, 2.0, 3.0}), std::nullopt},
        {PlistValue(PlistArray{1.0, inf}), std::nullopt},
        {PlistValue("10,20"), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    SettingsHarness harness;
    AppSettings& s = harness.load();
    for (const auto& [stored, expected] : cases) {
        if (stored) {
            harness.store.standard().set("islandFreeAnchor", *stored);
        } else {
            harness.store.standard().remove("islandFreeAnchor");
        }
        EXPECT_EQ(s.islandFreeAnchor(), expected);
    }
}

TEST(AppSettingsStore, RecordsForTheCaptureTools) {
    SettingsHarness harness;
    AppSettings& s = harness.load();
    EXPECT_EQ(s.screenRecordingOptions().framesPerSecond, 30);
    EXPECT_EQ(s.screenRecordingOptions().countdown, 3);
    EXPECT_FALSE(s.screenRecordingOptions().microphoneID);

    const std::pair<std::int64_t, std::int64_t> rates[] = {{24, 30}, {60, 60}, {120, 30}};
    for (const auto& [stored, used] : rates) {
        s.screenRecordingFramesPerSecond.set(stored);
        EXPECT_EQ(s.screenRecordingOptions().framesPerSecond, used) << stored;
    }
    s.screenRecordingCountsDown.set(false);
    s.inputDeviceUID.set("alsa_input.usb-mic");
    s.screenRecordingFolder.set("/home/ana/Videos");
    s.screenRecordingFormat.set(ScreenRecordingFormat::hevc);
    const ScreenRecordingOptions options = s.screenRecordingOptions();
    EXPECT_EQ(options.countdown, 0);
    EXPECT_EQ(options.microphoneID, "alsa_input.usb-mic");
    EXPECT_EQ(options.folder, std::filesystem::path("/home/ana/Videos"));
    EXPECT_EQ(options.format, ScreenRecordingFormat::hevc);

    s.screenshotFormat.set(ScreenshotFileFormat::jpeg);
    s.screenshotKeepsRecents.set(false);
    EXPECT_EQ(s.screenshotPreferences().format, ScreenshotFileFormat::jpeg);
    EXPECT_FALSE(s.screenshotPreferences().keepsRecents);

    s.colorPickerFormat.set(ColorFormat::oklch);
    s.colorPickerLowercaseHex.set(true);
    EXPECT_EQ(s.colorPickerPreferences(), (ColorPickerPreferences{ColorFormat::oklch, true, true}));

    s.assistantMeetingEngineID.set("remote:X");
    EXPECT_EQ(s.assistantEngineIDFor(AssistantMode::meetingNotes), "remote:X");
    EXPECT_EQ(s.assistantEngineIDFor(AssistantMode::chat), "builtin");
}

TEST(AppSettingsStore, EachAssistantModeReadsAndWritesItsOwnEngineSetting) {
    using EngineSetting = Setting<std::string> EngineSettings::*;
    const struct {
        AssistantMode mode;
        EngineSetting setting;
    } modes[] = {
        {AssistantMode::liveAnswers, &EngineSettings::assistantEngineID},
        {AssistantMode::meetingNotes, &EngineSettings::assistantMeetingEngineID},
        {AssistantMode::chat, &EngineSettings::assistantChatEngineID},
    };
    for (const auto& written : modes) {
        SCOPED_TRACE(static_cast<int>(written.mode));
        SettingsHarness harness;
        AppSettings& s = harness.load();
        s.assistantEngineSettingFor(written.mode).set("remote:written");
        for (const auto& read : modes) {
            const std::string expected = read.mode == written.mode ? "remote:written" : "builtin";
            EXPECT_EQ((s.*read.setting).get(), expected);
            EXPECT_EQ(s.assistantEngineIDFor(read.mode), expected);
            EXPECT_EQ(std::as_const(s).assistantEngineSettingFor(read.mode).get(), expected);
        }
    }
}

TEST(AppSettingsStore, ANewPolishModelUnloadsTheEngineAndReloadsOnlyWhenKeptReady) {
    SettingsHarness harness;
    AppSettings& s = harness.load();
    auto& engine = harness.catalogues;

    s.polishModelID.set("gemma-4-e2b-it-qat-gguf");  // the same id: nothing at all
    harness.mainQueue.runPending();
    EXPECT_TRUE(harness.writes().empty());
    EXPECT_EQ(engine.unloads, 0);

    s.polishModelID.set("qwen3-1.7b-gguf");  // kept ready is off: unload only
    EXPECT_EQ(harness.stored("polishModelID"), PlistValue("qwen3-1.7b-gguf"));
    EXPECT_EQ(engine.unloads, 0);  // a task of its own, not inside the assignment
    harness.mainQueue.runPending();
    EXPECT_EQ(engine.unloads, 1);
    EXPECT_EQ(engine.loads, 0);

    s.keepPolishModelReady.set(true);
    engine.holdUnload = true;
    s.polishModelID.set("gemma-4-e2b-it-qat-gguf");
    harness.mainQueue.runPending();
    EXPECT_EQ(engine.unloads, 2);
    EXPECT_EQ(engine.loads, 0);  // waits for the unload
    engine.finishUnload();
    harness.mainQueue.runPending();
    EXPECT_EQ(engine.loads, 1);

    // A model whose file is not installed is not loaded.
    engine.holdUnload = false;
    engine.installedPolishModels.erase("qwen3-1.7b-gguf");
    s.polishModelID.set("qwen3-1.7b-gguf");
    harness.mainQueue.runPending();
    EXPECT_EQ(engine.unloads, 3);
    EXPECT_EQ(engine.loads, 1);
}

TEST(AppSettingsStore, APolishTaskQueuedWhenTheSettingsGoDoesNothing) {
    SettingsHarness harness;
    harness.load().polishModelID.set("qwen3-1.7b-gguf");
    harness.settings.reset();
    harness.mainQueue.runPending();
    EXPECT_EQ(harness.catalogues.unloads, 0);
}

}  // namespace
}  // namespace korvane
