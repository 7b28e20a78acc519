// The keyword spotter over scripted CTC models: one window trimmed to its audio, long audio in
// overlapping windows, the log-softmax, malformed outputs, and terms found with their thresholds,
// frames and times.

#include "speech/asr/vocabulary/ctc_keyword_spotter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/vocabulary/testing/tiny_ctc_models.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;

constexpr float kCtcNever = -3.4028235e38f;

CustomVocabularyTerm ctcTerm(std::string text, std::optional<std::vector<std::int64_t>> ctcIds,
                             std::optional<std::vector<std::int64_t>> ids = std::nullopt) {
    CustomVocabularyTerm term;
    term.text = std::move(text);
    term.ctcTokenIds = std::move(ctcIds);
    term.tokenIds = std::move(ids);
    return term;
}

class CtcKeywordSpotterTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::registerTinyCtcPrograms();
        testing::writeTinyCtcFolder(folder_.path(), testing::tinyCtcTokenizerJson({}));
        auto models = CtcModels::loadDirect(folder_.path(), CtcModelVariant::ctc110m);
        ASSERT_TRUE(models) << models.error().message;
        models_ = *models;
        testing::clearTinyCtcCalls();
    }
    void TearDown() override { testing::unregisterTinyCtcPrograms(); }

    CtcKeywordSpotter spotter() const { return CtcKeywordSpotter(models_, 1024); }

    platform::testing::TempFolder folder_;
    CtcModels models_;
};

TEST_F(CtcKeywordSpotterTest, OneWindowKeepsTheFramesOfItsAudio) {
    struct Case {
        std::size_t samples;
        std::int64_t frames;
    };
    const Case cases[] = {{48000, 38}, {240000, 188}, {1, 1}, {300000, 188}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.samples);
        const auto audio = testing::tinyCtcAudio({}, c.samples);
        auto result = spotter().computeLogProbs(audio);
        ASSERT_TRUE(result) << result.error().message;
        const auto used = std::min<std::int64_t>(static_cast<std::int64_t>(c.samples), 240000);
        EXPECT_EQ(result->totalFrames, c.frames);
        EXPECT_EQ(result->logProbs.size(), static_cast<std::size_t>(c.frames));
        EXPECT_EQ(result->audioSamplesUsed, used);
        EXPECT_DOUBLE_EQ(result->frameDuration,
                         static_cast<double>(used) / static_cast<double>(c.frames) / 16000.0);
        ASSERT_EQ(result->logProbs.front().size(), 1025u);
        // A silent frame: the blank scores 10 and every other token 0, log-softmaxed.
        const double logSum = std::log(std::exp(10.0) + 1024.0);
        EXPECT_NEAR(result->logProbs.front()[1024], 10.0 - logSum, 1e-4);
        EXPECT_NEAR(result->logProbs.front()[3], -logSum, 1e-4);
    }
}

