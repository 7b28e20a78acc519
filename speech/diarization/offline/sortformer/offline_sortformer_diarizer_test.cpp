// The whole-recording Sortformer diarizer: two espeak-ng voices taking turns through a tiny model
// the runtime executes, the window geometry and stitching through offlineScripted models, the speaker
// alignment, and the errors.

#include "speech/diarization/offline/sortformer/offline_sortformer_diarizer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>

#include "core/http/http_client.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/testing/temp_folder.h"
#include "speech/audio/audio_converter.h"
#include "speech/diarization/metrics/diarization_der.h"
#include "speech/diarization/offline/sortformer/testing/tiny_offline_sortformer_model.h"
#include "speech/diarization/sortformer/sortformer_error.h"
#include "speech/diarization/testing/mil_runtime_scope.h"
#include "speech/diarization/testing/hub_folder_publishing.h"
#include "speech/diarization/testing/two_voice_conversation.h"
#include "speech/hub/download_config.h"
#include "speech/hub/download_session.h"
#include "speech/hub/hub_http.h"
#include "speech/hub/model_registry.h"
#include "speech/hub/testing/hub_repository_server.h"
#include "speech/models/model_names.h"

namespace korvane::speech {
namespace {

namespace ml = platform::ml;

std::vector<DERSpeakerSegment> offlineTimelineSegments(const DiarizerTimeline& timeline) {
    std::vector<DERSpeakerSegment> hypothesis;
    for (const auto& [slot, speaker] : timeline.speakers()) {
        for (const auto& segment : speaker->finalizedSegments())
            hypothesis.push_back({std::to_string(slot), segment.startTimeSeconds(), segment.endTimeSeconds()});
    }
    return hypothesis;
}

DiarizerTimelineConfig offlineSmoothedTimeline() {
    auto config = DiarizerTimelineConfig::defaults();
    config.minFramesOn = 2;
    config.minFramesOff = 3;
    return config;
}

// The mel frames the diarizer's front end makes of `samples` zeros.
std::int64_t offlineMelFramesOf(std::size_t samples) {
    AudioMelSpectrogram mel(AudioMelSpectrogram::Parameters{});
    return mel.computeFlat(std::vector<float>(samples, 0.0f)).frames;
}

class OfflineSortformerDiarizerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new platform::testing::TempFolder;
        testing::writeTinyOfflineSortformerModel(folder_->path() / "SortformerOffline.mlmodelc");
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    static platform::testing::TempFolder* folder_;
    testing::MilRuntimeScope runtime_;
};

platform::testing::TempFolder* OfflineSortformerDiarizerTest::folder_ = nullptr;

TEST_F(OfflineSortformerDiarizerTest, TwoVoicesTakingTurnsOverSeveralWindowsKeepTheirSlots) {
    const auto& conversation = testing::twoVoiceConversation();
    // Three times over, about 45 s: two windows that share 100 frames.
    std::vector<float> audio;
    std::vector<DERSpeakerSegment> turns;
    const double length = static_cast<double>(conversation.samples.size()) / testing::kConversationSampleRate;
    for (int copy = 0; copy < 3; ++copy) {
        audio.insert(audio.end(), conversation.samples.begin(), conversation.samples.end());
        for (auto turn : conversation.turns) {
            turn.start += copy * length;
            turn.end += copy * length;
            turns.push_back(turn);
        }
    }
    OfflineSortformerDiarizer diarizer(OfflineSortformerConfig::defaults(), offlineSmoothedTimeline());
    EXPECT_FALSE(diarizer.isAvailable());
    ASSERT_TRUE(diarizer.loadModels(folder_->path() / "SortformerOffline.mlmodelc"));
    EXPECT_TRUE(diarizer.isAvailable());
    auto timeline = diarizer.process(audio);
    ASSERT_TRUE(timeline) << timeline.error().message;
    EXPECT_EQ((*timeline)->numTentativeFrames(), 0);
    EXPECT_EQ((*timeline)->numFinalizedFrames(), (offlineMelFramesOf(audio.size()) + 7) / 8);
    const auto der = DiarizationDER::compute(turns, offlineTimelineSegments(**timeline), 0.01, 0.25);
    ASSERT_TRUE(der);
    EXPECT_LT(der->der, 0.15) << "miss " << der->miss << " false alarm " << der->falseAlarm
                              << " confusion " << der->confusion;
    EXPECT_EQ(der->mapping, (std::map<std::string, std::string>{{"0", "A"}, {"1", "B"}}));

    // The same recording at 48 kHz is resampled first and gives the same speakers.
    const auto resampled = AudioConverter::withSampleRate(48000).resample(conversation.samples, 16000);
    ASSERT_TRUE(resampled);
    auto fromHigherRate = diarizer.process(*resampled, 48000.0);
    ASSERT_TRUE(fromHigherRate) << fromHigherRate.error().message;
    const auto again = DiarizationDER::compute(conversation.turns, offlineTimelineSegments(**fromHigherRate), 0.01, 0.25);
    EXPECT_LT(again->der, 0.15);
}

// A offlineScripted model that records the valid frames of each window and puts all speech of window w
// into slot w % 2, as a model that orders its speakers differently in every window would.
struct OfflineScriptedWindows {
    std::mutex mutex;
    std::vector<std::int32_t> validFrames;
    std::int64_t outputValues = 384 * 4;
};
OfflineScriptedWindows offlineScripted;

void registerOfflineAlternatingModel(const std::string& name) {
    ml::registerTestModelForTest(
        name, ml::ModelDescription{},
        [](const ml::FeatureProvider& input, ml::ModelState::Buffers&) -> Result<ml::DictionaryFeatureProvider::Features> {
            std::lock_guard lock(offlineScripted.mutex);
            const auto length = input.featureValue("mel_length")->multiArrayValue();
            offlineScripted.validFrames.push_back(length->dataAs<std::int32_t>()[0]);
            const std::int64_t window = static_cast<std::int64_t>(offlineScripted.validFrames.size()) - 1;
            auto predictions = ml::MultiArray::create({offlineScripted.outputValues}, ml::MultiArrayDataType::Float32).value();
            float* values = predictions->dataAs<float>();
            for (std::int64_t i = 0; i + 3 < offlineScripted.outputValues; i += 4)
                values[i + window % 2] = 0.9f;
            return ml::DictionaryFeatureProvider::Features{
                {"speaker_preds", ml::FeatureValue::fromMultiArray(predictions)}};
        });
}

TEST_F(OfflineSortformerDiarizerTest, WindowsOverlapByTheConfiguredFramesAndSlotsAreAligned) {
    registerOfflineAlternatingModel("offline_sortformer_alternating");
    const auto folder = folder_->path() / "Alternating.mlmodelc";
    platform::testing::writeCompiledModelFolder(folder, platform::testing::metadataFor("offline_sortformer_alternating"));
    OfflineSortformerDiarizer diarizer;
    ASSERT_TRUE(diarizer.loadModels(folder));

    // Exactly one window of mel frames: a second window starts at 2272 with the 800 left.
    std::size_t samples = 3071 * 160;
    while (offlineMelFramesOf(samples) < 3072)
        samples += 160;
    ASSERT_EQ(offlineMelFramesOf(samples), 3072);
    offlineScripted.validFrames.clear();
    auto timeline = diarizer.process(std::vector<float>(samples, 0.01f));
    ASSERT_TRUE(timeline) << timeline.error().message;
    EXPECT_EQ(offlineScripted.validFrames, (std::vector<std::int32_t>{3072, 800}));
    // The second window spoke in slot 1; aligned on the shared frames it lands in slot 0.
    for (std::int64_t frame : {0, 283, 284, 383}) {
        EXPECT_FLOAT_EQ((*timeline)->finalizedPrediction(0, frame), 0.9f) << frame;
        EXPECT_FLOAT_EQ((*timeline)->finalizedPrediction(1, frame), 0.0f) << frame;
    }

    // Without overlap the windows follow back to back, unaligned: the second window's speech
    // stays in slot 1.
    OfflineSortformerDiarizer backToBack(OfflineSortformerConfig::make(ModelNames::Sortformer::ModelPrecision::fp16, 0));
    ASSERT_TRUE(backToBack.loadModels(folder));
    offlineScripted.validFrames.clear();
    timeline = backToBack.process(std::vector<float>(samples + 160 * 16, 0.01f));
    ASSERT_TRUE(timeline);
    ASSERT_EQ(offlineScripted.validFrames.size(), 2u);
    EXPECT_EQ(offlineScripted.validFrames[0], 3072);
    EXPECT_FLOAT_EQ((*timeline)->finalizedPrediction(1, 384), 0.9f);
    EXPECT_FLOAT_EQ((*timeline)->finalizedPrediction(0, 384), 0.0f);
    ml::unregisterTestModelForTest("offline_sortformer_alternating");
}

TEST_F(OfflineSortformerDiarizerTest, AnOutputShorterThanTheWindowIsRefusedNotReadPast) {
    registerOfflineAlternatingModel("offline_sortformer_short");
    const auto folder = folder_->path() / "Short.mlmodelc";
    platform::testing::writeCompiledModelFolder(folder, platform::testing::metadataFor("offline_sortformer_short"));
    OfflineSortformerDiarizer diarizer;
    ASSERT_TRUE(diarizer.loadModels(folder));
    offlineScripted.outputValues = 100;
    auto timeline = diarizer.process(std::vector<float>(16000, 0.01f));
    offlineScripted.outputValues = 384 * 4;
    ASSERT_FALSE(timeline);
    EXPECT_TRUE(SortformerError::matches(timeline.error(), SortformerError::Kind::inferenceFailed));
    EXPECT_EQ(timeline.error().message,
              "Inference failed: speaker_preds holds 100 values where 1536 are needed");
    ml::unregisterTestModelForTest("offline_sortformer_short");
}

TEST_F(OfflineSortformerDiarizerTest, TheModelIsFetchedFromTheHubIntoTheModelCache) {
    testing::HubRepositoryServer hub;
    testing::publishFolder(hub, "Tamberforge/diar-streaming-sortformer-coreml",
                           ModelNames::Sortformer::offlineModelFile(), folder_->path() / "SortformerOffline.mlmodelc");
    ModelRegistry registry{fixedEnvironment({})};
    registry.setBaseURL(hub.base());
    HttpClient client;
    DownloadSession session{client};
    HubContext context;
    context.registry = &registry;
    context.session = &session;
    context.environment = fixedEnvironment({});
    setHubOfflineMode(false);
    const auto root = folder_->path() / "Models";
    auto models = OfflineSortformerModels::downloadAndLoad(OfflineSortformerConfig::defaults(), root,
                                                           ml::ComputeUnits::cpuAndNeuralEngine, {}, &context);
    ASSERT_TRUE(models) << models.error().description();
    EXPECT_TRUE(std::filesystem::exists(root / "sortformer" / ModelNames::Sortformer::offlineModelFile()));
    OfflineSortformerDiarizer diarizer(OfflineSortformerConfig::defaults(), offlineSmoothedTimeline());
    diarizer.initialize(std::move(models).value());
    const auto& conversation = testing::twoVoiceConversation();
    auto timeline = diarizer.process(conversation.samples);
    ASSERT_TRUE(timeline) << timeline.error().message;
    const auto der = DiarizationDER::compute(conversation.turns, offlineTimelineSegments(**timeline), 0.01, 0.25);
    EXPECT_LT(der->der, 0.15);
}

TEST_F(OfflineSortformerDiarizerTest, ProcessingNeedsModelsAndEmptyAudioGivesAnEmptyTimeline) {
    OfflineSortformerDiarizer diarizer;
    auto refused = diarizer.process(std::vector<float>{});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "Sortformer diarizer not initialized. Call initialize() first.");
    ASSERT_TRUE(diarizer.loadModels(folder_->path() / "SortformerOffline.mlmodelc"));
    auto empty = diarizer.process(std::vector<float>{}, 8000.0);
    ASSERT_TRUE(empty);
    EXPECT_EQ((*empty)->numFrames(), 0);
    EXPECT_FALSE((*empty)->hasSegments());
    // An unreadable file is the reader's error.
    EXPECT_FALSE(diarizer.process(folder_->path() / "missing.wav"));
}

