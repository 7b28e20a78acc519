#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "core/testing/log_capture.h"
#include "speech/diarization/offline/clustering/ahc_clustering.h"
#include "speech/diarization/offline/clustering/centroid_linkage.h"
#include "speech/diarization/offline/clustering/constrained_assignment.h"
#include "speech/diarization/offline/clustering/kmeans_clustering.h"
#include "speech/diarization/offline/clustering/speaker_count_constraints.h"

namespace korvane::speech {
namespace {

using Rows = std::vector<std::vector<double>>;
using Labels = std::vector<std::int64_t>;

bool offlineLogged(const korvane::testing::LogCapture& capture, const std::string& text) {
    for (const auto& message : capture.messages()) {
        if (message.find(text) != std::string::npos)
            return true;
    }
    return false;
}

TEST(CentroidLinkageTest, MergesTheClosestCentroidsAndReportsBadInputByStatus) {
    // Points on a line at 0, 1 and 10: (0, 1) merge at 1 into a centroid at 0.5, then 9.5 away.
    const std::vector<double> points = {0, 1, 10};
    std::vector<double> linkage(8);
    ASSERT_EQ(centroidLinkage(points.data(), 3, 1, linkage.data(), linkage.size()), 0);
    EXPECT_EQ(linkage[0], 0);
    EXPECT_EQ(linkage[1], 1);
    EXPECT_DOUBLE_EQ(linkage[2], 1.0);
    EXPECT_EQ(linkage[3], 2);
    EXPECT_EQ(linkage[4], 2);
    EXPECT_EQ(linkage[5], 3);
    EXPECT_DOUBLE_EQ(linkage[6], 9.5);
    EXPECT_EQ(linkage[7], 3);

    EXPECT_EQ(centroidLinkage(nullptr, 3, 1, linkage.data(), linkage.size()), 1);
    EXPECT_EQ(centroidLinkage(points.data(), 3, 0, linkage.data(), linkage.size()), 1);
    EXPECT_EQ(centroidLinkage(points.data(), 3, 1, linkage.data(), 7), 3);
    const std::vector<double> withNaN = {0, std::numeric_limits<double>::quiet_NaN(), 10};
    EXPECT_EQ(centroidLinkage(withNaN.data(), 3, 1, linkage.data(), linkage.size()), 5);
}

TEST(CentroidLinkageTest, AMergeCanBeCloserThanTheOneBeforeIt) {
    // An equilateral triangle of side 1: the first merge is at 1, the third point is then
    // sqrt(3)/2 from the merged centroid, closer than the first merge.
    const std::vector<double> triangle = {0, 0, 1, 0, 0.5, std::sqrt(3.0) / 2};
    std::vector<double> linkage(8);
    ASSERT_EQ(centroidLinkage(triangle.data(), 3, 2, linkage.data(), linkage.size()), 0);
    EXPECT_DOUBLE_EQ(linkage[2], 1.0);
    EXPECT_NEAR(linkage[6], std::sqrt(3.0) / 2, 1e-12);
}

struct AHCCase {
    const char* name;
    Rows embeddings;
    double threshold;
    Labels labels;
};

TEST(AHCClusteringTest, CutsTheTreeAtTheThresholdAndNumbersByFirstAppearance) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const AHCCase cases[] = {
        {"none", {}, 0.6, {}},
        {"one", {{1, 0}}, 0.6, {0}},
        {"dimension 0", {{}, {}}, 0.6, {0, 0}},
        {"identical at threshold 0", {{1, 0}, {2, 0}}, 0.0, {0, 0}},
        {"different at threshold 0", {{1, 0}, {0, 1}}, 0.0, {0, 1}},
        {"threshold 2 merges all", {{1, 0}, {0, 1}, {-1, 0}}, 2.0, {0, 0, 0}},
        {"two groups", {{0, 1}, {1, 0}, {0.1, 1}, {1, 0.1}}, 0.6, {0, 1, 0, 1}},
        {"NaN threshold is 0", {{1, 0}, {0, 1}}, nan, {0, 1}},
        {"threshold 3 is 2", {{1, 0}, {-1, 0}}, 3.0, {0, 0}},
        {"unequal rows: each its own", {{1, 0}, {1}}, 2.0, {0, 1}},
        {"NaN embedding: each its own", {{1, 0}, {nan, 0}, {1, 0}}, 2.0, {0, 1, 2}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(AHCClustering().cluster(test.embeddings, test.threshold), test.labels);
    }
}

TEST(AHCClusteringTest, RepairsLogAWarningAndALinkageFailureAnError) {
    korvane::testing::LogCapture capture("OfflineAHC");
    AHCClustering clustering;
    clustering.cluster({{1, 0}, {0, 1}}, std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(offlineLogged(capture, "Clustering threshold is NaN; disabling AHC merging"));
    clustering.cluster({{1, 0}, {0, 1}}, 3.0);
    EXPECT_TRUE(offlineLogged(capture, "Clustering threshold 3.0 outside [0, 2]; clamping"));
    clustering.cluster({{1, 0}, {NAN, 0}}, 1.0);
    EXPECT_TRUE(offlineLogged(capture, "fastcluster failed with status 5"));
}

TEST(SpeakerCountConstraintsTest, BoundsComeIntoOneToTheEmbeddingCount) {
    korvane::testing::LogCapture capture("SpeakerCountConstraints");
    EXPECT_EQ(SpeakerCountConstraints::resolve(5, 8, std::nullopt, std::nullopt),
              (SpeakerCountConstraints{5, 5, 5}));
    EXPECT_EQ(SpeakerCountConstraints::resolve(5, std::nullopt, 4, 2), (SpeakerCountConstraints{2, 2, 2}));
    EXPECT_TRUE(offlineLogged(capture, "minSpeakers (4) > maxSpeakers (2); clamping minSpeakers to 2"));
    EXPECT_EQ(SpeakerCountConstraints::resolve(5, std::nullopt, std::nullopt, 0),
              (SpeakerCountConstraints{1, 1, 1}));
    EXPECT_EQ(SpeakerCountConstraints::resolve(5, std::nullopt, 2, 4),
              (SpeakerCountConstraints{std::nullopt, 2, 4}));
}

TEST(KMeansClusteringTest, SeparatesTwoGroupsAndRepeatsForOneSeed) {
    const Rows rows = {{1, 0.1}, {0.1, 1}, {1, 0}, {0, 1}, {0.9, 0.1}, {0.1, 0.9}};
    const auto first = KMeansClustering::cluster(rows, 2, 50, 3);
    ASSERT_EQ(first.labels.size(), 6u);
    EXPECT_EQ(first.labels[0], first.labels[2]);
    EXPECT_EQ(first.labels[0], first.labels[4]);
    EXPECT_EQ(first.labels[1], first.labels[3]);
    EXPECT_NE(first.labels[0], first.labels[1]);
    const auto again = KMeansClustering::cluster(rows, 2, 50, 3);
    EXPECT_EQ(again.labels, first.labels);
    EXPECT_EQ(again.centroids, first.centroids);
    // No seed is seed 0.
    EXPECT_EQ(KMeansClustering::cluster(rows, 2, 50).centroids,
              KMeansClustering::cluster(rows, 2, 50, 0).centroids);
}

TEST(KMeansClusteringTest, EdgeCasesOfCountsAndShapes) {
    const Rows rows = {{3, 4}, {0, 2}};
    // k >= n: each row its own, the raw rows as centroids.
    const auto own = KMeansClustering::cluster(rows, 2, 10, 1);
    EXPECT_EQ(own.labels, (Labels{0, 1}));
    EXPECT_EQ(own.centroids, rows);
    EXPECT_TRUE(KMeansClustering::cluster({}, 2, 10).labels.empty());
    EXPECT_EQ(KMeansClustering::cluster(rows, 0, 10).labels, (Labels{0, 0}));
    EXPECT_TRUE(KMeansClustering::cluster(rows, 0, 10).centroids.empty());
    // Zero iterations: zero labels and the first (unit-length) centroid.
    const Rows three = {{3, 4}, {0, 2}, {1, 0}};
    const auto none = KMeansClustering::cluster(three, 1, 0, 1);
    EXPECT_EQ(none.labels, (Labels{0, 0, 0}));
    ASSERT_EQ(none.centroids.size(), 1u);
    EXPECT_NEAR(std::hypot(none.centroids[0][0], none.centroids[0][1]), 1.0, 1e-12);
    // Rows of unequal length: zero labels and no centroids, never a read past a row's end.
    korvane::testing::LogCapture capture("KMeansClustering");
    const auto ragged = KMeansClustering::cluster({{1, 0}, {0}, {0, 1}}, 2, 10, 1);
    EXPECT_EQ(ragged.labels, (Labels{0, 0, 0}));
    EXPECT_TRUE(ragged.centroids.empty());
    EXPECT_FALSE(capture.messages().empty());
}

TEST(ConstrainedAssignmentTest, EmbeddingsOfOneChunkTakeDistinctClusters) {
    // Chunk 0: three embeddings and two clusters, all preferring cluster 0; chunk 1 is apart.
    const Rows scores = {{0.9, 0.1}, {0.8, 0.7}, {0.85, 0.2}, {0.9, 0.1}};
    const Labels chunks = {0, 0, 0, 1};
    const auto labels = constrainedAssignment(scores, chunks);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0], 0);
    EXPECT_EQ(labels[1], 1);
    EXPECT_EQ(labels[2], -2);
    EXPECT_EQ(labels[3], 0);
}

TEST(ConstrainedAssignmentTest, ListsOfUnequalLengthLeaveTheRestWithoutACluster) {
    korvane::testing::LogCapture capture;
    const auto labels = constrainedAssignment({{0.9, 0.1}, {0.2, 0.8}, {0.5, 0.5}}, {0, 1});
    EXPECT_EQ(labels, (Labels{0, 1, -2}));
    EXPECT_FALSE(capture.messages().empty());
    // A short score row never takes the column it lacks.
    EXPECT_EQ(constrainedAssignment({{0.9}, {0.1, 0.2}}, {0, 0}), (Labels{0, 1}));
}

}  // namespace
}  // namespace korvane::speech