TEST_F(CtcKeywordSpotterTest, LongAudioRunsInOverlappingWindowsJoinedByTheirSharedFrames) {
    struct Case {
        std::size_t samples;
        int windows;
        std::int64_t frames;
    };
    // Windows of 188 frames share 25 (2 s at 240000 / 188 / 16000 s a frame).
    const Case cases[] = {
        {240001, 2, 188 + (26 - 25)},
        {500000, 3, 188 + (188 - 25) + (66 - 25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.samples);
        testing::clearTinyCtcCalls();
        auto result = spotter().computeLogProbsChunked(testing::tinyCtcAudio({}, c.samples));
        ASSERT_TRUE(result) << result.error().message;
        EXPECT_EQ(testing::tinyCtcMelCalls(), c.windows);
        EXPECT_EQ(result->totalFrames, c.frames);
        EXPECT_EQ(result->audioSamplesUsed, static_cast<std::int64_t>(c.samples));
        EXPECT_DOUBLE_EQ(result->frameDuration, 240000.0 / 188.0 / 16000.0);
    }
    testing::clearTinyCtcCalls();
    auto empty = spotter().computeLogProbsChunked({});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->totalFrames, 0);
    EXPECT_EQ(testing::tinyCtcMelCalls(), 0);

    // A shared frame is the log of the mean probability of the two windows' frames; the frames
    // before the shared ones stay as the first window gave them.
    std::vector<std::int64_t> tokens(188, -1);
    for (std::size_t f = 160; f < 188; f += 3)
        tokens[f] = 7;
    auto audio = testing::tinyCtcAudio(tokens, 240000);
    audio.resize(260000, 0.0f);
    auto joined = spotter().computeLogProbsChunked(audio);
    ASSERT_TRUE(joined);
    auto first = spotter().computeLogProbs(std::span(audio).first(240000));
    auto second = spotter().computeLogProbs(std::span(audio).subspan(208000));
    ASSERT_TRUE(first && second);
    ASSERT_EQ(joined->totalFrames, 188 + (41 - 25));
    EXPECT_EQ(joined->logProbs[100], first->logProbs[100]);
    bool differed = false;
    for (std::size_t j = 0; j < 25; ++j) {
        for (const std::size_t v : {std::size_t{7}, std::size_t{1024}}) {
            const float a = first->logProbs[163 + j][v];
            const float b = second->logProbs[j][v];
            differed = differed || a != b;
            EXPECT_NEAR(joined->logProbs[163 + j][v], std::log((std::exp(a) + std::exp(b)) / 2),
                        1e-4)
                << j;
        }
    }
    EXPECT_TRUE(differed);
    EXPECT_EQ(joined->logProbs[188], second->logProbs[25]);
}

TEST_F(CtcKeywordSpotterTest, AnOverlapAsLongAsTheWindowStillEnds) {
    // Windows that would never advance: the plan stops after the first instead of looping.
    CtcKeywordSpotter stuck = spotter();
    stuck.chunkOverlapSamples = stuck.maxModelSamples;
    testing::clearTinyCtcCalls();
    auto result = stuck.computeLogProbsChunked(testing::tinyCtcAudio({}, 300000));
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(testing::tinyCtcMelCalls(), 1);
    EXPECT_EQ(result->totalFrames, 188);
}

TEST_F(CtcKeywordSpotterTest, LogSoftmaxHonoursTemperatureAndBlankBias) {
    const CtcDPAlgorithm::LogProbMatrix rows{{0.0f, 2.0f}, {}};
    const auto plain = CtcKeywordSpotter::logSoftmaxRows(rows, 1, 1.0f, 0.0f);
    const float logSum = std::log(1.0f + std::exp(2.0f));
    EXPECT_NEAR(plain[0][0], -logSum, 1e-6);
    EXPECT_NEAR(plain[0][1], 2.0f - logSum, 1e-6);
    EXPECT_TRUE(plain[1].empty());
    const auto cooled = CtcKeywordSpotter::logSoftmaxRows(rows, 1, 2.0f, 0.0f);
    EXPECT_NEAR(cooled[0][1], 1.0f - std::log(1.0f + std::exp(1.0f)), 1e-6);
    const auto biased = CtcKeywordSpotter::logSoftmaxRows(rows, 1, 1.0f, 0.5f);
    EXPECT_NEAR(biased[0][1], plain[0][1] - 0.5f, 1e-6);
    EXPECT_EQ(biased[0][0], plain[0][0]);
    // A blank beyond the row is left alone by the bias.
    EXPECT_EQ(CtcKeywordSpotter::logSoftmaxRows(rows, 5, 1.0f, 0.5f), plain);
}

