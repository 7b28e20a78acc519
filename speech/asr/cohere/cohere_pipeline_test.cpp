// The Cohere pipeline over scripted stand-in models: windows of long audio, the prompt and the
// step budget (clamped), both self-attention masks and the cross-attention mask, caches handed
// from step to step uncopied, the repetition penalty and n-gram ban, the window merge, and the
// errors of short audio and missing outputs.

#include "speech/asr/cohere/cohere_pipeline.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"
#include "speech/asr/cohere/cohere_asr_error.h"
#include "speech/asr/cohere/cohere_mel_spectrogram.h"
#include "speech/asr/cohere/testing/tiny_cohere_models.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;
using CohereAsrConfig::Language;
using Ids = std::vector<std::int64_t>;

class CoherePipelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto mel = CohereMelSpectrogram::create(CohereAsrConfig::MelSpec::config());
        ASSERT_TRUE(mel);
        pipeline_ = std::make_unique<CoherePipeline>(*mel);
        testing::clearTinyCohereRecords();
    }
    void TearDown() override { testing::setTinyCohereScript(nullptr); }

    CoherePipeline::LoadedModels models(const testing::TinyCohereOptions& options = {},
                                        const std::string& suffix = "-pipeline",
                                        CohereDecoderVariant variant = CohereDecoderVariant::v2) {
        testing::registerTinyCoherePrograms(options, suffix);
        const fs::path folder = temp_.path() / suffix;
        std::vector<std::pair<std::string, std::string>> vocabulary;
        for (int id = 100; id < 140; ++id)
            vocabulary.emplace_back(std::to_string(id), "\xE2\x96\x81w" + std::to_string(id));
        testing::writeTinyCohereFolder(folder, suffix, vocabulary);
        auto loaded =
            CoherePipeline::loadModels(folder, folder, folder, variant, ml::ComputeUnits::cpuOnly);
        EXPECT_TRUE(loaded) << loaded.error().message;
        return *loaded;
    }

    static std::vector<float> speech(std::size_t count) {
        std::vector<float> samples(count);
        for (std::size_t i = 0; i < count; ++i)
            samples[i] = 0.3f * std::sin(0.01f * static_cast<float>(i % 100000));
        return samples;
    }

    Result<CoherePipeline::TranscriptionResult> run(const CoherePipeline::LoadedModels& loaded,
                                                    std::size_t samples, int maxNewTokens = 50,
                                                    bool longAudio = false) {
        const auto audio = speech(samples);
        return longAudio
                   ? pipeline_->transcribeLong(audio, loaded, Language::english, maxNewTokens, 1.0f,
                                               0)
                   : pipeline_->transcribe(audio, loaded, Language::english, maxNewTokens, 1.0f, 0);
    }

    platform::testing::TempFolder temp_;
    std::unique_ptr<CoherePipeline> pipeline_;
};

TEST_F(CoherePipelineTest, TooShortAudioIsInvalidInput) {
    const auto loaded = models();
    for (const bool longAudio : {false, true}) {
        auto result = run(loaded, 159, 50, longAudio);
        ASSERT_FALSE(result);
        EXPECT_TRUE(CohereAsrError::matches(result.error(), CohereAsrError::Kind::invalidInput));
        EXPECT_EQ(result.error().message, "Invalid input: Audio too short to extract mel features");
    }
    EXPECT_TRUE(testing::tinyCohereEncoderCalls().empty());
}

TEST_F(CoherePipelineTest, StepBudgetIsClampedAndBoundsTheIds) {
    const auto loaded = models();
    // The model never ends: every step after the prompt answers 120.
    testing::setTinyCohereScript([](std::int64_t, std::int64_t) {
        return std::map<std::int64_t, float>{{120, 5.0f}};
    });
    struct Case {
        int maxNewTokens;
        std::size_t steps;
        std::size_t ids;
    };
    const Case cases[] = {{0, 10, 1}, {5, 15, 6},  {98, 108, 99}, {200, 108, 99},
                          {-3, 7, 0}, {-10, 0, 0}, {-50, 0, 0},   {-1000, 0, 0}};
    for (const Case& c : cases) {
        testing::clearTinyCohereRecords();
        auto result = run(loaded, 16000, c.maxNewTokens);
        ASSERT_TRUE(result) << result.error().message;
        EXPECT_EQ(testing::tinyCohereDecoderCalls().size(), c.steps) << c.maxNewTokens;
        EXPECT_EQ(result->tokenIds, Ids(c.ids, 120)) << c.maxNewTokens;
        EXPECT_EQ(CoherePipeline::stepBudget(c.maxNewTokens), static_cast<std::int64_t>(c.steps));
    }
}

