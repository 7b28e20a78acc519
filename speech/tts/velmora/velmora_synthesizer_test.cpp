#include "speech/tts/velmora/velmora_synthesizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "speech/asr/testing/loopback_hub.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/testing/mil_runtime_guard.h"
#include "speech/tts/velmora/testing/tiny_velmora_models.h"
#include "speech/tts/velmora/velmora_error.h"
#include "speech/tts/velmora/velmora_model_store.h"
#include "speech/tts/velmora/velmora_noise.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;

constexpr float kVelmoraInfinity = std::numeric_limits<float>::infinity();
constexpr float kVelmoraNaN = std::numeric_limits<float>::quiet_NaN();

TEST(VelmoraNoiseTest, FollowsSplitMix64AndDrawsNormalsInPairs) {
    // The generator's published outputs for seed 1234567.
    VelmoraNoise published(1234567);
    EXPECT_EQ(published.nextUInt64(), 6457827717110365317ULL);
    EXPECT_EQ(published.nextUInt64(), 3203168211198807973ULL);
    EXPECT_EQ(published.nextUInt64(), 9817491932198370423ULL);
    // Seed 0 starts from the golden-ratio constant.
    VelmoraNoise zero(0), golden(VelmoraNoise::kGoldenGamma);
    EXPECT_EQ(zero.nextUInt64(), 0x6e789e6aa1b965f4ULL);
    EXPECT_EQ(golden.nextUInt64(), 0x6e789e6aa1b965f4ULL);

    // A pair of normals comes from two uniforms: their squares sum to -2 ln u1, and the third
    // draw starts a new pair from the next two outputs.
    VelmoraNoise uniforms(42), normals(42);
    const float u1 = uniforms.nextUniform();
    uniforms.nextUniform();
    const float u3 = uniforms.nextUniform();
    for (const float u : {u1, u3})
        EXPECT_TRUE(u > 0.0f && u <= 1.0f);
    const float n1 = normals.nextNormal(), n2 = normals.nextNormal();
    const float n3 = normals.nextNormal(), n4 = normals.nextNormal();
    EXPECT_NEAR(n1 * n1 + n2 * n2, -2.0f * std::log(u1), 1e-4f);
    EXPECT_NEAR(n3 * n3 + n4 * n4, -2.0f * std::log(u3), 1e-4f);
    EXPECT_NE(n1, n2);

    // Blocks give the same sequence as single draws, a kept sine first and an odd count keeping
    // the last one for the next draw.
    VelmoraNoise single(99), block(99);
    std::vector<float> expected(12);
    for (float& value : expected)
        value = single.nextNormal();
    std::vector<float> drawn(12);
    drawn[0] = block.nextNormal();
    block.fillNormals(std::span(drawn).subspan(1, 6));
    block.fillNormals(std::span(drawn).subspan(7, 5));
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_NEAR(drawn[i], expected[i], 1e-5f) << i;
    EXPECT_NEAR(block.nextNormal(), single.nextNormal(), 1e-5f);
}

