// The chunked diarizer's records: configuration defaults, timings and their JSON form, chunk
// embeddings, segments, the audio checks and the pipeline's error texts.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "speech/diarization/chunked/audio_validation.h"
#include "speech/diarization/chunked/chunk_embedding.h"
#include "speech/diarization/chunked/diarizer_config.h"
#include "speech/diarization/chunked/pipeline_timings.h"
#include "speech/diarization/chunked/timed_speaker_segment.h"
#include "speech/diarization/diarizer_error.h"

namespace korvane::speech {
namespace {

TEST(DiarizerConfigTest, DefaultsAreTheDocumentedOnes) {
    const DiarizerConfig config = DiarizerConfig::defaults();
    EXPECT_EQ(config.clusteringThreshold, 0.7f);
    EXPECT_EQ(config.minSpeechDuration, 1.0f);
    EXPECT_EQ(config.minEmbeddingUpdateDuration, 2.0f);
    EXPECT_EQ(config.minSilenceGap, 0.5f);
    EXPECT_EQ(config.numClusters, -1);
    EXPECT_EQ(config.minActiveFramesCount, 10.0f);
    EXPECT_FALSE(config.debugMode);
    EXPECT_EQ(config.chunkDuration, 10.0f);
    EXPECT_EQ(config.chunkOverlap, 0.0f);
}

TEST(PipelineTimingsTest, TotalsSharesAndTheBottleneck) {
    const auto timings = PipelineTimings::make(1, 0, 2, 3, 4, 0);
    EXPECT_EQ(timings.totalInferenceSeconds, 9);
    EXPECT_EQ(timings.totalProcessingSeconds, 10);
    EXPECT_EQ(timings.bottleneckStage(), "Speaker Clustering");
    const std::map<std::string, double> shares = {
        {"Model Compilation", 10}, {"Audio Loading", 0},       {"Segmentation", 20},
        {"Embedding Extraction", 30}, {"Speaker Clustering", 40}, {"Post Processing", 0}};
    EXPECT_EQ(timings.stagePercentages(), shares);

    const auto idle = PipelineTimings::make(0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(idle.stagePercentages().empty());
    EXPECT_EQ(idle.bottleneckStage(), "Model Compilation");
    EXPECT_EQ(PipelineTimings::make(0, 0, 5, 1, 5, 0).bottleneckStage(), "Segmentation");
}

TEST(PipelineTimingsTest, JsonKeepsItsKeysAndStoredTotals) {
    auto json = pipelineTimingsToJson(PipelineTimings::make(1, 0, 2, 3, 4, 0));
    EXPECT_EQ(json.begin().key(), "modelCompilationSeconds");
    EXPECT_EQ((--json.end()).key(), "totalProcessingSeconds");
    json["totalProcessingSeconds"] = 99;
    auto decoded = pipelineTimingsFromJson(nlohmann::json::parse(json.dump()));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->totalProcessingSeconds, 99);
    EXPECT_EQ(decoded->speakerClusteringSeconds, 4);

    auto missing = nlohmann::json::parse(json.dump());
    missing.erase("totalInferenceSeconds");
    EXPECT_FALSE(pipelineTimingsFromJson(missing));
}

TEST(ChunkEmbeddingTest, JsonRoundTripsAndNeedsEveryKey) {
    const ChunkEmbedding embedding{"3", 2, 1, 20.0, 30.0, {0.5f, 0.25f}, {1.5, -2.0}};
    const auto json = chunkEmbeddingToJson(embedding);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"speakerId", "chunkIndex", "speakerIndex",
                                              "startTimeSeconds", "endTimeSeconds",
                                              "embedding256", "rho128"}));
    EXPECT_EQ(chunkEmbeddingFromJson(nlohmann::json::parse(json.dump())).value(), embedding);
    for (const char* key : {"speakerIndex", "rho128"}) {
        auto missing = nlohmann::json::parse(json.dump());
        missing.erase(key);
        EXPECT_FALSE(chunkEmbeddingFromJson(missing)) << key;
    }
}

TEST(TimedSpeakerSegmentTest, EverySegmentGetsItsOwnId) {
    const auto a = TimedSpeakerSegment::make("1", {1}, 2.0f, 3.5f, 0.5f);
    const auto b = TimedSpeakerSegment::make("1", {1}, 2.0f, 3.5f, 0.5f);
    EXPECT_NE(a.id, b.id);
    EXPECT_FLOAT_EQ(a.durationSeconds(), 1.5f);
}

TEST(DiarizerErrorTest, DescriptionsAreFixedPerCase) {
    EXPECT_EQ(DiarizerError::processingFailed("x").description(), "Processing failed: x");
    EXPECT_EQ(DiarizerError{DiarizerError::Kind::notInitialized}.description(),
              "Diarization system not initialized. Call initialize() first.");
    EXPECT_EQ(DiarizerError{DiarizerError::Kind::modelDownloadFailed}.description(),
              "Failed to download required models.");
    const Error error = DiarizerError{DiarizerError::Kind::invalidAudioData}.toError();
    EXPECT_EQ(error.message, "Invalid audio data provided.");
    EXPECT_TRUE(DiarizerError::matches(error, DiarizerError::Kind::invalidAudioData));
}

TEST(AudioValidationTest, AudioMustBeLongAndLoudEnough) {
    const auto empty = AudioValidation::validateAudio({});
    EXPECT_FALSE(empty.isValid);
    EXPECT_EQ(empty.issues, (std::vector<std::string>{"Audio too short (minimum 1 second)",
                                                      "No audio data", "Audio too quiet or silent"}));
    const std::vector<float> loudHalf(8000, 0.5f);
    const auto half = AudioValidation::validateAudio(loudHalf);
    EXPECT_EQ(half.issues, (std::vector<std::string>{"Audio too short (minimum 1 second)"}));
    EXPECT_FLOAT_EQ(half.durationSeconds, 0.5f);
    const std::vector<float> loud(16000, 0.5f);
    EXPECT_TRUE(AudioValidation::validateAudio(loud).isValid);
    EXPECT_FLOAT_EQ(AudioValidation::calculateRMSEnergy(loud), 0.5f);
    EXPECT_EQ(AudioValidation::calculateRMSEnergy({}), 0.0f);
}

TEST(AudioValidationTest, EmbeddingsNeedANormAboveATenthAndFiniteValues) {
    EXPECT_FALSE(AudioValidation::validateEmbedding(std::vector<float>(256, 0.0f)));
    EXPECT_FALSE(AudioValidation::validateEmbedding({{0.05f}}));
    EXPECT_TRUE(AudioValidation::validateEmbedding({{1.0f, 0.0f}}));
    EXPECT_FALSE(AudioValidation::validateEmbedding({{1.0f, NAN}}));
    EXPECT_FALSE(AudioValidation::validateEmbedding({}));
}

}  // namespace
}  // namespace korvane::speech
