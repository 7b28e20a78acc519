#include <gtest/gtest.h>

#include <cmath>

#include "platform/ml/dictionary_feature_provider.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/batch/asr_manager.h"
#include "speech/asr/testing/asr_manager_test_support.h"
#include "speech/asr/batch/window_features.h"

namespace korvane::speech {
namespace {

namespace ml = platform::ml;
using Policy = InferenceLengthPolicy;
using testing::LogCapture;
using testing::RecogniserTest;
using testing::TinyEncoderBehaviour;
using testing::TinyEncoderCall;
using testing::TinyParakeetOptions;
using testing::tinySpeech;

constexpr std::size_t kWindow = 240000;

std::vector<float> padded(std::vector<float> samples, std::size_t length = kWindow) {
    samples.resize(length, 0.0f);
    return samples;
}

TEST(InferenceLengthPolicy, Descriptions) {
    const std::pair<int, const char*> cases[] = {{0, "actual"},
                                                 {1, "encoderFull"},
                                                 {2, "preprocessorFull"},
                                                 {4, "trimmedTail"},
                                                 {5, "encoderFull+trimmedTail"},
                                                 {6, "preprocessorFull+trimmedTail"},
                                                 {7, "encoderFull+preprocessorFull+trimmedTail"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Policy{value}.description(), text);
    std::vector<std::string> order;
    for (const Policy policy : Policy::recoveryOrder())
        order.push_back(policy.description());
    EXPECT_EQ(order, (std::vector<std::string>{"encoderFull", "preprocessorFull", "trimmedTail",
                                               "encoderFull+trimmedTail",
                                               "preprocessorFull+trimmedTail"}));
}

TEST(AsrManagerWindowChecks, TrimmedTailLength) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {240000, 236800}, {40000, 35840}, {33000, 32000}, {32000, 32000}};
    for (const auto& [valid, trimmed] : cases)
        EXPECT_EQ(WindowDecoder::trimmedTailLength(valid), trimmed) << valid;
}

TEST(AsrManagerWindowChecks, PadToFrameBoundary) {
    struct Case {
        std::size_t samples;
        bool enabled;
        std::size_t paddedSize;
        std::int64_t length;
    };
    const Case cases[] = {{1000, true, 1280, 1280},
                          {239360, true, 239360, 239360},
                          {239361, true, 239361, 239361},  // 188 frames would be needed
                          {1000, false, 1000, 1000}};
    for (const Case& c : cases) {
        const auto [samples, length] = SlidingWindowTranscriber::padToFrameBoundary(
            std::vector<float>(c.samples, 0.5f), c.enabled);
        EXPECT_EQ(samples.size(), c.paddedSize) << c.samples;
        EXPECT_EQ(length, c.length) << c.samples;
        EXPECT_EQ(samples.back(), c.paddedSize > c.samples ? 0.0f : 0.5f) << c.samples;
    }
}

TEST(AsrManagerWindowChecks, RecoveryEligibility) {
    struct Case {
        const char* label;
        std::size_t samples;
        float value;
        std::int64_t length;
        bool eligible;
    };
    const Case cases[] = {
        {"2 s of speech", 32000, 0.01f, 32000, true},
        {"just under 2 s", 31999, 0.01f, 31999, false},
        {"valid length limits the audio", 240000, 0.01f, 31999, false},
        {"quiet audio", 40000, 0.002f, 40000, false},
        {"at the threshold", 40000, 0.003f, 40000, true},
    };
    for (const Case& c : cases) {
        const std::vector<float> samples(c.samples, c.value);
        EXPECT_EQ(WindowDecoder::isRecoveryEligible(samples, c.length), c.eligible) << c.label;
    }
}

TEST(AsrManagerWindowChecks, AcceptableRecovery) {
    struct Case {
        std::vector<std::int64_t> tokens;
        std::vector<float> confidences;
        bool acceptable;
    };
    const Case cases[] = {{{5}, {0.95f}, false},
                          {{5, 6}, {0.8f, 0.8f}, true},
                          {{5, 6}, {0.7f, 0.7f}, true},
                          {{5, 6}, {0.9f, 0.4f}, false},
                          {{5, 6}, {}, false}};
    for (const Case& c : cases) {
        TdtHypothesis hypothesis;
        hypothesis.ySequence = c.tokens;
        hypothesis.tokenConfidences = c.confidences;
        EXPECT_EQ(WindowDecoder::isAcceptableRecovery(hypothesis), c.acceptable)
            << c.tokens.size() << " tokens";
    }
}

std::shared_ptr<ml::MultiArray> array(std::vector<std::int64_t> shape,
                                      ml::MultiArrayDataType type = ml::MultiArrayDataType::Int32) {
    return ml::MultiArray::create(std::move(shape), type).value();
}

TEST(AsrManagerWindowChecks, FullMelLengthReplacesOnlyTheLength) {
    auto mel = array({1, 128, 1501}, ml::MultiArrayDataType::Float32);
    auto melLength = array({1});
    auto other = array({1});
    auto features = std::shared_ptr<ml::FeatureProvider>(
        std::make_shared<ml::DictionaryFeatureProvider>(ml::DictionaryFeatureProvider::Features{
            {"mel", ml::FeatureValue::fromMultiArray(mel)},
            {"mel_length", ml::FeatureValue::fromMultiArray(melLength)},
            {"other", ml::FeatureValue::fromMultiArray(other)}}));

    const auto full = WindowFeatures::withFullMelLength(features).value();

    EXPECT_EQ(full->featureValue("mel_length")->multiArrayValue()->value(0).value(), 1501);
    EXPECT_EQ(melLength->value(0).value(), 0) << "the original length is not written";
    EXPECT_EQ(full->featureValue("other")->multiArrayValue(), other);

    auto flat = std::shared_ptr<ml::FeatureProvider>(
        std::make_shared<ml::DictionaryFeatureProvider>(ml::DictionaryFeatureProvider::Features{
            {"mel", ml::FeatureValue::fromMultiArray(array({128, 1501}))},
            {"mel_length", ml::FeatureValue::fromMultiArray(melLength)}}));
    EXPECT_EQ(WindowFeatures::withFullMelLength(flat).value(), flat) << "rank 2 is left alone";
}

class AsrManagerWindowDecode : public RecogniserTest {
protected:
    Result<WindowResult> decode(AsrManager& manager, const std::vector<float>& samples,
                                WindowOptions options, Policy policy, TdtDecoderState& state) {
        return manager.decodeWindow(samples, options, policy, state);
    }
};

TEST_F(AsrManagerWindowDecode, PoliciesChangeWhatTheModelsAreTold) {
    struct Case {
        Policy policy;
        std::int64_t audioLength;
        std::int64_t melLength;
        double signalSum;
    };
    // 240000 valid samples of 0.5.
    const Case cases[] = {
        {Policy::actual(), 240000, 1501, 120000},
        {Policy::encoderFull(), 240000, 1501, 120000},
        {Policy::preprocessorFull(), 240000, 1501, 120000},
        {Policy::trimmedTail(), 236800, 1481, 118400},
        {Policy::preprocessorFull() | Policy::trimmedTail(), 240000, 1501, 118400},
    };
    const auto bundle = makeBundle();
    auto manager = makeManager(bundle.models());
    const std::vector<float> samples(kWindow, 0.5f);
    for (const Case& c : cases) {
        auto state = freshState();
        ASSERT_TRUE(decode(*manager, samples, {}, c.policy, state).ok()) << c.policy.description();
        const TinyEncoderCall call = bundle.encoderCalls().back();
        EXPECT_EQ(call.audioLength, c.audioLength) << c.policy.description();
        EXPECT_EQ(call.melLength, c.melLength) << c.policy.description();
        EXPECT_NEAR(call.signalSum, c.signalSum, 1e-3) << c.policy.description();
    }
    EXPECT_EQ(samples[239999], 0.5f) << "the caller's samples are not silenced";
}

TEST_F(AsrManagerWindowDecode, LengthPoliciesOnAPaddedWindow) {
    // 100000 valid samples padded to a full window.
    const auto bundle = makeBundle();
    auto manager = makeManager(bundle.models());
    const auto samples = padded(std::vector<float>(100000, 0.25f));
    const std::pair<Policy, std::pair<std::int64_t, std::int64_t>> cases[] = {
        {Policy::actual(), {100000, 626}},
        {Policy::preprocessorFull(), {240000, 1501}},
        {Policy::encoderFull(), {100000, 1501}},
    };
    for (const auto& [policy, expected] : cases) {
        auto state = freshState();
        WindowOptions options;
        options.actualLength = 100000;
        ASSERT_TRUE(decode(*manager, samples, options, policy, state).ok());
        const auto call = bundle.encoderCalls().back();
        EXPECT_EQ(call.audioLength, expected.first) << policy.description();
        EXPECT_EQ(call.melLength, expected.second) << policy.description();
        EXPECT_EQ(call.audioSamples, 240000);
    }
}

TEST_F(AsrManagerWindowDecode, DecodesTokensAtTheirFramesAndKeepsThePoolBalanced) {
    const auto bundle = makeBundle();
    auto manager = makeManager(bundle.models());
    background_.runAll();
    const auto speech = tinySpeech({12, 13, 14});
    auto state = freshState();
    WindowOptions options;
    options.actualLength = static_cast<std::int64_t>(speech.size());
    options.isLastChunk = true;
    options.globalFrameOffset = 100;

    const auto result = decode(*manager, padded(speech), options, Policy::actual(), state);

    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result->hypothesis.ySequence, (std::vector<std::int64_t>{12, 13, 14}));
    EXPECT_EQ(result->hypothesis.timestamps, (std::vector<std::int64_t>{102, 107, 112}));
    EXPECT_EQ(result->encoderSequenceLength, 18);
    EXPECT_EQ(state.lastToken, 14) << "the caller's state is advanced";
    EXPECT_EQ(cache_.pooledCount({1, 240000}, ml::MultiArrayDataType::Float32), 5u);
    EXPECT_EQ(cache_.pooledCount({1}, ml::MultiArrayDataType::Int32), 5u);
}