TEST(OfflineSortformerAlignmentTest, SwappedSpeakersAreMappedBackAndNoEvidenceKeepsTheOrder) {
    // Two shared rows, 2 speakers: the previous slot 0 is the new speaker 1 and vice versa.
    const std::vector<float> previous = {0.9f, 0.0f, 0.8f, 0.1f};
    const std::vector<float> current = {0.0f, 0.9f, 0.1f, 0.8f};
    EXPECT_EQ(OfflineSortformerDiarizer::bestSpeakerPermutation(previous, current, 2, 2),
              (std::vector<std::int64_t>{1, 0}));
    // All-zero shared rows: every score 0, the identity is visited first.
    const std::vector<float> zeros(8, 0.0f);
    EXPECT_EQ(OfflineSortformerDiarizer::bestSpeakerPermutation(zeros, current, 2, 4),
              (std::vector<std::int64_t>{0, 1, 2, 3}));
    // Too few values for the rows claimed: the identity.
    EXPECT_EQ(OfflineSortformerDiarizer::bestSpeakerPermutation(previous, current, 3, 2),
              (std::vector<std::int64_t>{0, 1}));
    // Four speakers, a rotation: new speaker k spoke as previous slot (k + 1) % 4.
    std::vector<float> a(4 * 4, 0.0f), b(4 * 4, 0.0f);
    for (int row = 0; row < 4; ++row) {
        a[static_cast<std::size_t>(row * 4 + (row + 1) % 4)] = 1.0f;
        b[static_cast<std::size_t>(row * 4 + row)] = 1.0f;
    }
    EXPECT_EQ(OfflineSortformerDiarizer::bestSpeakerPermutation(a, b, 4, 4),
              (std::vector<std::int64_t>{1, 2, 3, 0}));
}

}  // namespace
}  // namespace korvane::speech
