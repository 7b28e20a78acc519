#include "speech/diarization/offline/clustering/vbx_clustering.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/testing/log_capture.h"

namespace korvane::speech {
namespace {

using Rows = std::vector<std::vector<double>>;
using Labels = std::vector<std::int64_t>;

VBxClustering vbxWith(std::vector<double> psi, std::int64_t iterations = 20, double tolerance = 1e-4) {
    OfflineDiarizerConfig config;
    config.vbx.maxIterations = iterations;
    config.vbx.convergenceTolerance = tolerance;
    return VBxClustering(config, PLDATransform(nullptr, std::move(psi)));
}

// Two groups of 16-dimensional rho vectors far apart: group 0 speaks in the first eight
// dimensions, group 1 in the last eight; the rows alternate 0, 0, 1, 1, 0, 1.
Rows vbxTwoGroups() {
    Rows rows;
    for (const int group : {0, 0, 1, 1, 0, 1}) {
        std::vector<double> row(16, 0.0);
        for (int d = 0; d < 8; ++d)
            row[static_cast<std::size_t>(group * 8 + d)] = 6.0 + 0.1 * static_cast<double>((d + rows.size()) % 3);
        rows.push_back(std::move(row));
    }
    return rows;
}

TEST(VBxClusteringTest, OneRowIsOneSpeakerWithCertainty) {
    const auto output = vbxWith({1.0}).cluster({{0.5}}, {0});
    EXPECT_EQ(output.numClusters, 1);
    ASSERT_EQ(output.gamma.size(), 1u);
    EXPECT_NEAR(output.gamma[0][0], 1.0, 1e-12);
    EXPECT_NEAR(output.pi[0], 1.0, 1e-12);
    EXPECT_EQ(output.hardClusters, (std::vector<Labels>{{0}}));
    EXPECT_FALSE(output.wasAdjusted);
}

TEST(VBxClusteringTest, TheWarmStartIsSoftenedBeforeTheFirstIteration) {
    // Without iterations the core gives the smoothed one-hot rows back.
    const std::vector<double> x = {1, 1, 1};
    auto ran = VBxClustering::runVariationalBayes(x, 3, 1, {1.0}, {1, 0, 1, 0, 0, 1}, 2, 0, 1e-4, 0.07, 0.8, 7.0);
    ASSERT_TRUE(ran);
    const double e7 = std::exp(7.0);
    EXPECT_NEAR(ran->gamma[0], e7 / (e7 + 1), 1e-12);
    EXPECT_NEAR(ran->gamma[1], 1 / (e7 + 1), 1e-12);
    EXPECT_NEAR(ran->gamma[5], e7 / (e7 + 1), 1e-12);
    EXPECT_EQ(ran->pi, (std::vector<double>{0.5, 0.5}));
    EXPECT_TRUE(ran->elbos.empty());
}

TEST(VBxClusteringTest, IterationsStopAtTheLimitOrOnceTheBoundSettles) {
    EXPECT_EQ(vbxWith(std::vector<double>(16, 1.0), 1).cluster(vbxTwoGroups(), {0, 0, 1, 1, 0, 1}).elbos.size(), 1u);
    EXPECT_EQ(vbxWith(std::vector<double>(16, 1.0), 10, 1e30).cluster(vbxTwoGroups(), {0, 0, 1, 1, 0, 1}).elbos.size(), 2u);
}

TEST(VBxClusteringTest, SeparatedGroupsKeepTheirSpeakersAndARedundantOneFades) {
    const auto output = vbxWith(std::vector<double>(16, 4.0)).cluster(vbxTwoGroups(), {0, 0, 1, 1, 0, 1});
    EXPECT_EQ(output.hardClusters, (std::vector<Labels>{{0, 0, 1, 1, 0, 1}}));
    EXPECT_EQ(output.priorClusterCount(), 2);
    for (const auto& row : output.gamma)
        EXPECT_NEAR(row[0] + row[1], 1.0, 1e-9);
    // Warm-started with three labels where there are two groups: the third speaker's prior
    // falls towards nothing.
    const auto three = vbxWith(std::vector<double>(16, 4.0)).cluster(vbxTwoGroups(), {0, 0, 1, 1, 2, 1});
    EXPECT_EQ(three.numClusters, 3);
    EXPECT_EQ(three.argmaxClusterCount(), 2);
}

TEST(VBxClusteringTest, APsiOfAnotherLengthIsReplacedByOnes) {
    korvane::testing::LogCapture capture("OfflineVBx");
    const auto wrong = vbxWith({3, 3, 3}).cluster(vbxTwoGroups(), {0, 0, 1, 1, 0, 1});
    const auto ones = vbxWith(std::vector<double>(16, 1.0)).cluster(vbxTwoGroups(), {0, 0, 1, 1, 0, 1});
    EXPECT_EQ(wrong.gamma, ones.gamma);
    EXPECT_EQ(wrong.elbos, ones.elbos);
    bool warned = false;
    for (const auto& message : capture.messages())
        warned = warned || message == "PLDA psi dimension (3) mismatches rho dimension (16); falling back to identity";
    EXPECT_TRUE(warned);
}

TEST(VBxClusteringTest, BadInputFallsBackInsteadOfReadingPastAnEnd) {
    const auto vbx = vbxWith({1, 1});
    EXPECT_EQ(vbx.cluster({}, {}).numClusters, 0);
    EXPECT_EQ(vbx.cluster({{}, {}}, {0, 0}).numClusters, 0);
    // Rows of unequal length: the warm start as it came.
    const auto unequal = vbx.cluster({{1, 0}, {0}}, {0, 1});
    EXPECT_EQ(unequal.hardClusters, (std::vector<Labels>{{0, 1}}));
    EXPECT_EQ(unequal.pi, (std::vector<double>{0.5, 0.5}));
    EXPECT_TRUE(unequal.elbos.empty());
    // More labels than rows: the rows' own labels.
    const auto extra = vbx.cluster({{1, 0}, {1, 0.1}}, {0, 0, 1, 2});
    EXPECT_EQ(extra.numClusters, 1);
    EXPECT_EQ(extra.hardClusters, (std::vector<Labels>{{0, 0}}));
}

TEST(VBxClusteringTest, ACountOutsideTheBoundsIsReclusteredToTheNearestAllowedOne) {
    const auto vbx = vbxWith({1, 1});
    // Argmax count 3 lies within [2, 4], so the prior count 5 decides: re-cluster to 4.
    VBxOutput output;
    output.gamma = {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {1, 0, 0, 0, 0}};
    output.pi = {0.2, 0.2, 0.2, 0.2, 0.2};
    output.numClusters = 5;
    const Rows embeddings = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0.7, 0.7}};
    const auto adjusted = vbx.applySpeakerCountConstraints(output, embeddings, SpeakerCountConstraints{std::nullopt, 2, 4});
    EXPECT_TRUE(adjusted.wasAdjusted);
    EXPECT_EQ(adjusted.numClusters, 4);
    EXPECT_EQ(adjusted.originalClusterCount, 5);
    EXPECT_EQ(adjusted.centroids.size(), 4u);
    EXPECT_EQ(adjusted.gamma, output.gamma);

    // Bounds 2 and 2 with two embeddings and one speaker found: k-means once, each its own.
    VBxOutput one;
    one.gamma = {{1}, {1}};
    one.pi = {1};
    one.numClusters = 1;
    const Rows two = {{3, 4}, {1, 0}};
    const auto split = vbx.applySpeakerCountConstraints(one, two, SpeakerCountConstraints{2, 2, 2});
    EXPECT_EQ(split.hardClusters, (std::vector<Labels>{{0, 1}}));
    EXPECT_EQ(split.centroids, two);
    // Within the bounds, or without any: unchanged.
    EXPECT_FALSE(vbx.applySpeakerCountConstraints(one, two, SpeakerCountConstraints{1, 1, 1}).wasAdjusted);
    EXPECT_FALSE(vbx.applySpeakerCountConstraints(one, two, std::nullopt).wasAdjusted);
}

}  // namespace
}  // namespace korvane::speech
