#include "app/settings_window/dictation/dictation_settings_view_model.h"

#include <gtest/gtest.h>

#include "app/previews/idle_model_manager.h"
#include "app/settings_window/dictation/dictation_page_values.h"
#include "core/notification_center.h"
#include "core/scheduling/manual_scheduler.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/history/history_store.h"
#include "dictation/polish/testing/engine_fixture.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "dictation/speech_models/model_manager.h"
#include "dictation/vocabulary/vocabulary_store.h"
#include "platform/sim/audio/audio_system_sim.h"
#include "platform/sim/files/paths_sim.h"
#include "platform/sim/input/event_monitors_sim.h"
#include "platform/testing/temp_folder.h"
#include "settings/settings_router.h"
#include "settings/statistics/stats_store.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using ValueKind = DictationPageValue::Kind;

TEST(DictationPageValuesTest, EachRowSaysWhereItsPartOfDictationStands) {
    const Uuid id = Uuid::random();
    struct Case {
        const char* name;
        DictationPageValue value;
        DictationPageValue expected;
    };
    const Case cases[] = {
        {"model downloaded",
         speechModelValue("Parakeet", ModelDownloadState::downloaded()),
         {ValueKind::text, false, "Parakeet"}},
        {"model downloading",
         speechModelValue("Parakeet", ModelDownloadState::downloading(0.4)),
         {ValueKind::text, false, "Downloading\u2026"}},
        {"model failed",
         speechModelValue("Parakeet", ModelDownloadState::failed("disk full")),
         {ValueKind::attention, false, "Not Downloaded"}},
        {"model missing",
         speechModelValue("Parakeet", ModelDownloadState::notDownloaded()),
         {ValueKind::attention, false, "Not Downloaded"}},
        {"no rules", vocabularyValue({}), {ValueKind::text, false, "0 replacements"}},
        {"one complete rule, one of spaces, one without phrase",
         vocabularyValue({{id, "git hub", "GitHub"}, {id, "kuber", "  \t"}, {id, "", "x"}}),
         {ValueKind::text, false, "1 replacement"}},
        {"cleanup off", cleanupValue(false, true), {ValueKind::onOff, false, ""}},
        {"cleanup on, ready", cleanupValue(true, true), {ValueKind::onOff, true, ""}},
        {"cleanup on, not ready",
         cleanupValue(true, false),
         {ValueKind::attention, false, "Not Set Up"}},
        {"translation without shortcut",
         translationValue(false, true, "German"),
         {ValueKind::onOff, false, ""}},
        {"translation ready",
         translationValue(true, true, "German"),
         {ValueKind::text, false, "German"}},
        {"translation not ready",
         translationValue(true, false, "German"),
         {ValueKind::attention, false, "Not Set Up"}},
        {"history off with records", historyValue(false, 12), {ValueKind::onOff, false, ""}},
        {"history on, empty", historyValue(true, 0), {ValueKind::text, false, "0 saved"}},
        {"history on, one", historyValue(true, 1), {ValueKind::text, false, "1 saved"}},
        {"no session yet", statisticsValue(0, 0, 0), {}},
        // Slower than typing: the time saved is none, not negative.
        {"dictation slower than typing",
         statisticsValue(1, 10, 600),
         {ValueKind::text, false, "0 sec saved"}},
        {"an hour of words", statisticsValue(3, 2400, 0), {ValueKind::text, false, "1.0 hr saved"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.name << ": " << c.value.text;
}

class DictationPaneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    DictationPaneTest() {
        audio.devicesSim().inputs = {{7, "usb-mic", "USB Microphone", 1},
                                     {8, "built-in-mic", "Built-in", 1}};
    }

    std::unique_ptr<DictationSettingsViewModel> pane() {
        return std::make_unique<DictationSettingsViewModel>(DictationPaneEnvironment{
            .settings = settings,
            .recorder = recorder,
            .devices = audio.devices(),
            .models = models,
            .polishModels = polishModels,
            .engines = fixture.factory,
            .vocabulary = vocabulary,
            .history = history,
            .stats = stats,
            .router = router,
            .capture = {monitors, notifications},
        });
    }

    testing::EngineFixture fixture;
    AppSettings& settings = fixture.settings;
    ManualScheduler& queue = fixture.harness.mainQueue;
    platform::testing::TempFolder temp;
    platform::PathsSim paths{temp.path()};
    platform::AudioSystemSim audio;
    AudioRecorder recorder{audio, queue};
    ManualExecutor idle;
    ModelManager models{
        app::idleModelManagerEnvironment(queue, settings, idle, temp.path() / "Models")};
    PolishModelManager polishModels{PolishModelManagerEnvironment{
        .mainQueue = queue,
        .defaults = settings.defaults(),
        .settings = settings,
        .applicationSupport = temp.path(),
        .hubBaseURL = "http://127.0.0.1:9/",
    }};
    VocabularyStore vocabulary{paths, queue};
    HistoryStore history{paths, settings.historyRetention, queue.clock()};
    StatsStore stats{paths, queue.clock()};
    SettingsRouter router;
    platform::EventMonitorsSim monitors;
    NotificationCenter notifications;
};

TEST_F(DictationPaneTest, TheMicrophonePickerOffersTheDefaultThenTheInputsPluggedInNow) {
    settings.inputDeviceUID.set("usb-mic");
    auto page = pane();
    EXPECT_EQ(page->microphones(),
              (QStringList{QStringLiteral("System Default"), QStringLiteral("USB Microphone"),
                           QStringLiteral("Built-in")}));
    EXPECT_EQ(recorder.inputDevices.get().size(), 2u);
    EXPECT_EQ(page->microphoneIndex(), 1);
    page->setMicrophoneIndex(0);
    EXPECT_EQ(settings.inputDeviceUID.get(), "");
    settings.inputDeviceUID.set("gone-mic");
    EXPECT_EQ(page->microphoneIndex(), -1) << "an input no longer there matches no option";
}

TEST_F(DictationPaneTest, TheSpokenLanguageIsPickedOnlyWhereTheModelCanBePinned) {
    struct Case {
        ModelEngine engine;
        bool pickable;
        const char* fixed;
        // How the footer begins: the system recognizer's language models come with the system's
        // packages, not with a recognizer of the desktop's.
        const char* footer;
    };
    const Case cases[] = {
        {ModelEngine::parakeetUltra, true, "", "Pin the language you speak"},
        {ModelEngine::pocketSphinx, false, "System Language",
         "Provided and updated by the system's packages. Korvane transcribes using your system "
         "language."},
        {ModelEngine::senseVoiceInt8, false, "Detect Automatically",
         "The spoken language is detected automatically."},
        {ModelEngine::nemotronMultilingual, false, "Detect Automatically",
         "The spoken language is detected automatically."},
    };
    for (const Case& c : cases) {
        for (const ASRModel& model : ASRModel::all()) {
            if (model.engine == c.engine)
                settings.selectedModelID.set(model.id);
        }
        auto page = pane();
        EXPECT_EQ(page->languagePickable(), c.pickable) << rawValue(c.engine);
        EXPECT_EQ(page->fixedLanguage(), QString::fromUtf8(c.fixed)) << rawValue(c.engine);
        EXPECT_TRUE(page->languageFooter().startsWith(QString::fromUtf8(c.footer)))
            << page->languageFooter().toStdString();
        if (c.pickable) {
            ASSERT_GT(page->languages().size(), 1);
            EXPECT_EQ(page->languages().front(), QStringLiteral("Detect Automatically"));
            page->setLanguageIndex(1);
            EXPECT_NE(settings.dictationLanguage.get(), "auto");
            EXPECT_EQ(page->languageIndex(), 1);
        } else {
            settings.dictationLanguage.set("auto");
            page->setLanguageIndex(1);
            EXPECT_EQ(settings.dictationLanguage.get(), "auto") << "a fixed language stays";
        }
    }
}

TEST_F(DictationPaneTest, RowsFollowTheStoresAndPushTheirPage) {
    auto page = pane();
    int redraws = 0;
    QObject::connect(page.get(), &DictationSettingsViewModel::changed, [&] { ++redraws; });
    ASSERT_EQ(page->firstRows().size(), 5);
    ASSERT_EQ(page->secondRows().size(), 2);
    EXPECT_EQ(page->firstRows()[1].title, QStringLiteral("Recording"));
    EXPECT_EQ(page->firstRows()[1].value, QString()) << "the recording row carries no value";
    EXPECT_EQ(page->firstRows()[2].value, QStringLiteral("0 replacements"));

    vocabulary.rules.set({{Uuid::random(), "git hub", "GitHub"}});
    EXPECT_GT(redraws, 0);
    EXPECT_EQ(page->firstRows()[2].value, QStringLiteral("1 replacement"));
    settings.historyEnabled.set(false);
    EXPECT_EQ(page->secondRows()[0].value, QStringLiteral("Off"));
    EXPECT_EQ(page->secondRows()[1].value, QString());

    fixture.builtinInstalled = false;
    settings.cleanupEnabled.set(true);
    EXPECT_TRUE(page->firstRows()[3].attention);
    EXPECT_EQ(page->firstRows()[3].value, QStringLiteral("Not Set Up"));

    page->openPage(6);
    ASSERT_EQ(router.path.get().size(), 1u);
    EXPECT_EQ(router.path.get().front(), SettingsPage(DictationSettingsPage::statistics));
}

}  // namespace
}  // namespace korvane