TEST_F(CtcKeywordSpotterTest, MalformedModelOutputsAreProcessingFailures) {
    // An encoder giving `output` of `shape` (zeros), loaded from a folder of its own.
    auto encoderGiving = [&](const std::string& output, std::vector<std::int64_t> shape,
                             ml::MultiArrayDataType type = ml::MultiArrayDataType::Float32) {
        const std::string program = "tiny_ctc_encoder_" + output;
        ml::FeatureDescription features;
        features.name = "melspectrogram_features";
        features.dataType = ml::MultiArrayDataType::Float32;
        features.shape = {1, 1, testing::kTinyCtcFrames};
        ml::FeatureDescription given;
        given.name = output;
        given.dataType = type;
        given.shape = shape;
        ml::ModelDescription description;
        description.inputs = {features};
        description.outputs = {given};
        ml::registerTestModelForTest(
            program, description,
            [output, shape, type](const ml::FeatureProvider&, ml::ModelState::Buffers&)
                -> Result<ml::DictionaryFeatureProvider::Features> {
                auto array = ml::MultiArray::create(shape, type);
                // Frame t scores token t % V at 1: the reading must follow frames and tokens.
                const std::int64_t frames = shape.size() == 4 ? shape[3] : shape[1];
                const std::int64_t tokens = shape.size() == 4 ? shape[1] : shape.back();
                for (std::int64_t t = 0; shape.size() >= 3 && t < frames; ++t) {
                    const std::vector<std::int64_t> index =
                        shape.size() == 4 ? std::vector<std::int64_t>{0, t % tokens, 0, t}
                                          : std::vector<std::int64_t>{0, t, t % tokens};
                    (void)(*array)->setValue(index, 1.0);
                }
                return ml::DictionaryFeatureProvider::Features{
                    {output, ml::FeatureValue::fromMultiArray(*array)}};
            });
        const fs::path folder = folder_.path() / program / "AudioEncoder.mlmodelc";
        platform::testing::writeCompiledModelFolder(folder,
                                                    platform::testing::metadataFor(program));
        auto encoder = ml::Model::load(folder);
        EXPECT_TRUE(encoder) << encoder.error().message;
        CtcModels models = models_;
        models.encoder = *encoder;
        return CtcKeywordSpotter(models, 1024);
    };
    struct Case {
        std::string output;
        std::vector<std::int64_t> shape;
        std::string message;
    };
    const Case cases[] = {
        {"ctc_head_output", {testing::kTinyCtcFrames, 4}, "Unexpected CTC output rank: [188, 4]"},
        {"embedding",
         {1, 4},
         "Missing CTC head output from encoder model (expected ctc_head_raw_output or "
         "ctc_head_output)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        auto result = encoderGiving(c.output, c.shape).computeLogProbs(std::vector<float>(16000));
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), ASRError::processingFailed(c.message).toError());
        ml::unregisterTestModelForTest("tiny_ctc_encoder_" + c.output);
    }
    // The post-softmax output is taken when the raw one is missing, rank 4 read as [1, V, 1, F];
    // a float16 output is read as float16.
    const float high = 1.0f - std::log(std::exp(1.0f) + 2.0f);
    const float low = -std::log(std::exp(1.0f) + 2.0f);
    struct Layout {
        std::vector<std::int64_t> shape;
        ml::MultiArrayDataType type;
    };
    const Layout layouts[] = {{{1, 3, 1, 5}, ml::MultiArrayDataType::Float32},
                              {{1, 5, 3}, ml::MultiArrayDataType::Float16},
                              {{1, 3, 1, 5}, ml::MultiArrayDataType::Float16}};
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.shape.size());
        auto read = encoderGiving("ctc_head_output", layout.shape, layout.type);
        auto result = read.computeLogProbs(std::vector<float>(240000));
        ASSERT_TRUE(result) << result.error().message;
        ASSERT_EQ(result->totalFrames, 5);
        for (std::size_t t = 0; t < 5; ++t) {
            ASSERT_EQ(result->logProbs[t].size(), 3u);
            for (std::size_t v = 0; v < 3; ++v)
                EXPECT_NEAR(result->logProbs[t][v], v == t % 3 ? high : low, 1e-3) << t << v;
        }
        ml::unregisterTestModelForTest("tiny_ctc_encoder_ctc_head_output");
    }
}

