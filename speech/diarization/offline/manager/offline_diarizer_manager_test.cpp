// The whole offline pipeline over tiny models the runtime executes, fetched from a loopback model
// hub: two espeak-ng voices taking turns, as samples and as files at other rates, the export, a
// prepared diarization clustered twice, and model preparation.

#include "speech/diarization/offline/manager/offline_diarizer_manager.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/files/atomic_file.h"
#include "core/http/http_client.h"
#include "core/testing/log_capture.h"
#include "platform/ml/model.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/testing/temp_folder.h"
#include "speech/audio/audio_converter.h"
#include "speech/audio/audio_wav.h"
#include "speech/diarization/metrics/diarization_der.h"
#include "speech/diarization/offline/testing/tiny_offline_pipeline_models.h"
#include "speech/diarization/testing/hub_folder_publishing.h"
#include "speech/diarization/testing/mil_runtime_scope.h"
#include "speech/diarization/testing/two_voice_conversation.h"
#include "speech/hub/download_config.h"
#include "speech/hub/hub_http.h"
#include "speech/hub/download_session.h"
#include "speech/hub/model_registry.h"
#include "speech/hub/testing/hub_repository_server.h"
#include "speech/models/repo.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOfflineDiarizerRepo = "Tamberforge/speaker-diarization-coreml";

std::vector<DERSpeakerSegment> offlineHypothesisOf(const DiarizationResult& result) {
    std::vector<DERSpeakerSegment> segments;
    for (const auto& segment : result.segments)
        segments.push_back({segment.speakerId, segment.startTimeSeconds, segment.endTimeSeconds});
    return segments;
}

void expectOfflineTurns(const DiarizationResult& result) {
    const auto& conversation = testing::twoVoiceConversation();
    const auto der = DiarizationDER::compute(conversation.turns, offlineHypothesisOf(result), 0.01, 0.25);
    ASSERT_TRUE(der);
    EXPECT_LT(der->der, 0.2) << "miss " << der->miss << " false alarm " << der->falseAlarm << " confusion "
                             << der->confusion;
    EXPECT_EQ(der->mapping.size(), 2u);
    ASSERT_TRUE(result.speakerDatabase);
    EXPECT_EQ(result.speakerDatabase->size(), 2u);
}

class OfflineDiarizerManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch_ = new platform::testing::TempFolder;
        testing::writeTinyOfflinePipelineModels(scratch_->path());
    }
    static void TearDownTestSuite() {
        delete scratch_;
        scratch_ = nullptr;
    }
    void SetUp() override {
        testing::publishFolder(hub_, kOfflineDiarizerRepo, "", scratch_->path(), std::string(revision(Repo::diarizer)));
        registry_.setBaseURL(hub_.base());
        context_.registry = &registry_;
        context_.session = &session_;
        context_.environment = fixedEnvironment({});
        setHubOfflineMode(false);
    }
    fs::path root() const { return folder_.path() / "Models"; }
    std::unique_ptr<OfflineDiarizerManager> ready(OfflineDiarizerConfig config = OfflineDiarizerConfig::defaults()) {
        auto manager = std::make_unique<OfflineDiarizerManager>(config);
        auto prepared = manager->prepareModels(root(), std::nullopt, false, &context_);
        EXPECT_TRUE(prepared) << prepared.error().message;
        return manager;
    }
    fs::path wavAt(double rate) {
        const auto& samples = testing::twoVoiceConversation().samples;
        auto converted = AudioConverter::withSampleRate(rate).resample(samples, 16000);
        EXPECT_TRUE(converted);
        auto bytes = AudioWAV::data(*converted, rate, false);
        EXPECT_TRUE(bytes);
        const fs::path path = folder_.path() / fmt::format("conversation-{}.wav", static_cast<int>(rate));
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        return path;
    }

    static platform::testing::TempFolder* scratch_;
    platform::testing::TempFolder folder_;
    testing::SimSpeechEnvironment speechEnvironment_;
    testing::MilRuntimeScope runtime_;
    testing::HubRepositoryServer hub_;
    ModelRegistry registry_{fixedEnvironment({})};
    HttpClient client_;
    DownloadSession session_{client_};
    HubContext context_;
};

