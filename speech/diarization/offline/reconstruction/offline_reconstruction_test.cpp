#include "speech/diarization/offline/reconstruction/offline_reconstruction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/testing/log_capture.h"

namespace korvane::speech {
namespace {

using Assignments = std::vector<std::vector<std::int64_t>>;
using Rows = std::vector<std::vector<double>>;

// No minimum durations, gaps closed up to `gap`, overlap kept unless asked.
OfflineDiarizerConfig reconstructionConfig(double gap = 0.0, bool exclusive = false) {
    OfflineDiarizerConfig config;
    config.embedding.minSegmentDurationSeconds = 0;
    config.postProcessing.minGapDurationSeconds = gap;
    config.postProcessing.exclusiveSegments = exclusive;
    return config;
}

// One chunk at offset 0 of frames of 0.1 s; each frame lists its local speakers' weights.
SegmentationOutput reconstructionChunk(std::vector<std::vector<float>> frames, std::int64_t speakers) {
    SegmentationOutput output;
    output.numFrames = static_cast<std::int64_t>(frames.size());
    output.speakerWeights = {std::move(frames)};
    output.numChunks = 1;
    output.numSpeakers = speakers;
    output.chunkOffsets = {0.0};
    output.frameDuration = 0.1;
    return output;
}

TEST(OfflineReconstructionTest, OneSpeakerOverTwoFramesIsOneSegmentOfFullQuality) {
    const auto segments = OfflineReconstruction(reconstructionConfig()).reconstruct(reconstructionChunk({{1}, {1}}, 1), {{0}}, {{0.5, 0.5}});
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].speakerId, "S1");
    EXPECT_FLOAT_EQ(segments[0].startTimeSeconds, 0.0f);
    EXPECT_FLOAT_EQ(segments[0].endTimeSeconds, 0.2f);
    EXPECT_FLOAT_EQ(segments[0].qualityScore, 1.0f);
    EXPECT_EQ(segments[0].embedding, (std::vector<float>{0.5f, 0.5f}));
}

TEST(OfflineReconstructionTest, DegenerateSegmentationGivesNoSegments) {
    const OfflineReconstruction reconstruction(reconstructionConfig());
    auto noFrames = reconstructionChunk({}, 1);
    EXPECT_TRUE(reconstruction.reconstruct(noFrames, {{0}}, {{1}}).empty());
    auto noDuration = reconstructionChunk({{1}}, 1);
    noDuration.frameDuration = 0;
    EXPECT_TRUE(reconstruction.reconstruct(noDuration, {{0}}, {{1}}).empty());
    // An offset that is not a number leaves no length to lay a grid over.
    korvane::testing::LogCapture capture;
    auto nanOffset = reconstructionChunk({{1}}, 1);
    nanOffset.chunkOffsets = {std::nan("")};
    EXPECT_TRUE(reconstruction.reconstruct(nanOffset, {{0}}, {{1}}).empty());
    EXPECT_FALSE(capture.messages().empty());
}

TEST(OfflineReconstructionTest, SpeakerCountsRoundHalvesToEvenAndTakeTheStrongestClusters) {
    // Frame 0: activity 1.5 (two speakers), frame 1: 2.5 (two, not three).
    const auto segmentation = reconstructionChunk({{1, 0.5, 0}, {1, 1, 0.5}}, 3);
    const auto segments = OfflineReconstruction(reconstructionConfig()).reconstruct(segmentation, {{0, 1, 2}},
                                                                           {{1}, {2}, {3}});
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].speakerId, "S1");
    EXPECT_EQ(segments[1].speakerId, "S2");
    EXPECT_FLOAT_EQ(segments[1].endTimeSeconds, 0.2f);
}

