#include "speech/diarization/offline/offline_diarizer_config.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "speech/diarization/offline/offline_diarization_error.h"

namespace korvane::speech {
namespace {

using Kind = OfflineDiarizationError::Kind;

TEST(OfflineDiarizerConfigTest, TheDefaultsPassAndComeToTheDocumentedWindowAndStep) {
    const auto& config = OfflineDiarizerConfig::defaults();
    EXPECT_TRUE(config.validate());
    EXPECT_EQ(config.segmentation.windowSamples(), 160000);
    EXPECT_EQ(config.segmentation.stepSamples(), 32000);
    EXPECT_EQ(config.embedding.batchSize, 32);
    EXPECT_EQ(config.clustering.threshold, 0.6);
    EXPECT_FALSE(config.exposeChunkEmbeddings);
    EXPECT_FALSE(config.exportSettings.embeddingsPath);
}

struct ValidationCase {
    const char* name;
    std::function<void(OfflineDiarizerConfig&)> change;
    Kind kind;
    // Empty: the configuration passes.
    std::string message;
};

TEST(OfflineDiarizerConfigTest, ValidationReportsTheFirstFailingRuleWithItsText) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ValidationCase cases[] = {
        {"threshold 2 passes", [](auto& c) { c.clustering.threshold = 2.0; }, Kind::invalidConfiguration, ""},
        {"threshold 0", [](auto& c) { c.clustering.threshold = 0.0; }, Kind::invalidConfiguration,
         "clustering.threshold must be within (0, 2], got 0.0"},
        {"threshold above 2", [](auto& c) { c.clustering.threshold = 2.000001; },
         Kind::invalidConfiguration, "clustering.threshold must be within (0, 2], got 2.000001"},
        {"threshold nan", [nan](auto& c) { c.clustering.threshold = nan; }, Kind::invalidConfiguration,
         "clustering.threshold must be within (0, 2], got nan"},
        {"Fa 0", [](auto& c) { c.clustering.warmStartFa = 0; }, Kind::invalidConfiguration,
         "clustering warm-start Fa/Fb must be positive (Fa=0.0, Fb=0.8)"},
        {"threshold precedes batch size",
         [](auto& c) {
             c.clustering.threshold = -1;
             c.embedding.batchSize = 0;
         },
         Kind::invalidConfiguration, "clustering.threshold must be within (0, 2], got -1.0"},
        {"window 0", [](auto& c) { c.segmentation.windowDurationSeconds = 0; },
         Kind::invalidConfiguration, "segmentation.windowDurationSeconds must be positive, got 0.0"},
        {"rate 0", [](auto& c) { c.segmentation.sampleRate = 0; }, Kind::invalidConfiguration,
         "sampleRate must be positive"},
        {"step 1 passes", [](auto& c) { c.segmentation.stepRatio = 1.0; }, Kind::invalidConfiguration, ""},
        {"step 0", [](auto& c) { c.segmentation.stepRatio = 0.0; }, Kind::invalidConfiguration,
         "segmentation.stepRatio must be within (0, 1], got 0.0"},
        {"batch 32 passes", [](auto& c) { c.embedding.batchSize = 32; }, Kind::invalidBatchSize, ""},
        {"batch 33", [](auto& c) { c.embedding.batchSize = 33; }, Kind::invalidBatchSize,
         "embeddingBatchSize must be <= 32 to fit PLDA batch limits"},
        {"batch 0", [](auto& c) { c.embedding.batchSize = 0; }, Kind::invalidBatchSize,
         "embeddingBatchSize must be > 0"},
        {"iterations 0", [](auto& c) { c.vbx.maxIterations = 0; }, Kind::invalidConfiguration,
         "maxVBxIterations must be > 0, got 0"},
        {"tolerance 0", [](auto& c) { c.vbx.convergenceTolerance = 0; }, Kind::invalidConfiguration,
         "convergenceTolerance must be positive"},
        {"re-embed minimum", [](auto& c) { c.zeroVoteReembed.minDurationSeconds = -0.5; },
         Kind::invalidConfiguration, "zeroVoteReembed.minDurationSeconds must be >= 0, got -0.5"},
        {"offset above onset",
         [](auto& c) {
             c.segmentation.speechOnsetThreshold = 0.3f;
             c.segmentation.speechOffsetThreshold = 0.5f;
         },
         Kind::invalidConfiguration, "speechOffsetThreshold must be within [0, speechOnsetThreshold], got 0.5"},
        {"both thresholds 1 pass",
         [](auto& c) {
             c.segmentation.speechOnsetThreshold = 1.0f;
             c.segmentation.speechOffsetThreshold = 1.0f;
         },
         Kind::invalidConfiguration, ""},
        {"both thresholds 0 pass",
         [](auto& c) {
             c.segmentation.speechOnsetThreshold = 0.0f;
             c.segmentation.speechOffsetThreshold = 0.0f;
         },
         Kind::invalidConfiguration, ""},
        // A window that no stage could count in samples is refused before it overflows them.
        {"infinite window", [](auto& c) { c.segmentation.windowDurationSeconds = INFINITY; },
         Kind::invalidConfiguration,
         "segmentation window must come to between 1 and 9223372036854775807 samples, got inf"},
        {"window under a sample", [](auto& c) { c.segmentation.windowDurationSeconds = 1e-6; },
         Kind::invalidConfiguration,
         "segmentation window must come to between 1 and 9223372036854775807 samples, got 0.016"},
        {"window beyond 64 bits", [](auto& c) { c.segmentation.windowDurationSeconds = 1e16; },
         Kind::invalidConfiguration,
         "segmentation window must come to between 1 and 9223372036854775807 samples, got 1.6e+20"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        OfflineDiarizerConfig config;
        test.change(config);
        const auto validated = config.validate();
        if (test.message.empty()) {
            EXPECT_TRUE(validated);
            continue;
        }
        ASSERT_FALSE(validated);
        EXPECT_TRUE(OfflineDiarizationError::matches(validated.error(), test.kind));
        const std::string prefix = test.kind == Kind::invalidBatchSize ? "Invalid batch size: "
                                                                        : "Invalid configuration: ";
        EXPECT_EQ(validated.error().message, prefix + test.message);
    }
}

TEST(OfflineDiarizerConfigTest, StepSamplesIsAtLeastOne) {
    OfflineDiarizerConfig::Segmentation segmentation;
    segmentation.windowDurationSeconds = 0.0001;  // 1.6 samples: 1.
    segmentation.stepRatio = 0.2;
    EXPECT_EQ(segmentation.windowSamples(), 1);
    EXPECT_EQ(segmentation.stepSamples(), 1);
}

TEST(OfflineDiarizerConfigTest, SpeakerCountAndBoundsReplaceEachOther) {
    OfflineDiarizerConfig config;
    config.clustering.minSpeakers = 2;
    config.clustering.maxSpeakers = 5;
    const auto counted = config.withSpeakerCount(3);
    EXPECT_EQ(counted.clustering.numSpeakers, 3);
    EXPECT_FALSE(counted.clustering.minSpeakers);
    EXPECT_FALSE(counted.clustering.maxSpeakers);
    const auto bounded = counted.withSpeakerBounds(2, std::nullopt);
    EXPECT_FALSE(bounded.clustering.numSpeakers);
    EXPECT_EQ(bounded.clustering.minSpeakers, 2);
    EXPECT_FALSE(bounded.clustering.maxSpeakers);
    // The caller's copy is left as it was.
    EXPECT_FALSE(config.clustering.numSpeakers);
}

TEST(OfflineDiarizerConfigTest, TheFlatConstructorAndShortcutsReachTheNestedFields) {
    OfflineDiarizerConfig::FlatSettings settings;
    settings.windowDuration = 5.0;
    settings.embeddingBatchSize = 8;
    settings.embeddingExportPath = "/tmp/out.json";
    auto config = OfflineDiarizerConfig::flat(settings);
    EXPECT_EQ(config.segmentation.windowDurationSeconds, 5.0);
    EXPECT_EQ(config.embedding.batchSize, 8);
    EXPECT_EQ(config.exportSettings.embeddingsPath, "/tmp/out.json");
    EXPECT_TRUE(config.clustering.constrainedAssignment);
    EXPECT_FALSE(config.zeroVoteReembed.enabled);
    EXPECT_EQ(config.zeroVoteReembed.minDurationSeconds, 0.4);
    config.setClusteringThreshold(0.9);
    EXPECT_EQ(config.clustering.threshold, 0.9);
    EXPECT_EQ(config.clusteringThreshold(), 0.9);
}

TEST(OfflineDiarizationErrorTest, DescriptionsCarryTheirFixedTexts) {
    EXPECT_EQ(OfflineDiarizationError::noSpeechDetected().description(), "No speech detected in audio");
    EXPECT_EQ(OfflineDiarizationError::modelNotLoaded("FBank").description(), "Model not loaded: FBank");
    EXPECT_EQ(OfflineDiarizationError::exportFailed("disk").description(), "Failed to export data: disk");
    EXPECT_EQ(OfflineDiarizationError::processingFailed("x").description(), "Processing failed: x");
}

}  // namespace
}  // namespace korvane::speech