platform::testing::TempFolder* OfflineDiarizerManagerTest::scratch_ = nullptr;

TEST_F(OfflineDiarizerManagerTest, TwoVoicesTakingTurnsBecomeTwoSpeakers) {
    auto manager = ready();
    ASSERT_TRUE(manager->models());
    EXPECT_GT(hub_.totalFileRequests(), 0);
    const auto& conversation = testing::twoVoiceConversation();
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    auto result = manager->process(conversation.samples,
                                   [&](std::int64_t done, std::int64_t total) { progress.emplace_back(done, total); });
    ASSERT_TRUE(result) << result.error().message;
    expectOfflineTurns(*result);
    // Chunks numbered from 1 against one estimate for the whole run.
    ASSERT_FALSE(progress.empty());
    const std::int64_t step = OfflineDiarizerConfig::defaults().segmentation.stepSamples();
    const auto estimate = static_cast<std::int64_t>((conversation.samples.size() + step - 1) / step);
    for (std::size_t i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], (std::pair<std::int64_t, std::int64_t>{static_cast<std::int64_t>(i) + 1, estimate}));
    ASSERT_TRUE(result->timings);
    EXPECT_GE(result->timings->postProcessingSeconds, 0.0);
    EXPECT_FALSE(result->chunkEmbeddings);

    // Stretches no cluster claims are embedded again; the two voices stay apart.
    auto reembedding = OfflineDiarizerConfig::defaults();
    reembedding.zeroVoteReembed.enabled = true;
    OfflineDiarizerManager reembedder(reembedding);
    reembedder.initialize(*manager->models());
    auto again = reembedder.process(conversation.samples);
    ASSERT_TRUE(again) << again.error().message;
    expectOfflineTurns(*again);

    // Prepared models are not loaded again.
    const int requests = hub_.totalFileRequests();
    ASSERT_TRUE(manager->prepareModels(root(), std::nullopt, false, &context_));
    EXPECT_EQ(hub_.totalFileRequests(), requests);
}

TEST_F(OfflineDiarizerManagerTest, FilesAtOtherRatesAreConvertedAndTheirTemporarySamplesRemoved) {
    auto manager = ready();
    for (const double rate : {48000.0, 8000.0}) {
        SCOPED_TRACE(rate);
        auto result = manager->process(wavAt(rate));
        ASSERT_TRUE(result) << result.error().message;
        expectOfflineTurns(*result);
        EXPECT_GT(result->timings->audioLoadingSeconds, 0.0);
    }
    const auto temporary = speechEnvironment_.paths().temporaryContentFolder();
    ASSERT_TRUE(temporary);
    for (const auto& entry : fs::recursive_directory_iterator(*temporary))
        EXPECT_EQ(entry.path().filename().string().find("tamberlune-streaming-"), std::string::npos) << entry.path();

    // An unreadable reference is the conversion's error.
    const fs::path broken = folder_.path() / "broken.wav";
    std::ofstream(broken) << "not a sound file";
    auto refused = manager->process(broken);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, "audio-source");
}