TEST(OfflineReconstructionTest, AFrameNoClusterClaimsFallsToTheFirstUnlessReembeddingFindsOne) {
    // Local speaker 0 has no cluster (-2) and speaks alone for 0.5 s.
    const auto segmentation = reconstructionChunk({{1}, {1}, {1}, {1}, {1}}, 1);
    const Rows centroids = {{1, 0}, {0, 1}};
    auto config = reconstructionConfig();
    const auto tieBreak = OfflineReconstruction(config).reconstruct(segmentation, {{-2}}, centroids);
    ASSERT_EQ(tieBreak.size(), 1u);
    EXPECT_EQ(tieBreak[0].speakerId, "S1");

    config.zeroVoteReembed.enabled = true;
    config.zeroVoteReembed.minDurationSeconds = 0.4;
    std::vector<std::pair<double, double>> asked;
    const auto reembedded = OfflineReconstruction(config).reconstruct(
        segmentation, {{-2}}, centroids, [&](double start, double end) -> std::optional<std::vector<float>> {
            asked.emplace_back(start, end);
            return std::vector<float>{0.1f, 0.9f};
        });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_DOUBLE_EQ(asked[0].first, 0.0);
    EXPECT_NEAR(asked[0].second, 0.5, 1e-12);
    ASSERT_EQ(reembedded.size(), 1u);
    EXPECT_EQ(reembedded[0].speakerId, "S2");

    // An embedding holding NaN keeps the tie-break, with a warning.
    korvane::testing::LogCapture capture("OfflineReconstruction");
    const auto failed = OfflineReconstruction(config).reconstruct(
        segmentation, {{-2}}, centroids,
        [](double, double) -> std::optional<std::vector<float>> { return std::vector<float>{NAN, 1}; });
    EXPECT_EQ(failed[0].speakerId, "S1");
    EXPECT_EQ(capture.messages().back(),
              "Zero-vote re-embed [0.00s–0.50s]: embedding failed; keeping tie-break assignment");

    // A run shorter than the minimum is never re-embedded.
    config.zeroVoteReembed.minDurationSeconds = 0.6;
    bool called = false;
    OfflineReconstruction(config).reconstruct(segmentation, {{-2}}, centroids,
                                              [&](double, double) -> std::optional<std::vector<float>> {
                                                  called = true;
                                                  return std::nullopt;
                                              });
    EXPECT_FALSE(called);
}

// Speaker 0 (cluster 0) speaks frames [0, 10) and [13, 20), speaker 1 (cluster 1) `between`.
std::vector<std::vector<float>> reconstructionGappedFrames(bool between) {
    std::vector<std::vector<float>> frames(20, {0, 0});
    for (int f = 0; f < 20; ++f)
        frames[static_cast<std::size_t>(f)][0] = (f < 10 || f >= 13) ? 1.0f : 0.0f;
    if (between)
        frames[11][1] = 1.0f;
    return frames;
}

TEST(OfflineReconstructionTest, GapsOfOneSpeakerCloseOnlyBetweenNeighbours) {
    const Rows centroids = {{1}, {2}};
    const auto merged = OfflineReconstruction(reconstructionConfig(0.5)).reconstruct(reconstructionChunk(reconstructionGappedFrames(false), 2),
                                                                            {{0, 1}}, centroids);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_FLOAT_EQ(merged[0].endTimeSeconds, 2.0f);
    EXPECT_EQ(OfflineReconstruction(reconstructionConfig(0.2)).reconstruct(reconstructionChunk(reconstructionGappedFrames(false), 2), {{0, 1}}, centroids).size(),
              2u);
    // Another speaker starting in the gap keeps the two apart.
    EXPECT_EQ(OfflineReconstruction(reconstructionConfig(0.5)).reconstruct(reconstructionChunk(reconstructionGappedFrames(true), 2), {{0, 1}}, centroids).size(),
              3u);
}

TEST(OfflineReconstructionTest, ExclusiveSegmentsCutTheLaterStartAndScaleItsQuality) {
    // Cluster 0 over [0, 2), cluster 1 over [1, 3): the second becomes [2, 3) at half quality.
    std::vector<std::vector<float>> frames(30, {0, 0});
    for (int f = 0; f < 30; ++f) {
        frames[static_cast<std::size_t>(f)][0] = f < 20 ? 1.0f : 0.0f;
        frames[static_cast<std::size_t>(f)][1] = f >= 10 ? 1.0f : 0.0f;
    }
    auto config = reconstructionConfig(0.0, true);
    const auto segments = OfflineReconstruction(config).reconstruct(reconstructionChunk(frames, 2), {{0, 1}}, {{1}, {2}});
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_FLOAT_EQ(segments[1].startTimeSeconds, 2.0f);
    EXPECT_FLOAT_EQ(segments[1].endTimeSeconds, 3.0f);
    EXPECT_NEAR(segments[1].qualityScore, 0.5f, 1e-5f);
    // Dropped when the second left is below the minimum segment.
    config.embedding.minSegmentDurationSeconds = 1.5;
    const auto strict = OfflineReconstruction(config).reconstruct(reconstructionChunk(frames, 2), {{0, 1}}, {{1}, {2}});
    ASSERT_EQ(strict.size(), 1u);
    EXPECT_EQ(strict[0].speakerId, "S1");
}

TEST(OfflineReconstructionTest, TheSpeakerDatabaseIsEachSpeakersMeanEmbedding) {
    const std::vector<TimedSpeakerSegment> segments = {
        TimedSpeakerSegment::make("S1", {1, 3}, 0, 1, 1), TimedSpeakerSegment::make("S2", {0, 1}, 1, 2, 1),
        TimedSpeakerSegment::make("S1", {3, 5}, 2, 9, 1)};
    const auto database = OfflineReconstruction::speakerDatabase(segments);
    EXPECT_EQ(database.at("S1"), (std::vector<float>{2, 4}));
    EXPECT_EQ(database.at("S2"), (std::vector<float>{0, 1}));
}

}  // namespace
}  // namespace korvane::speech