TEST_F(AsrManagerWindowDecode, ValidFrameCountBoundsTheWalk) {
    const auto bundle = makeBundle();
    auto manager = makeManager(bundle.models());
    // 13 is decided at frame 7 and advances one frame: a token whose advance reaches the frame
    // limit is carried over, not emitted.
    const auto speech = padded(tinySpeech({12, 13}));
    const std::pair<std::int64_t, std::size_t> cases[] = {{7, 1}, {8, 1}, {9, 2}};
    for (const auto& [frames, tokens] : cases) {
        auto state = freshState();
        WindowOptions options;
        options.actualFrameCount = frames;
        const auto result = decode(*manager, speech, options, Policy::actual(), state);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result->hypothesis.ySequence.size(), tokens) << frames << " frames";
    }
}

TEST_F(AsrManagerWindowDecode, LanguageHintIsIgnoredOutsideTheV3Family) {
    struct Case {
        AsrModelVersion version;
        std::string line;
    };
    const Case cases[] = {
        {AsrModelVersion::v2,
         "Ignoring `language` hint: script filtering requires the v3 joint decoder; loaded model "
         "is v2."},
        {AsrModelVersion::tdtCtc110m,
         "Ignoring `language` hint: script filtering requires the v3 joint decoder; loaded model "
         "is tdtCtc110m."},
        {AsrModelVersion::tdtJa,
         "Ignoring `language` hint for tdtJa: TokenLanguageFilter currently supports "
         "Latin/Cyrillic only; Japanese output is always kept."},
    };
    for (const Case& c : cases) {
        TinyParakeetOptions options;
        options.version = c.version;
        const auto bundle = makeBundle(options);
        auto manager = makeManager(bundle.models());
        WindowOptions hinted;
        hinted.language = Language::english;
        auto state = freshState(decoderLayers(c.version));
        LogCapture log("ASR");
        const auto result =
            decode(*manager, padded(tinySpeech({12, 13})), hinted, Policy::actual(), state);
        ASSERT_TRUE(result.ok()) << result.error().message;
        EXPECT_EQ(result->hypothesis.ySequence, (std::vector<std::int64_t>{12, 13}));
        EXPECT_TRUE(log.contains(LogLevel::Debug, c.line)) << c.line;
    }
}

