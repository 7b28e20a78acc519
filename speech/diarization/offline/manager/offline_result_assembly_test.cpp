// The clustering steps of the offline manager's second half, and its errors before any model
// runs.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/testing/log_capture.h"
#include "speech/diarization/offline/manager/offline_diarizer_manager.h"
#include "speech/diarization/offline/offline_diarization_error.h"

namespace korvane::speech {
namespace {

using Rows = std::vector<std::vector<double>>;
using Labels = std::vector<std::int64_t>;

TimedEmbedding offlineTimed(std::int64_t chunk, std::int64_t speaker, std::vector<float> embedding) {
    TimedEmbedding e;
    e.chunkIndex = chunk;
    e.speakerIndex = speaker;
    e.startTime = static_cast<double>(chunk);
    e.endTime = static_cast<double>(chunk) + 1;
    e.embedding256 = std::move(embedding);
    e.rho128 = {0.5};
    return e;
}

TEST(OfflineResultAssemblyTest, EmbeddingsHoldingNaNSitOutClusteringUnlessAllDo) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(OfflineDiarizerManager::finiteEmbeddingIndices({offlineTimed(0, 0, {1, 0}), offlineTimed(0, 1, {nan, 0}),
                                                              offlineTimed(1, 0, {0, INFINITY}), offlineTimed(1, 1, {0, 1})}),
              (std::vector<std::size_t>{0, 3}));
    EXPECT_EQ(OfflineDiarizerManager::finiteEmbeddingIndices({offlineTimed(0, 0, {nan}), offlineTimed(0, 1, {nan})}),
              (std::vector<std::size_t>{0, 1}));
}

TEST(OfflineResultAssemblyTest, CentroidsComeFromVBxResponsibilitiesOrFallBackToLabelMeans) {
    const Rows embeddings = {{2, 0}, {4, 0}, {0, 6}};
    VBxOutput vbx;
    vbx.gamma = {{1, 0}, {0.5, 0.5}, {0, 1}};
    vbx.pi = {0.5, 0.5};
    const auto weighted = OfflineDiarizerManager::centroids(embeddings, vbx, {0, 0, 1});
    ASSERT_EQ(weighted.size(), 2u);
    EXPECT_NEAR(weighted[0][0], (2 + 2.0) / 1.5, 1e-12);
    EXPECT_NEAR(weighted[1][1], 6 / 1.5, 1e-12);
    // Every prior negligible: the initial labels' means.
    vbx.pi = {1e-9, 1e-8};
    EXPECT_EQ(OfflineDiarizerManager::centroids(embeddings, vbx, {0, 0, 1}), (Rows{{3, 0}, {0, 6}}));
    // Re-clustered: the k-means centres as they are.
    vbx.wasAdjusted = true;
    vbx.centroids = {{9, 9}};
    EXPECT_EQ(OfflineDiarizerManager::centroids(embeddings, vbx, {0, 0, 1}), (Rows{{9, 9}}));
}

TEST(OfflineResultAssemblyTest, NearestCentroidByCosineKeepsTheFirstOfEqualScores) {
    const Rows centroids = {{1, 0}, {0, 2}};
    const Rows embeddings = {{3, 0.1}, {0.2, 5}, {1, 1}, {std::nan(""), 1}, {}};
    EXPECT_EQ(OfflineDiarizerManager::nearestCentroidAssignments(embeddings, centroids), (Labels{0, 1, 0, 0, 0}));
    const auto scores = OfflineDiarizerManager::cosineScores({{2, 0}}, centroids);
    EXPECT_DOUBLE_EQ(scores[0][0], 1.0);
    EXPECT_DOUBLE_EQ(scores[0][1], 0.0);
}

TEST(OfflineResultAssemblyTest, TheChunkSpeakerTableTakesOnlyAssignmentsInRange) {
    SegmentationOutput segmentation;
    segmentation.numChunks = 2;
    segmentation.numSpeakers = 2;
    const std::vector<TimedEmbedding> embeddings = {offlineTimed(0, 0, {1}), offlineTimed(0, 1, {1}), offlineTimed(1, 1, {1}),
                                                    offlineTimed(5, 0, {1}), offlineTimed(1, 0, {1})};
    const auto table = OfflineDiarizerManager::chunkSpeakerAssignments(segmentation, embeddings, {1, -2, 0, 0, 7}, 2);
    EXPECT_EQ(table, (std::vector<Labels>{{1, -2}, {-2, 0}}));
}

TEST(OfflineResultAssemblyTest, PublicChunkEmbeddingsNameTheirSpeakersOrAreEmptyOnAMismatch) {
    korvane::testing::LogCapture capture("OfflineDiarizer");
    const OfflineDiarizerManager manager;
    const std::vector<TimedEmbedding> embeddings = {offlineTimed(0, 0, {1}), offlineTimed(0, 1, {2}), offlineTimed(1, 0, {3})};
    const auto chunks = manager.buildPublicChunkEmbeddings(embeddings, {0, 1, 0});
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].speakerId, "S1");
    EXPECT_EQ(chunks[1].speakerId, "S2");
    EXPECT_EQ(chunks[2].speakerId, "S1");
    EXPECT_EQ(chunks[2].chunkIndex, 1);
    EXPECT_TRUE(manager.buildPublicChunkEmbeddings(embeddings, {0, 1}).empty());
    EXPECT_EQ(capture.messages().back(),
              "buildPublicChunkEmbeddings: timedEmbeddings.count (3) != assignments.count (2); chunkEmbeddings will be empty");
}

TEST(OfflineResultAssemblyTest, ProcessingNeedsModelsAndAValidConfiguration) {
    const OfflineDiarizerManager manager;
    auto refused = manager.process(PreparedDiarization{});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "Model not loaded: offline-diarizer");

    OfflineDiarizerConfig config;
    config.clustering.threshold = 0;
    OfflineDiarizerManager invalid(config);
    auto prepared = invalid.prepareDiarization(std::vector<float>(16000, 0.0f));
    ASSERT_FALSE(prepared);
    EXPECT_TRUE(OfflineDiarizationError::matches(prepared.error(), OfflineDiarizationError::Kind::invalidConfiguration));
}

}  // namespace
}  // namespace korvane::speech
