#include "dictation/speech_models/speech_model_files.h"

#include <gtest/gtest.h>

#include <atomic>

#include "core/files/atomic_file.h"
#include "core/http/http_client.h"
#include "core/localized.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "dictation/speech_models/model_manager.h"
#include "dictation/transcription/speech_locale.h"
#include "platform/sim/audio/speech_analyzer_sim.h"
#include "settings/testing/settings_fixture.h"
#include "speech/hub/download_session.h"
#include "speech/hub/model_registry.h"
#include "speech/hub/testing/hub_repository_server.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using speech::testing::HubRepositoryServer;

const std::string kSenseVoiceRepo = "Tamberforge/sensevoice-small-coreml";
const std::string kNemotronRepo = "Tamberforge/Nemotron-3.5-ASR-Streaming-Multilingual-0.6b-CoreML";

// The speech package's downloads against a model hub on loopback.
class SpeechModelFilesTest : public ::testing::Test {
protected:
    SpeechModelFilesTest() {
        registry_.setBaseURL(hub_.base());
        sources_.modelsRoot = root_;
        sources_.context.registry = &registry_;
        sources_.context.session = &session_;
        sources_.context.environment = speech::fixedEnvironment({});
        sources_.context.sleeper = [](auto, const CancellationToken&) { return true; };
        sources_.analyzer = &analyzer_;
        sources_.currentLocale = "en-US";
    }