TEST_F(CtcKeywordSpotterTest, TermsAreFoundInAudioWithTheirFramesAndTimes) {
    std::vector<std::int64_t> tokens(188, -1);
    tokens[10] = 5;
    tokens[11] = 6;
    const auto audio = testing::tinyCtcAudio(tokens, 48000);
    CustomVocabularyContext vocabulary;
    vocabulary.minTermLength = 3;
    vocabulary.terms = {
        ctcTerm("John Smith", std::vector<std::int64_t>{5, 6}),
        ctcTerm("Jo", std::vector<std::int64_t>{5}),
        ctcTerm("Empty ids", std::vector<std::int64_t>{}, std::vector<std::int64_t>{5}),
        ctcTerm("By token ids", std::nullopt, std::vector<std::int64_t>{6})};
    auto result = spotter().spotKeywordsWithLogProbs(audio, vocabulary, -5.0f);
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result->totalFrames, 38);
    ASSERT_EQ(result->detections.size(), 2u);
    const auto& john = result->detections[0];
    EXPECT_EQ(john.term.text, "John Smith");
    EXPECT_EQ(john.startFrame, 10);
    EXPECT_EQ(john.endFrame, 12);
    EXPECT_EQ(john.totalFrames, 38);
    EXPECT_DOUBLE_EQ(john.startTime, 10 * result->frameDuration);
    EXPECT_DOUBLE_EQ(john.endTime, 12 * result->frameDuration);
    EXPECT_NEAR(john.score, 10.0 - std::log(std::exp(10.0) + 1024.0), 1e-3);
    EXPECT_EQ(result->detections[1].term.text, "By token ids");
    EXPECT_EQ(result->detections[1].startFrame, 11);

    auto silent = spotter().spotKeywordsWithLogProbs({}, vocabulary, -5.0f);
    ASSERT_TRUE(silent);
    EXPECT_TRUE(silent->detections.empty());
    EXPECT_EQ(silent->frameDuration, 0);
}

TEST_F(CtcKeywordSpotterTest, LongerTermsGetALowerBar) {
    // Five frames, each emitting one token at -11: a five-token term scores -11, so does a
    // three-token one.
    CtcDPAlgorithm::LogProbMatrix frames(5, std::vector<float>(8, kCtcNever));
    for (std::size_t t = 0; t < 5; ++t)
        frames[t][t] = -11.0f;
    CustomVocabularyContext vocabulary;
    vocabulary.terms = {ctcTerm("five", std::vector<std::int64_t>{0, 1, 2, 3, 4}),
                        ctcTerm("three", std::vector<std::int64_t>{0, 1, 2})};
    const auto withMinimum = spotter().spotKeywords(frames, 0.08, vocabulary, -10.0f);
    ASSERT_EQ(withMinimum.detections.size(), 1u);
    EXPECT_EQ(withMinimum.detections[0].term.text, "five");
    EXPECT_DOUBLE_EQ(withMinimum.detections[0].endTime, 5 * 0.08);
    const auto withoutMinimum = spotter().spotKeywords(frames, 0.08, vocabulary);
    EXPECT_EQ(withoutMinimum.detections.size(), 2u);
    EXPECT_EQ(spotter().spotKeywords({}, 0.08, vocabulary).frameDuration, 0);
}

TEST_F(CtcKeywordSpotterTest, WindowsAreClippedToTheMatrix) {
    CtcDPAlgorithm::LogProbMatrix frames(6, std::vector<float>{kCtcNever, kCtcNever, 0.0f});
    frames[2][0] = -1.0f;
    frames[3][1] = -3.0f;
    const CtcKeywordSpotter spotting(models_, 2);
    const auto clipped = spotting.scoreWindow(frames, {0, 1}, -4, 99);
    EXPECT_FLOAT_EQ(clipped.score, -2.0f);
    EXPECT_EQ(clipped.startFrame, 2);
    EXPECT_EQ(clipped.endFrame, 4);
    const auto inside = spotting.scoreWindow(frames, {1}, 3, 5);
    EXPECT_FLOAT_EQ(inside.score, -3.0f);
    EXPECT_EQ(inside.startFrame, 3);
    EXPECT_EQ(spotting.scoreWindow(frames, {0}, 4, 4).score,
              -std::numeric_limits<float>::infinity());
    EXPECT_EQ(spotting.scoreWindow(frames, {0, 1, 0}, 0, 2).score,
              -std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace korvane::speech