TEST(VelmoraDurationsTest, RoundsUpAndRefusesWhatIsNoNumberOrTooLong) {
    const float log25 = std::log(2.5f);
    const struct {
        const char* name;
        std::vector<float> logw;
        float speed;
        std::vector<std::int64_t> frames;
        std::optional<VelmoraError::Kind> error;
    } cases[] = {
        {"ceil", {log25, log25, 0.0f}, 1.0f, {3, 3, 1}, std::nullopt},
        {"faster", {log25, log25}, 2.0f, {2, 2}, std::nullopt},
        {"negative speed", {log25}, -1.0f, {}, VelmoraError::Kind::inputProcessingFailed},
        {"infinite speed",
         {log25},
         kVelmoraInfinity,
         {},
         VelmoraError::Kind::inputProcessingFailed},
        {"speed zero", {log25}, 0.0f, {}, VelmoraError::Kind::inputProcessingFailed},
        {"NaN", {log25, kVelmoraNaN}, 1.0f, {}, VelmoraError::Kind::inputProcessingFailed},
        {"overflowing exp", {100.0f}, 1.0f, {}, VelmoraError::Kind::inputProcessingFailed},
        {"large but finite", {20.0f}, 1.0f, {}, VelmoraError::Kind::durationOverflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto frames = VelmoraSynthesizer::durations(c.logw, c.logw.size(), c.speed);
        ASSERT_EQ(frames.ok(), !c.error) << (frames.ok() ? "" : frames.error().message);
        if (c.error)
            EXPECT_TRUE(VelmoraError::matches(frames.error(), *c.error)) << frames.error().message;
        else
            EXPECT_EQ(*frames, c.frames);
    }
    EXPECT_EQ(VelmoraSynthesizer::durations(std::vector<float>{log25}, 1, kVelmoraInfinity)
                  .error()
                  .message,
              "Velmora input processing failed: predicted zero total duration");
    // 683 tokens of 3 frames: one past the largest bucket.
    const std::vector<float> many(683, log25);
    EXPECT_EQ(VelmoraSynthesizer::durations(many, many.size(), 1.0f).error().message,
              "Predicted duration 2049 frames exceeds the largest bucket (2048); shorten the "
              "input chunk.");
    EXPECT_TRUE(VelmoraSynthesizer::durations(many, 682, 1.0f).ok());
}

TEST(VelmoraFinishTest, CutsFadesAndClampsTheSamples) {
    const struct {
        const char* name;
        std::vector<float> samples;
        std::int64_t frames;
        std::vector<float> expected;
    } cases[] = {
        {"empty", {}, 1, {}},
        {"one sample, no fade", {0.5f}, 1, {0.5f}},
        {"three samples fade one", {0.5f, 0.5f, 0.5f}, 1, {0.0f, 0.5f, 0.0f}},
        {"loud, clamped", {1.5f}, 1, {1.0f}},
        {"loud below, clamped", {-2.0f}, 1, {-1.0f}},
        {"NaN low", {kVelmoraNaN}, 1, {-1.0f}},
        {"faded, then clamped", {0.0f, 4.0f, 0.5f, 0.0f}, 1, {0.0f, 1.0f, 0.25f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VelmoraSynthesizer::finish(c.samples, c.frames), c.expected);
    }
    // A longer output is cut to frames x 256 and faded at the end of what is kept.
    const auto cut = VelmoraSynthesizer::finish(std::vector<float>(1000, 0.5f), 2);
    ASSERT_EQ(cut.size(), 512u);
    EXPECT_EQ(cut.back(), 0.0f);
    EXPECT_FLOAT_EQ(cut[511 - 60], 0.25f);
    EXPECT_EQ(cut[256], 0.5f);
}

class VelmoraSynthesizerTest : public ::testing::Test {
protected:
    std::shared_ptr<VelmoraModelStore> loadedStore(VelmoraVariant variant,
                                                   const testing::TinyVelmoraOptions& options) {
        const fs::path folder =
            environment_.paths().cacheHome() / "velmora" / std::to_string(stores_++);
        testing::writeTinyModelFolders(folder / "velmora-v2-coreml" / rawValue(variant),
                                       testing::tinyVelmoraModels(variant, options));
        auto store = std::make_shared<VelmoraModelStore>(variant, folder, ComputeUnits::cpuOnly);
        EXPECT_TRUE(store->loadEncoder().ok());
        return store;
    }

    testing::SimSpeechEnvironment environment_;
    testing::MilRuntimeGuard runtime_;
    int stores_ = 0;
};

TEST_F(VelmoraSynthesizerTest, SpeaksTokensDeterministicallyPerSeed) {
    auto store = loadedStore(VelmoraVariant::nano, {});
    const VelmoraSynthesizer synthesizer(store, VelmoraVariant::nano);
    const std::vector<std::int32_t> tokens{0, 60, 0, 75, 0, 44, 0};
    auto first = synthesizer.synthesize(tokens, 7, 0.667f, 1.0f);
    ASSERT_TRUE(first.ok()) << first.error().message;
    // exp(0.9 + id / 500) is just above 2.46, so every token takes 3 frames.
    EXPECT_EQ(first->size(), tokens.size() * 3 * 256);
    EXPECT_EQ(first->front(), 0.0f);
    EXPECT_EQ(first->back(), 0.0f);
    EXPECT_EQ(synthesizer.synthesize(tokens, 7, 0.667f, 1.0f).value(), *first);
    EXPECT_NE(synthesizer.synthesize(tokens, 8, 0.667f, 1.0f).value(), *first);
    EXPECT_EQ(synthesizer.synthesize(tokens, 0, 0.667f, 1.0f).value(),
              synthesizer.synthesize(tokens, VelmoraNoise::kGoldenGamma, 0.667f, 1.0f).value());
    // Without noise the latent is the prior mean, the same for any seed.
    EXPECT_EQ(synthesizer.synthesize(tokens, 1, 0.0f, 1.0f).value(),
              synthesizer.synthesize(tokens, 2, 0.0f, 1.0f).value());
    // A faster speed gives fewer frames.
    EXPECT_EQ(synthesizer.synthesize(tokens, 7, 0.667f, 2.0f).value().size(),
              tokens.size() * 2 * 256);

    // The token range: none and 513 are refused before anything runs; 512 fills the encoder.
    EXPECT_EQ(synthesizer.synthesize({}, 1, 0.667f, 1.0f).error().message,
              "Velmora input processing failed: token count 0 out of range (1...512)");
    EXPECT_EQ(
        synthesizer.synthesize(std::vector<std::int32_t>(513, 43), 1, 0.667f, 1.0f).error().message,
        "Velmora input processing failed: token count 513 out of range (1...512)");
    const auto full = synthesizer.synthesize(std::vector<std::int32_t>(512, 43), 1, 0.667f, 1.0f);
    ASSERT_TRUE(full.ok()) << full.error().message;
    EXPECT_EQ(full->size(), 512u * 3 * 256);

    store->unload();
    EXPECT_TRUE(VelmoraError::matches(synthesizer.synthesize(tokens, 7, 0.667f, 1.0f).error(),
                                      VelmoraError::Kind::notInitialized));
}

TEST_F(VelmoraSynthesizerTest, ModelsThatAnswerBadlyEndInAClearError) {
    const std::vector<std::int32_t> tokens{0, 60, 0, 75, 0};
    const struct {
        const char* name;
        testing::TinyVelmoraOptions options;
        std::string prefix;
    } cases[] = {
        {"integer durations",
         {.integerDurations = true},
         "Velmora prediction failed: unsupported dtype for 'logw'"},
        {"short prior",
         {.shortPrior = true},
         "Velmora prediction failed: output 'm_p' holds 512 values, expected 65536"},
        {"NaN durations",
         {.nanDurations = true},
         "Velmora input processing failed: predicted duration of token 1 is not finite"},
        {"infinite durations",
         {.logDuration = 100.0f},
         "Velmora input processing failed: predicted duration of token 0 is not finite"},
        {"durations past every bucket", {.logDuration = 6.0f}, "Predicted duration "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const VelmoraSynthesizer synthesizer(loadedStore(VelmoraVariant::nano, c.options),
                                             VelmoraVariant::nano);
        const auto result = synthesizer.synthesize(tokens, 3, 0.667f, 1.0f);
        ASSERT_FALSE(result.ok());
        EXPECT_TRUE(result.error().message.starts_with(c.prefix)) << result.error().message;
    }
}

TEST_F(VelmoraSynthesizerTest, HalfPrecisionAudioIsReadAndLoudAudioClamped) {
    const std::vector<std::int32_t> tokens{0, 120, 0, 150, 0};
    const VelmoraSynthesizer half(loadedStore(VelmoraVariant::micro, {.halfAudio = true}),
                                  VelmoraVariant::micro);
    const VelmoraSynthesizer single(loadedStore(VelmoraVariant::micro, {}), VelmoraVariant::micro);
    const auto halves = half.synthesize(tokens, 11, 0.667f, 1.0f);
    const auto singles = single.synthesize(tokens, 11, 0.667f, 1.0f);
    ASSERT_TRUE(halves.ok()) << halves.error().message;
    ASSERT_EQ(halves->size(), singles.value().size());
    for (std::size_t i = 0; i < halves->size(); ++i)
        ASSERT_NEAR((*halves)[i], (*singles)[i], 1e-3f) << i;

    const VelmoraSynthesizer loud(loadedStore(VelmoraVariant::micro, {.audioGain = 4.0f}),
                                  VelmoraVariant::micro);
    const auto clamped = loud.synthesize(tokens, 11, 0.667f, 1.0f);
    ASSERT_TRUE(clamped.ok());
    float peak = 0;
    for (const float sample : *clamped) {
        ASSERT_LE(std::fabs(sample), 1.0f);
        peak = std::max(peak, std::fabs(sample));
    }
    EXPECT_EQ(peak, 1.0f);
}

}  // namespace
}  // namespace korvane::speech