TEST_F(AsrManagerWindowDecode, EncoderInputsMissingFromThePreprocessorOutputComeFromItsInput) {
    TinyParakeetOptions options;
    options.encoderReadsAudioLength = true;
    const auto bundle = makeBundle(options);
    auto manager = makeManager(bundle.models());
    auto state = freshState();
    const auto result = decode(*manager, padded(tinySpeech({12, 13})), {}, Policy::actual(), state);
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result->hypothesis.ySequence.size(), 2u);

    const auto preprocessorOutput = std::shared_ptr<ml::FeatureProvider>(
        std::make_shared<ml::DictionaryFeatureProvider>(ml::DictionaryFeatureProvider::Features{
            {"mel_length", ml::FeatureValue::fromMultiArray(array({1}))},
            {"mel", ml::FeatureValue::fromMultiArray(array({1, 128, 8}))}}));
    const ml::DictionaryFeatureProvider fallback(ml::DictionaryFeatureProvider::Features{
        {"audio_signal", ml::FeatureValue::fromMultiArray(array({1, 8}))}});
    const auto missing =
        WindowFeatures::bindEncoderInputs(*bundle.models().encoder, preprocessorOutput, fallback);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().message,
              "ASR processing failed: Missing required encoder input: audio_length. Available "
              "inputs: mel, mel_length, fallback inputs: audio_signal");
}

