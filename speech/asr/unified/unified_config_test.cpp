#include "speech/asr/unified/unified_config.h"

#include <gtest/gtest.h>

#include <cmath>

#include "speech/asr/streaming/streaming_model_variant.h"
#include "speech/asr/unified/unified_mel_extractor.h"
#include "speech/models/model_names_asr.h"

namespace korvane::speech {
namespace {

TEST(UnifiedConfigTest, EachStreamingGeometryGivesItsWindowLatencyAndEncoderFile) {
    struct Case {
        StreamingModelVariant variant;
        std::int64_t latencyMs;
        std::int64_t windowSamples;
        std::int64_t melFrames;
        const char* fp16Encoder;
    };
    const Case cases[] = {
        {StreamingModelVariant::parakeetUnified320ms, 320, 94720, 593,
         "parakeet_unified_encoder_streaming_70_2_2.mlmodelc"},
        {StreamingModelVariant::parakeetUnified640ms, 640, 99840, 625,
         "parakeet_unified_encoder_streaming_70_7_1.mlmodelc"},
        {StreamingModelVariant::parakeetUnified1120ms, 1120, 107520, 673,
         "parakeet_unified_encoder_streaming_70_7_7.mlmodelc"},
        {StreamingModelVariant::parakeetUnified2080ms, 2080, 122880, 769,
         "parakeet_unified_encoder_streaming_70_13_13.mlmodelc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fp16Encoder);
        const UnifiedConfig config = *unifiedConfig(c.variant);
        EXPECT_EQ(config.latencyMs(), c.latencyMs);
        EXPECT_EQ(config.windowSamples(), c.windowSamples);
        EXPECT_EQ(UnifiedMelExtractor(config.melFeatures, config.windowSamples()).totalFrames(),
                  c.melFrames);
        EXPECT_EQ(ModelNames::ParakeetUnified::streamingEncoderFile(UnifiedEncoderPrecision::fp16,
                                                                    config.encoderFileTag()),
                  c.fp16Encoder);
    }
    EXPECT_EQ(UnifiedMelExtractor(128, 240000).totalFrames(), 1501);
}

TEST(UnifiedConfigTest, PrecisionsAreReadFromTheirExactTexts) {
    EXPECT_EQ(unifiedEncoderPrecisionFromRawValue("int8"), UnifiedEncoderPrecision::int8);
    EXPECT_EQ(unifiedEncoderPrecisionFromRawValue("fp16"), UnifiedEncoderPrecision::fp16);
    for (const char* text : {"FP16", "int4", "", "int8 "})
        EXPECT_EQ(unifiedEncoderPrecisionFromRawValue(text), std::nullopt) << text;
    EXPECT_EQ(allUnifiedEncoderPrecisions()[0], UnifiedEncoderPrecision::int8);
}

TEST(UnifiedConfigTest, OfflineWindowsStartOnlyWhereTheyReachPastTheWindowBefore) {
    const UnifiedBatchLayout layout{UnifiedConfig::parakeet(13, 13)};
    EXPECT_EQ(layout.windowSamples(), 239360);
    EXPECT_EQ(layout.overlapSamples(), 32000);
    EXPECT_EQ(layout.strideSamples(), 207360);
    struct Case {
        std::int64_t samples;
        std::vector<std::int64_t> starts;
    };
    const Case cases[] = {
        {0, {}},
        {1, {0}},
        {239360, {0}},
        {239361, {0, 207360}},
        {446720, {0, 207360}},
        {446721, {0, 207360, 414720}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layout.windowStarts(c.samples), c.starts) << c.samples;
}

TEST(UnifiedMelExtractorTest, BinsAreNormalisedOverTheFramesThatHoldAudio) {
    // Three frames of two bins, two valid: bin 0 (1, 3) → (-1, 1)/(√2 + 1e-5); bin 1 constant → 0.
    std::vector<float> values{1, 7, 3, 7, 9, 9};
    UnifiedMelExtractor::normalizePerFeature(values, 2, 3, 2);
    const float scaled = static_cast<float>(1.0 / (std::sqrt(2.0) + 1e-5));
    EXPECT_NEAR(values[0], -scaled, 1e-5);
    EXPECT_NEAR(values[2], scaled, 1e-5);
    EXPECT_EQ(values[1], 0.0f);
    EXPECT_EQ(values[3], 0.0f);
    EXPECT_EQ(values[4], 0.0f);
    EXPECT_EQ(values[5], 0.0f);

    // One valid frame divides by 1: its value minus itself.
    std::vector<float> single{4, 5, 6, 7};
    UnifiedMelExtractor::normalizePerFeature(single, 2, 2, 1);
    EXPECT_EQ(single, (std::vector<float>{0, 0, 0, 0}));

    // Fewer than 160 valid samples: no valid frame, all zeros.
    UnifiedMelExtractor extractor(128, 94720);
    std::vector<float> window(94720, 0.0f);
    for (std::size_t i = 0; i < 159; ++i)
        window[i] = std::sin(static_cast<float>(i));
    auto features = extractor.extract(window, 159);
    ASSERT_TRUE(features);
    EXPECT_EQ(features->mel->shape(), (std::vector<std::int64_t>{1, 128, 593}));
    EXPECT_EQ(features->melLength->dataAs<std::int32_t>()[0], 0);
    const float* mel = features->mel->dataAs<float>();
    EXPECT_TRUE(std::all_of(mel, mel + features->mel->count(), [](float v) { return v == 0; }));
}

TEST(UnifiedMelExtractorTest, TheEncoderInputIsTheNormalisedFeaturesBinByBin) {
    // A window partly of audio: the extractor's [1, bins, frames] input holds, value for value,
    // the frame-major features normalised over the valid frames, each bin a row.
    constexpr std::int64_t kSamples = 17920;
    constexpr std::int64_t kValid = 12000;
    std::vector<float> window(kSamples, 0.0f);
    for (std::int64_t i = 0; i < kValid; ++i)
        window[static_cast<std::size_t>(i)] =
            0.3f * std::sin(0.05f * static_cast<float>(i)) + 0.1f * std::sin(0.9f * i);
    UnifiedMelExtractor extractor(128, kSamples);
    auto features = extractor.extract(window, kValid);
    ASSERT_TRUE(features);
    const std::int64_t frames = extractor.totalFrames();
    const std::int64_t valid = kValid / UnifiedMelExtractor::kHopLength;
    EXPECT_EQ(features->melLength->dataAs<std::int32_t>()[0], valid);

    AudioMelSpectrogram::Parameters parameters;
    parameters.nMels = 128;
    parameters.hopLength = UnifiedMelExtractor::kHopLength;
    AudioMelSpectrogram reference(parameters);
    auto expected =
        reference.computeFlat(window, 0.0f, AudioMelSpectrogram::PaddingMode::center, frames);
    expected.values.resize(static_cast<std::size_t>(frames * 128), 0.0f);
    UnifiedMelExtractor::normalizePerFeature(expected.values, 128, frames, valid);
    const float* mel = features->mel->dataAs<float>();
    std::int64_t differing = 0;
    for (std::int64_t t = 0; t < frames; ++t) {
        for (std::int64_t bin = 0; bin < 128; ++bin)
            differing +=
                mel[bin * frames + t] != expected.values[static_cast<std::size_t>(t * 128 + bin)];
    }
    EXPECT_EQ(differing, 0);
    EXPECT_NE(mel[5 * frames + 10], 0.0f);
    EXPECT_EQ(mel[5 * frames + frames - 1], 0.0f);
}

}  // namespace
}  // namespace korvane::speech