TEST_F(OfflineDiarizerManagerTest, APreparedDiarizationIsClusteredAgainAndExported) {
    auto config = OfflineDiarizerConfig::defaults();
    config.exportSettings.embeddingsPath = (folder_.path() / "embeddings.json").string();
    config.exposeChunkEmbeddings = true;
    auto manager = ready(config);
    auto prepared = manager->prepareDiarization(testing::twoVoiceConversation().samples);
    ASSERT_TRUE(prepared) << prepared.error().message;
    EXPECT_EQ(prepared->audioLoadingSeconds, 0.0);
    ASSERT_GT(prepared->embeddingCount(), 1);
    auto first = manager->process(*prepared);
    auto second = manager->process(*prepared);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->segments.size(), second->segments.size());
    for (std::size_t i = 0; i < first->segments.size(); ++i)
        EXPECT_EQ(first->segments[i].speakerId, second->segments[i].speakerId);
    ASSERT_TRUE(first->chunkEmbeddings);
    EXPECT_EQ(static_cast<std::int64_t>(first->chunkEmbeddings->size()), prepared->embeddingCount());

    auto text = readFile(folder_.path() / "embeddings.json", 64 << 20);
    ASSERT_TRUE(text);
    const auto records = nlohmann::json::parse(*text);
    ASSERT_EQ(static_cast<std::int64_t>(records.size()), prepared->embeddingCount());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i]["embedding256"].size(), 256u);
        EXPECT_EQ(records[i]["rho128"].size(), 128u);
        EXPECT_EQ("S" + std::to_string(records[i]["cluster"].get<int>() + 1), (*first->chunkEmbeddings)[i].speakerId);
    }

    // The same preparation under an exact count of one speaker: every segment is S1.
    OfflineDiarizerManager single(OfflineDiarizerConfig::defaults().withSpeakerCount(1));
    single.initialize(*manager->models());
    auto one = single.process(*prepared);
    ASSERT_TRUE(one);
    ASSERT_FALSE(one->segments.empty());
    for (const auto& segment : one->segments)
        EXPECT_EQ(segment.speakerId, "S1");

    // No embeddings: no speech.
    PreparedDiarization silent = *prepared;
    silent.timedEmbeddings.clear();
    auto none = manager->process(silent);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().message, "No speech detected in audio");
}

TEST_F(OfflineDiarizerManagerTest, ABrokenCacheIsDownloadedOnceMoreAndAForcedReloadStartsAfresh) {
    // A cached segmentation model that does not load: the folder goes and is fetched again.
    const fs::path repo = root() / "speaker-diarization";
    fs::create_directories(repo / "Segmentation.mlmodelc");
    std::ofstream(repo / "Segmentation.mlmodelc" / "model.mil") << "not a program";
    auto manager = ready();
    EXPECT_TRUE(manager->models());

    std::ofstream(repo / "stale.bin") << "x";
    ASSERT_TRUE(manager->prepareModels(root(), std::nullopt, true, &context_));
    EXPECT_FALSE(fs::exists(repo / "stale.bin"));
    EXPECT_TRUE(manager->models());
}

TEST_F(OfflineDiarizerManagerTest, AFailingSegmentationEndsThePreparationWithItsOwnError) {
    namespace ml = platform::ml;
    ml::registerTestModelForTest("offline_failing_segmentation", ml::ModelDescription{},
                                 [](const ml::FeatureProvider&, ml::ModelState::Buffers&)
                                     -> Result<ml::DictionaryFeatureProvider::Features> {
                                     return fail("test", "the segmentation model failed");
                                 });
    const fs::path failing = folder_.path() / "FailingSegmentation.mlmodelc";
    platform::testing::writeCompiledModelFolder(failing, platform::testing::metadataFor("offline_failing_segmentation"));
    const auto load = [](const fs::path& folder) {
        return std::shared_ptr<const ml::Model>(ml::Model::load(folder, ml::ModelConfiguration{}).value());
    };
    OfflineDiarizerManager manager;
    manager.initialize(OfflineDiarizerModels{load(failing), load(scratch_->path() / "FBank.mlmodelc"),
                                             load(scratch_->path() / "Embedding.mlmodelc"),
                                             load(scratch_->path() / "PldaRho.mlmodelc"), std::vector<double>(128, 1.0), 0});
    auto prepared = manager.prepareDiarization(testing::twoVoiceConversation().samples);
    ASSERT_FALSE(prepared);
    EXPECT_EQ(prepared.error().message, "the segmentation model failed");
    ml::unregisterTestModelForTest("offline_failing_segmentation");
}

}  // namespace
}  // namespace korvane::speech