TEST_F(AsrManagerWindowDecode, CancelledPassStopsBeforeThePreprocessor) {
    const auto bundle = makeBundle();
    auto manager = makeManager(bundle.models());
    background_.runAll();
    CancellationSource source;
    source.cancel();
    auto state = freshState();
    const auto result = manager->decodeWindow(padded(tinySpeech({12})), {}, Policy::actual(), state,
                                              source.token());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, "cancelled");
    EXPECT_TRUE(bundle.encoderCalls().empty());
    EXPECT_EQ(cache_.pooledCount({1, 240000}, ml::MultiArrayDataType::Float32), 5u)
        << "the borrowed input went back to the pool";
}

// 2.5 s of speech (two words) that the first pass loses.
std::vector<float> lostSpeech() {
    auto speech = tinySpeech({12, 13}, 10, 5, 2);
    speech.resize(40000);
    return speech;
}

TEST_F(AsrManagerWindowDecode, EmptyDecodeRecovery) {
    struct Case {
        const char* label;
        AsrModelVersion version;
        std::vector<TinyEncoderBehaviour> passes;  // per encoder pass; later passes as the last
        std::size_t expectedPasses;
        std::size_t expectedTokens;
        std::optional<std::string> line;
    };
    const TinyEncoderBehaviour none{0, 0.9f};
    const TinyEncoderBehaviour one{1, 0.95f};
    const TinyEncoderBehaviour two{2, 0.8f};
    const TinyEncoderBehaviour unsure{2, 0.5f};
    const Case cases[] = {
        {"first retry wins",
         AsrModelVersion::v3,
         {none, two},
         2,
         2,
         "Empty decode of 2.5 s of speech recovered with the encoderFull length policy: 2 tokens"},
        {"one token is not enough",
         AsrModelVersion::ultra,
         {none, one, two},
         3,
         2,
         "Empty decode of 2.5 s of speech recovered with the preprocessorFull length policy: 2 "
         "tokens"},
        {"low confidence is not enough",
         AsrModelVersion::redux,
         {none, unsure, unsure, unsure, two},
         5,
         2,
         "Empty decode of 2.5 s of speech recovered with the encoderFull+trimmedTail length "
         "policy: 2 tokens"},
        {"no retry convinces", AsrModelVersion::v3, {none, one}, 6, 0, std::nullopt},
        {"v2 never retries", AsrModelVersion::v2, {none, two}, 1, 0, std::nullopt},
        {"tdtJa never retries", AsrModelVersion::tdtJa, {none, two}, 1, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        TinyParakeetOptions options;
        options.version = c.version;
        options.behaviour = [passes = c.passes](const TinyEncoderCall& call) {
            return passes[std::min<std::size_t>(call.index, passes.size() - 1)];
        };
        const auto bundle = makeBundle(options);
        auto manager = makeManager(bundle.models());
        auto state = freshState();
        WindowOptions windowOptions;
        windowOptions.actualLength = 40000;
        windowOptions.isLastChunk = false;
        LogCapture log("ASR");

        const auto result =
            manager->decodeWindowWithRecovery(padded(lostSpeech()), windowOptions, state);

        ASSERT_TRUE(result.ok()) << c.label << ": " << result.error().message;
        EXPECT_EQ(bundle.encoderCalls().size(), c.expectedPasses) << c.label;
        EXPECT_EQ(result->hypothesis.ySequence.size(), c.expectedTokens) << c.label;
        if (c.line) {
            EXPECT_TRUE(log.contains(LogLevel::Info, *c.line)) << c.label;
            EXPECT_EQ(state.lastToken, 13) << c.label << ": the winning retry's state is kept";
        } else {
            EXPECT_FALSE(state.lastToken.has_value()) << c.label << ": the first pass's state";
        }
    }
}

TEST_F(AsrManagerWindowDecode, NoRecoveryForShortQuietOrSuppressedWindows) {
    struct Case {
        const char* label;
        std::vector<float> samples;
        std::int64_t length;
        std::optional<std::int64_t> suppressBefore;
    };
    const auto speech = lostSpeech();
    auto quiet = std::vector<float>(40000, 0.0f);
    for (std::size_t i = 0; i < quiet.size(); ++i)
        quiet[i] = (i % 2 ? 0.002f : -0.002f);
    const Case cases[] = {
        {"31999 valid samples", speech, 31999, std::nullopt},
        {"RMS 0.002", quiet, 40000, std::nullopt},
        {"only suppressed tokens", speech, 40000, 1000},
    };
    for (const Case& c : cases) {
        TinyParakeetOptions options;
        options.behaviour = [](const TinyEncoderCall& call) {
            // Every pass decodes while the suppression case needs tokens to set aside; the
            // others lose everything on the first pass.
            return call.index == 0 ? TinyEncoderBehaviour{} : TinyEncoderBehaviour{2, 0.9f};
        };
        if (!c.suppressBefore)
            options.behaviour = [](const TinyEncoderCall& call) {
                return call.index == 0 ? TinyEncoderBehaviour{0, 0.9f}
                                       : TinyEncoderBehaviour{2, 0.9f};
            };
        const auto bundle = makeBundle(options);
        auto manager = makeManager(bundle.models());
        auto state = freshState();
        WindowOptions windowOptions;
        windowOptions.actualLength = c.length;
        windowOptions.suppressBeforeFrame = c.suppressBefore;
        const auto result =
            manager->decodeWindowWithRecovery(padded(c.samples), windowOptions, state);
        ASSERT_TRUE(result.ok()) << c.label;
        EXPECT_TRUE(result->hypothesis.ySequence.empty()) << c.label;
        EXPECT_EQ(bundle.encoderCalls().size(), 1u) << c.label;
    }
}

// A chunk of a long recording whose look-back prefix decoded a token (set aside) while its own
// stretch gave nothing is empty for the chunk transcription, which asks for the retries; a plain
// window with set-aside tokens is not retried.
TEST_F(AsrManagerWindowDecode, ChunkWithOnlySetAsideTokensIsRetriedWhenAskedFor) {
    // Tokens at frames 2, 17 and 32; frame 2 lies in the look-back prefix.
    auto speech = tinySpeech({12, 13, 14}, 10, 5, 2);
    for (const bool chunk : {false, true}) {
        TinyParakeetOptions options;
        options.behaviour = [](const TinyEncoderCall& call) {
            return call.index == 0 ? TinyEncoderBehaviour{1, 0.9f} : TinyEncoderBehaviour{};
        };
        const auto bundle = makeBundle(options);
        auto manager = makeManager(bundle.models());
        auto state = freshState();
        WindowOptions windowOptions;
        windowOptions.actualLength = static_cast<std::int64_t>(speech.size());
        windowOptions.suppressBeforeFrame = 10;
        windowOptions.startFrameOverride = 0;
        windowOptions.recoverWhenOnlySetAside = chunk;
        const auto result = manager->decodeWindowWithRecovery(padded(speech), windowOptions, state);
        ASSERT_TRUE(result.ok()) << result.error().message;
        EXPECT_EQ(bundle.encoderCalls().size(), chunk ? 2u : 1u);
        EXPECT_EQ(result->hypothesis.ySequence,
                  chunk ? std::vector<std::int64_t>({13, 14}) : std::vector<std::int64_t>{});
    }
}

}  // namespace
}  // namespace korvane::speech