    void putSenseVoice() {
        for (const char* bundle : {"SenseVoicePreprocessor.mlmodelc",
                                   "SenseVoiceSmall_int8.mlmodelc", "SenseVoiceSmall.mlmodelc"}) {
            hub_.put(kSenseVoiceRepo, std::string(bundle) + "/coremldata.bin", "coreml");
            hub_.put(kSenseVoiceRepo, std::string(bundle) + "/weights/weight.bin",
                     std::string(40'000, 'w'));
        }
        hub_.put(kSenseVoiceRepo, "vocab.json", R"(["<blank>", "a"])");
    }

    Result<void> download(ModelEngine engine) {
        return downloadSpeechModelFiles(
            engine, sources_, [this](double fraction) { fractions_.push_back(fraction); });
    }

    korvane::testing::TempFolder temp_;
    fs::path root_ = temp_.path() / "Tamberlune" / "Models";
    HubRepositoryServer hub_;
    speech::ModelRegistry registry_{speech::fixedEnvironment({})};
    HttpClient client_;
    speech::DownloadSession session_{client_};
    platform::SpeechAnalyzerSim analyzer_{{.installedLocales = {"en-US"}}};
    SpeechModelFileSources sources_;
    std::vector<double> fractions_;
};

TEST_F(SpeechModelFilesTest, SenseVoiceArrivesWithItsVocabularyAndOnlyOnce) {
    putSenseVoice();
    ASSERT_TRUE(download(ModelEngine::senseVoiceInt8));
    const fs::path folder = root_ / "sensevoice-small";
    EXPECT_TRUE(fs::exists(folder / "SenseVoicePreprocessor.mlmodelc" / "coremldata.bin"));
    EXPECT_EQ(korvane::readFile(folder / "SenseVoiceSmall_int8.mlmodelc" / "weights" / "weight.bin")
                  .valueOr(""),
              std::string(40'000, 'w'));
    EXPECT_TRUE(fs::exists(folder / "vocab.json"));
    EXPECT_FALSE(fs::exists(folder / "SenseVoiceSmall.mlmodelc"));  // another precision
    ASSERT_FALSE(fractions_.empty());
    EXPECT_DOUBLE_EQ(fractions_.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(fractions_.begin(), fractions_.end()));

    const int requests = hub_.totalFileRequests();
    ASSERT_TRUE(download(ModelEngine::senseVoiceInt8));
    EXPECT_EQ(hub_.totalFileRequests(), requests);
}

TEST_F(SpeechModelFilesTest, TheMultilingualModelLandsInItsChunkFolder) {
    hub_.put(kNemotronRepo, "multilingual/2240ms/metadata.json", R"({"chunk_ms": 2240})");
    hub_.put(kNemotronRepo, "multilingual/2240ms/encoder.mlmodelc/coremldata.bin", "coreml");
    hub_.put(kNemotronRepo, "multilingual/1120ms/metadata.json", R"({"chunk_ms": 1120})");
    auto done = download(ModelEngine::nemotronMultilingual);
    ASSERT_TRUE(done) << done.error().message;
    const fs::path variant = root_ / "nemotron-multilingual" / "multilingual" / "2240ms";
    EXPECT_EQ(korvane::readFile(variant / "metadata.json").valueOr(""), R"({"chunk_ms": 2240})");
    EXPECT_TRUE(fs::exists(variant / "encoder.mlmodelc" / "coremldata.bin"));
    EXPECT_FALSE(fs::exists(root_ / "nemotron-multilingual" / "multilingual" / "1120ms"));
}

TEST_F(SpeechModelFilesTest, MissingFilesAndCancellationEndInAnError) {
    auto missing = download(ModelEngine::senseVoiceInt8);  // the hub has nothing
    ASSERT_FALSE(missing);
    EXPECT_FALSE(missing.error().message.empty());

    putSenseVoice();
    CancellationSource cancel;
    cancel.cancel();
    sources_.context.cancellation = cancel.token();
    EXPECT_FALSE(download(ModelEngine::senseVoiceInt8));
    EXPECT_FALSE(fs::exists(root_ / "sensevoice-small" / "vocab.json"));
}

TEST_F(SpeechModelFilesTest, TheSystemAnalyserIsInstalledBySystemPackagesOnly) {
    EXPECT_TRUE(download(ModelEngine::pocketSphinx));
    EXPECT_EQ(fractions_, std::vector<double>{1.0});
    EXPECT_TRUE(isSpeechLocaleInstalled(analyzer_, "en-US"));

    platform::SpeechAnalyzerSim german({.installedLocales = {"en-US"}});
    sources_.analyzer = &german;
    sources_.currentLocale = "de-DE";
    EXPECT_FALSE(isSpeechLocaleInstalled(german, "de-DE"));
    // The default speech locale falls back to an installed English recogniser.
    EXPECT_TRUE(download(ModelEngine::pocketSphinx));
    auto refused = installSpeechAssets(german, "de-DE", {});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, "speech.assetsMissing");
    EXPECT_NE(refused.error().message.find("de-DE"), std::string::npos);
}

// Marks every text with its context, so a test sees which catalogue entry a message came from.
std::string taggedText(const char* context, const char* sourceText) {
    return std::string(context) + "/" + sourceText;
}

TEST_F(SpeechModelFilesTest, WithoutAnAnalyzerTheSystemEngineSaysSoInTheInterfaceLanguage) {
    sources_.analyzer = nullptr;
    const Localizer previous = installLocalizer(&taggedText);
    auto missing = download(ModelEngine::pocketSphinx);
    installLocalizer(previous);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), (Error{"speech.engineUnavailable",
                                      "SpeechModelFiles/No speech analyzer is installed."}));
    EXPECT_TRUE(fractions_.empty());
}

TEST_F(SpeechModelFilesTest, TheModelServerCountsAsReachableForAnyAnswerBelow400) {
    const struct {
        int status;
        bool reachable;
    } cases[] = {{200, true}, {302, true}, {399, true}, {404, false}, {500, false}};
    std::atomic<int> status{200};
    // A HEAD request is answered by the GET route, without the body.
    hub_.hub().server().Get("/", [&status](const httplib::Request&, httplib::Response& response) {
        response.status = status.load();
        if (response.status == 302)
            response.set_header("Location", "http://127.0.0.1:9/elsewhere");
    });
    for (const auto& c : cases) {
        status = c.status;
        EXPECT_EQ(isModelServerReachable(sources_.context), c.reachable) << c.status;
    }
    // Nobody listening.
    speech::ModelRegistry closed{speech::fixedEnvironment({})};
    closed.setBaseURL("http://127.0.0.1:9");
    speech::HubContext nowhere = sources_.context;
    nowhere.registry = &closed;
    EXPECT_FALSE(isModelServerReachable(nowhere));
}

// The manager over the real downloads: a model downloaded from the hub is found on disk again by
// the next manager, and deleting it removes exactly its folder.
TEST_F(SpeechModelFilesTest, TheManagerDownloadsFromTheHubAndFindsTheFilesAgain) {
    putSenseVoice();
    korvane::testing::SettingsHarness settings;
    AppSettings& appSettings = settings.load();
    ManualExecutor files;
    ManualExecutor downloads;
    auto makeManager = [&] {
        return std::make_unique<ModelManager>(ModelManagerEnvironment{
            .mainQueue = settings.mainQueue,
            .settings = appSettings,
            .fileQueue = files,
            .downloadQueue = [&](ModelEngine) -> Executor& { return downloads; },
            .modelsRoot = root_,
            .downloadFiles =
                [this](ModelEngine engine, const std::function<void(double)>& progress,
                       const CancellationToken& token) {
                    SpeechModelFileSources sources = sources_;
                    sources.context.cancellation = token;
                    return downloadSpeechModelFiles(engine, sources, progress);
                },
            .systemSpeechInstalled = [] { return true; },
            .availableDiskCapacity = {},
            .modelServerReachable = {},
            .dictationIdle = {},
            .dropLoadedTranscriber = {},
        });
    };
    auto settle = [&] {
        while (files.runAll() + downloads.runAll() + settings.mainQueue.runPending() > 0) {
        }
    };
    const ASRModel senseVoice = ASRModel::model("sensevoice-small-int8");
    auto manager = makeManager();
    settle();
    manager->download(senseVoice, true);
    settle();
    EXPECT_EQ(manager->state(senseVoice), ModelDownloadState::downloaded());
    EXPECT_EQ(appSettings.selectedModelID.get(), senseVoice.id);

    auto next = makeManager();
    settle();
    EXPECT_EQ(next->state(senseVoice), ModelDownloadState::downloaded());
    EXPECT_TRUE(next->isActive(senseVoice));
    fs::create_directories(root_ / "parakeet-ultra");
    next->deleteModel(senseVoice);
    EXPECT_FALSE(fs::exists(root_ / "sensevoice-small"));
    EXPECT_TRUE(fs::exists(root_ / "parakeet-ultra"));
}

}  // namespace
}  // namespace korvane
