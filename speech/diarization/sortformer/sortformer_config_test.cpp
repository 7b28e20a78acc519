#include "speech/diarization/sortformer/sortformer_config.h"

#include <gtest/gtest.h>

#include "speech/diarization/sortformer/sortformer_error.h"

namespace korvane::speech {
namespace {

using Variant = ModelNames::Sortformer::Variant;

TEST(SortformerConfigTest, ConstructionNormalisesChunkCacheAndPeriod) {
    struct Case {
        SortformerConfig::Settings settings;
        std::int64_t chunkLen, spkcacheLen, period;
    };
    const Case cases[] = {
        {{.chunkLen = 0}, 1, 188, 31},
        {{.chunkLen = -3}, 1, 188, 31},
        {{.spkcacheLen = 10, .spkcacheSilFramesPerSpk = 3}, 6, 16, 31},
        {{.chunkLen = 6, .fifoLen = 40, .spkcacheUpdatePeriod = 100}, 6, 188, 46},
        {{.chunkLen = 6, .fifoLen = 40, .spkcacheUpdatePeriod = 2}, 6, 188, 6},
    };
    for (const Case& c : cases) {
        const auto config = SortformerConfig::make(c.settings);
        EXPECT_EQ(config.chunkLen, c.chunkLen);
        EXPECT_EQ(config.spkcacheLen, c.spkcacheLen);
        EXPECT_EQ(config.spkcacheUpdatePeriod, c.period);
    }
}

TEST(SortformerConfigTest, PresetsShareTheFrameRateAndDifferInGeometry) {
    for (const Variant variant : ModelNames::Sortformer::allVariants) {
        const auto preset = SortformerConfig::preset(variant);
        EXPECT_EQ(preset.modelVariant, variant);
        EXPECT_FLOAT_EQ(preset.frameDurationSeconds(), 0.08f);
        EXPECT_NEAR(1 / static_cast<double>(preset.frameDurationSeconds()), 12.5, 1e-5);
        EXPECT_TRUE(preset.validate());
    }
    EXPECT_EQ(SortformerConfig::defaults(), SortformerConfig::preset(Variant::fastV2_1));
    const auto balanced = SortformerConfig::preset(Variant::balancedV2);
    const auto fast = SortformerConfig::preset(Variant::fastV2);
    EXPECT_EQ(balanced.chunkMelFrames(), 112);
    EXPECT_EQ(fast.chunkMelFrames(), 112);
    EXPECT_FALSE(balanced.isCompatible(fast));
    EXPECT_TRUE(fast.isCompatible(SortformerConfig::preset(Variant::fastV2_1)));
    EXPECT_EQ(SortformerConfig::preset(Variant::highContextV2).coreChunkMelFrames(), 2720);
    EXPECT_EQ(SortformerConfig::preset(Variant::efficientV2_1).chunkLen, 25);
}

TEST(SortformerConfigTest, ConfigurationsWhoseRanksReachTheSentinelAreRefused) {
    const auto huge = SortformerConfig::make({.spkcacheLen = 30000});
    const auto refused = huge.validate();
    ASSERT_FALSE(refused);
    EXPECT_TRUE(SortformerError::matches(refused.error(), SortformerError::Kind::configurationError));
    EXPECT_FALSE(SortformerConfig::make({.chunkLeftContext = -1}).validate());
    EXPECT_FALSE(SortformerConfig::make({.fifoLen = std::numeric_limits<std::int64_t>::max()}).validate());
}

TEST(SortformerConfigTest, OfflineRecordsKeepWhatTheyAreGiven) {
    const auto defaults = OfflineSortformerConfig::defaults();
    EXPECT_FLOAT_EQ(defaults.frameDurationSeconds(), 0.08f);
    EXPECT_EQ(defaults.windowMelFrames(), 3072);
    EXPECT_EQ(defaults.numSpeakers, 4);
    EXPECT_EQ(defaults.overlapOutputFrames, 100);
    auto palettized = OfflineSortformerConfig::make(ModelNames::Sortformer::ModelPrecision::palettized, 0);
    EXPECT_NE(palettized, defaults);
    palettized.precision = defaults.precision;
    palettized.overlapOutputFrames = defaults.overlapOutputFrames;
    EXPECT_EQ(palettized, defaults);
    EXPECT_EQ(OfflineSortformerConfig::make(defaults.precision, -5).overlapOutputFrames, -5);
    EXPECT_EQ(OfflineSortformerConfig::make(defaults.precision, 400).overlapOutputFrames, 400);
}

TEST(SortformerErrorTest, DescriptionsArePrefixAndPayload) {
    using Kind = SortformerError::Kind;
    EXPECT_EQ(SortformerError::make(Kind::modelLoadFailed, "x").description(),
              "Failed to load Sortformer model: x");
    EXPECT_EQ(SortformerError::make(Kind::insufficientPredsLength, "12 > 8").description(),
              "Insufficient preds length: 12 > 8");
    EXPECT_EQ(SortformerError::make(Kind::notInitialized).description(),
              "Sortformer diarizer not initialized. Call initialize() first.");
    EXPECT_EQ(SortformerError::make(Kind::invalidAudioData).description(),
              "Invalid audio data provided.");
}

}  // namespace
}  // namespace korvane::speech