TEST_F(CoherePipelineTest, PromptIsFedThenTheChosenIds) {
    const auto loaded = models();
    testing::setTinyCohereScript(testing::tinyCohereScriptOf({{130, 131}}));
    auto result = pipeline_->transcribe(speech(16000), loaded, Language::japanese, 50, 1.0f, 0);
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result->tokenIds, (Ids{130, 131}));
    EXPECT_EQ(result->text, "w130 w131");
    const auto calls = testing::tinyCohereDecoderCalls();
    ASSERT_EQ(calls.size(), 12u);
    const auto prompt = CohereAsrConfig::promptTokenIds(Language::japanese);
    for (std::size_t s = 0; s < calls.size(); ++s) {
        EXPECT_EQ(calls[s].position, static_cast<std::int64_t>(s));
        const std::int64_t fed = s < 10 ? prompt[s] : (s == 10 ? 130 : 131);
        EXPECT_EQ(calls[s].inputId, fed) << s;
        EXPECT_TRUE(calls[s].cachesHandedOver) << s;
        EXPECT_TRUE(calls[s].cachesAreLastOutputs) << s;
    }
    EXPECT_GE(result->totalSeconds, result->encoderSeconds + result->decoderSeconds);
    EXPECT_GT(result->decoderSeconds, 0.0);
}

TEST_F(CoherePipelineTest, EndAtTheLastPromptStepGivesNothing) {
    const auto loaded = models();
    testing::setTinyCohereScript(testing::tinyCohereScriptOf({{}}));
    auto result = run(loaded, 16000);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->tokenIds.empty());
    EXPECT_EQ(result->text, "");
    EXPECT_EQ(testing::tinyCohereDecoderCalls().size(), 10u);
}

TEST_F(CoherePipelineTest, SelfAttentionMaskOfEachVariant) {
    for (const auto variant : {CohereDecoderVariant::v2, CohereDecoderVariant::v1}) {
        testing::clearTinyCohereRecords();
        const auto loaded = models({}, "-masks", variant);
        testing::setTinyCohereScript([](std::int64_t, std::int64_t) {
            return std::map<std::int64_t, float>{{121, 5.0f}};
        });
        ASSERT_TRUE(run(loaded, 16000, 30));
        const auto calls = testing::tinyCohereDecoderCalls();
        ASSERT_EQ(calls.size(), 40u);
        for (const std::size_t s : {std::size_t{0}, std::size_t{20}, std::size_t{39}}) {
            const auto width =
                variant == CohereDecoderVariant::v2 ? 108 : static_cast<std::int64_t>(s) + 1;
            EXPECT_EQ(calls[s].attentionShape, (std::vector<std::int64_t>{1, 1, 1, width}));
            EXPECT_EQ(calls[s].attentionOpen, static_cast<std::int64_t>(s) + 1);
            EXPECT_TRUE(calls[s].attentionValuesValid) << s;
        }
    }
}

TEST_F(CoherePipelineTest, CrossAttentionMaskFollowsTheValidEncoderLength) {
    testing::TinyCohereOptions shortHidden;
    shortHidden.hiddenFrames = 200;
    struct Case {
        const char* suffix;
        testing::TinyCohereOptions options;
        std::size_t samples;
        std::int64_t width;
        std::int64_t open;
    };
    // 3500 valid frames give 438, 100 give ⌈100 × 438 / 3500⌉ = 13; a shorter encoder output
    // bounds it.
    const Case cases[] = {{"-cross", {}, 560000, 438, 438},
                          {"-cross", {}, 16000, 438, 13},
                          {"-cross-200", shortHidden, 560000, 200, 200}};
    for (const Case& c : cases) {
        testing::clearTinyCohereRecords();
        const auto loaded = models(c.options, c.suffix);
        testing::setTinyCohereScript(testing::tinyCohereScriptOf({{}}));
        ASSERT_TRUE(run(loaded, c.samples));
        const auto calls = testing::tinyCohereDecoderCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0].crossWidth, c.width) << c.samples;
        EXPECT_EQ(calls[0].crossOpen, c.open) << c.samples;
    }
    EXPECT_EQ(CoherePipeline::encoderValidLength(1000, 438, 3500, 438), 126);
    EXPECT_EQ(CoherePipeline::encoderValidLength(0, 438, 3500, 438), 1);
}

TEST_F(CoherePipelineTest, CacheTypeComesFromTheDecoder) {
    testing::TinyCohereOptions single;
    single.cacheType = ml::MultiArrayDataType::Float32;
    testing::TinyCohereOptions undeclared;
    undeclared.declareCacheType = false;
    undeclared.cacheType = ml::MultiArrayDataType::Float32;
    const std::tuple<const char*, testing::TinyCohereOptions, ml::MultiArrayDataType> cases[] = {
        {"-type-f16", {}, ml::MultiArrayDataType::Float16},
        {"-type-f32", single, ml::MultiArrayDataType::Float32},
        {"-type-none", undeclared, ml::MultiArrayDataType::Float16}};
    for (const auto& [suffix, options, type] : cases) {
        testing::clearTinyCohereRecords();
        const auto loaded = models(options, suffix);
        testing::setTinyCohereScript(testing::tinyCohereScriptOf({{101}}));
        auto result = run(loaded, 16000);
        ASSERT_TRUE(result) << suffix << ": " << result.error().message;
        for (const auto& call : testing::tinyCohereDecoderCalls()) {
            EXPECT_EQ(call.cacheType, type) << suffix;
            EXPECT_TRUE(call.cachesHandedOver) << suffix;
            EXPECT_TRUE(call.attentionValuesValid) << suffix;
        }
    }
}

