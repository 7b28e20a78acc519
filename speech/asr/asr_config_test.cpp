#include "speech/asr/asr_config.h"

#include <gtest/gtest.h>

#include <cmath>

#include "speech/asr/asr_error.h"

namespace korvane::speech {
namespace {

TEST(ASRConfig, DefaultHoldsTheDocumentedValues) {
    const ASRConfig& config = ASRConfig::defaultConfig();
    EXPECT_EQ(config.sampleRate(), 16000);
    EXPECT_EQ(config.tdtConfig(), (TdtConfig{true, 10, {0, 1, 2, 3, 4}, 8192, 20, 150, 5}));
    EXPECT_EQ(config.encoderHiddenSize(), 1024);
    EXPECT_EQ(config.parallelChunkConcurrency(), 4);
    EXPECT_TRUE(config.streamingEnabled());
    EXPECT_EQ(config.streamingThreshold(), 480000);
    EXPECT_FALSE(config.melChunkContextOverride());
    EXPECT_TRUE(config.melChunkContextEnabled());
    EXPECT_FALSE(config.dualDecodeArbitration());
    EXPECT_TRUE(config.seamGapRepair());
    EXPECT_EQ(config.seamGapRepairMinGapSeconds(), 1.5);
    EXPECT_EQ(&ASRConfig::defaultConfig(), &config) << "one shared value";
}

TEST(ASRConfig, ConstructorClampsConcurrencyAndMinimumGap) {
    struct Case {
        int concurrency;
        double gap;
        int storedConcurrency;
        double storedGap;
    };
    for (const Case c : {Case{0, 0.2, 1, 0.5}, Case{-3, -1, 1, 0.5}, Case{8, 2.0, 8, 2.0},
                         Case{1, 0.5, 1, 0.5}, Case{2, std::nan(""), 2, 0.5}}) {
        const ASRConfig config(16000, {}, 1024, c.concurrency, true, 480000, std::nullopt, false,
                               true, c.gap);
        EXPECT_EQ(config.parallelChunkConcurrency(), c.storedConcurrency) << c.concurrency;
        EXPECT_EQ(config.seamGapRepairMinGapSeconds(), c.storedGap) << c.gap;
    }
}

TEST(ASRConfig, MelChunkContextFollowsTheOverride) {
    for (const auto& [override, enabled] :
         {std::pair{std::optional<bool>{}, true}, std::pair{std::optional(true), true},
          std::pair{std::optional(false), false}}) {
        const ASRConfig config(16000, {}, 1024, 4, true, 480000, override);
        EXPECT_EQ(config.melChunkContextEnabled(), enabled);
    }
}

TEST(ASRError, DescriptionsAreTheUserFacingTexts) {
    const Error cause{"io", "x"};
    const std::pair<ASRError, const char*> cases[] = {
        {ASRError::processingFailed("bad"), "ASR processing failed: bad"},
        {ASRError::unsupportedPlatform("Needs AVX"), "Needs AVX"},
        {ASRError::streamingConversionFailed(cause), "Streaming audio conversion failed: x"},
        {ASRError::fileAccessFailed("/tmp/a.wav", cause),
         "Failed to access audio file at /tmp/a.wav: x"},
        {ASRError::encoderInstantiationFailed("oom"),
         "Encoder program failed to run on this computer's processor: oom"},
        {ASRError::notInitialized(), "AsrManager not initialized. Call initialize() first."},
        {ASRError::invalidAudioData(),
         "Invalid audio data provided. Must be at least 300ms of 16kHz audio."},
        {ASRError::modelLoadFailed(), "Failed to load Parakeet models."},
        {ASRError::modelCompilationFailed(), "Model compilation failed after recovery attempts."},
    };
    for (const auto& [error, text] : cases) {
        EXPECT_EQ(error.description(), text);
        EXPECT_EQ(error.toError().message, text);
        EXPECT_TRUE(ASRError::matches(error.toError(), error.kind));
    }
    EXPECT_FALSE(
        ASRError::matches(ASRError::notInitialized().toError(), ASRError::Kind::modelLoadFailed));
}

}  // namespace
}  // namespace korvane::speech