TEST_F(CoherePipelineTest, HalfPrecisionLogitsAreRead) {
    testing::TinyCohereOptions half;
    half.logitsType = ml::MultiArrayDataType::Float16;
    const auto loaded = models(half, "-half");
    testing::setTinyCohereScript(testing::tinyCohereScriptOf({{111, 112}}));
    auto result = run(loaded, 16000);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->tokenIds, (Ids{111, 112}));
}

TEST_F(CoherePipelineTest, RepetitionPenaltyAndNgramBan) {
    const auto loaded = models();
    testing::setTinyCohereScript([](std::int64_t, std::int64_t) {
        return std::map<std::int64_t, float>{{200, 5.0f}, {201, 4.9f}};
    });
    struct Case {
        float penalty;
        int ngram;
        Ids expected;
    };
    // An id is in the history once it has been fed, one step after it was chosen.
    const Case cases[] = {{1.0f, 0, {200, 200, 200, 200, 200}},
                          {1.5f, 0, {200, 200, 201, 201, 200}},
                          {1.0f, 2, {200, 200, 200, 201, 201}},
                          {1.0f, 1, {200, 200, 201, 201, 0}}};
    for (const Case& c : cases) {
        auto result =
            pipeline_->transcribe(speech(16000), loaded, Language::english, 4, c.penalty, c.ngram);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->tokenIds, c.expected) << c.penalty << " " << c.ngram;
    }
}

TEST_F(CoherePipelineTest, LongAudioRunsInOverlappingWindows) {
    const auto loaded = models();
    testing::setTinyCohereScript(testing::tinyCohereScriptOf({{}}));
    struct Case {
        std::size_t samples;
        bool longAudio;
        std::vector<std::int64_t> featureLengths;
    };
    const Case cases[] = {{640000, false, {3500}},       {640000, true, {3500, 1000}},
                          {560000, true, {3500}},        {560001, true, {3500, 500}},
                          {1040000, true, {3500, 3500}}, {1040001, true, {3500, 3500, 500}}};
    for (const Case& c : cases) {
        testing::clearTinyCohereRecords();
        ASSERT_TRUE(run(loaded, c.samples, 50, c.longAudio)) << c.samples;
        const auto calls = testing::tinyCohereEncoderCalls();
        ASSERT_EQ(calls.size(), c.featureLengths.size()) << c.samples;
        for (std::size_t w = 0; w < calls.size(); ++w) {
            EXPECT_EQ(calls[w].featureLength, c.featureLengths[w]) << c.samples << " " << w;
            EXPECT_TRUE(calls[w].zeroPastLength) << c.samples << " " << w;
        }
    }
}

TEST_F(CoherePipelineTest, WindowIdsAreMergedOnTheirSharedRun) {
    const auto loaded = models();
    testing::setTinyCohereScript(testing::tinyCohereScriptOf(
        {{100, 101, 102, 103, 104}, {101, 102, 103, 104, 105}, {104, 105, 106}}));
    auto result = run(loaded, 1040001, 50, true);
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result->tokenIds, (Ids{100, 101, 102, 103, 104, 105, 104, 105, 106}));
    EXPECT_EQ(result->text, "w100 w101 w102 w103 w104 w105 w104 w105 w106");
    EXPECT_EQ(result->text, CoherePipeline::detokenize(result->tokenIds, *loaded.vocabulary));
}

TEST_F(CoherePipelineTest, MissingOutputsAreTheEnginesErrors) {
    testing::TinyCohereOptions noHidden;
    noHidden.encoderHidden = false;
    testing::TinyCohereOptions noLogits;
    noLogits.omittedOutput = "logits";
    testing::TinyCohereOptions noCache;
    noCache.omittedOutput = "v_cache_3_out";
    const std::tuple<const char*, testing::TinyCohereOptions, CohereAsrError::Kind, const char*>
        cases[] = {{"-no-hidden", noHidden, CohereAsrError::Kind::encodingFailed,
                    "Encoding failed: Encoder output missing 'hidden_states'"},
                   {"-no-logits", noLogits, CohereAsrError::Kind::decodingFailed,
                    "Decoding failed: Decoder output missing 'logits'"},
                   {"-no-cache", noCache, CohereAsrError::Kind::decodingFailed,
                    "Decoding failed: Missing updated cache for layer 3"}};
    for (const auto& [suffix, options, kind, message] : cases) {
        const auto loaded = models(options, suffix);
        testing::setTinyCohereScript(testing::tinyCohereScriptOf({{101}}));
        auto result = run(loaded, 16000);
        ASSERT_FALSE(result) << suffix;
        EXPECT_TRUE(CohereAsrError::matches(result.error(), kind)) << suffix;
        EXPECT_EQ(result.error().message, message);
    }
}

}  // namespace
}  // namespace korvane::speech
