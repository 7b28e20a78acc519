// One Paraformer pass over scripted models: padding and the cut at 512 frames, what the decoder
// is given, the token budget, the text of the pieces, every element type and layout of the
// outputs, and the outputs or shapes that must fail instead of being read past.

#include "speech/asr/paraformer/paraformer_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "platform/ml/multi_array.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/paraformer/testing/tiny_paraformer_models.h"
#include "speech/audio/audio_wav.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;
using ::testing::ElementsAre;
using Frames = std::vector<std::pair<float, float>>;

// Frames of weight 1.0 each, so that every frame makes one token.
Frames paraformerTokenFrames(std::size_t count) {
    return Frames(count, {1.f, 1.f});
}

class ParaformerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::clearTinyParaformerCalls();
        testing::setTinyParaformerTokens({});
    }

    std::unique_ptr<ParaformerManager> manager(const testing::TinyParaformerOptions& options = {}) {
        const fs::path folder = folder_.path() / std::to_string(folders_++);
        testing::writeTinyParaformerFolder(folder, false, options);
        auto models = ParaformerModels::load(folder, ParaformerPrecision::fp16);
        EXPECT_TRUE(models) << models.error().message;
        return std::make_unique<ParaformerManager>(std::move(*models));
    }

    testing::SimSpeechEnvironment environment_;
    platform::testing::TempFolder folder_;
    int folders_ = 0;
};

TEST_F(ParaformerManagerTest, PadsTheEncoderInputAndCutsPastFiveHundredTwelveFrames) {
    struct Case {
        std::size_t frames;
        std::int64_t padded;
        std::int32_t length;
    };
    const Case cases[] = {
        {100, 128, 100}, {128, 128, 128}, {129, 256, 129}, {512, 512, 512}, {600, 512, 512}};
    auto recogniser = manager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        testing::clearTinyParaformerCalls();
        const korvane::testing::LogCapture logs("ParaformerManager");
        ASSERT_TRUE(recogniser->transcribe(testing::tinyParaformerSamples(Frames(c.frames))));
        const auto calls = testing::tinyParaformerEncoderCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].paddedFrames, c.padded);
        EXPECT_EQ(calls[0].speechLength, c.length);
        if (c.frames > 512) {
            EXPECT_THAT(logs.messages(),
                        ElementsAre("audio too long (600 frames); truncating to 512"));
        } else {
            EXPECT_TRUE(logs.lines().empty());
        }
    }
}

TEST_F(ParaformerManagerTest, TheDecoderGetsTheRowsAndTheFiredEmbeddings) {
    auto recogniser = manager();
    testing::setTinyParaformerTokens({3, 4});
    // Weights 0.6 each: fires at the second frame and at the tail step.
    auto text = recogniser->transcribe(
        testing::tinyParaformerSamples({{1.f, 0.6f}, {2.f, 0.6f}, {4.f, 0.6f}}));
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_EQ(*text, "你好");
    const auto calls = testing::tinyParaformerDecoderCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].encoderLength, 3);
    EXPECT_EQ(calls[0].tokenCount, 2);
    EXPECT_THAT(std::vector<float>(calls[0].encoderFirstValues.begin(),
                                   calls[0].encoderFirstValues.begin() + 4),
                ElementsAre(1.f, 2.f, 4.f, 0.f));
    EXPECT_NEAR(calls[0].embeddingValues[0].first, 0.6f * 1 + 0.4f * 2, 1e-5f);
    EXPECT_NEAR(calls[0].embeddingValues[1].first, 0.2f * 2 + 0.6f * 4, 1e-5f);
    EXPECT_EQ(calls[0].embeddingValues[2].first, 0.f);
}

TEST_F(ParaformerManagerTest, AShorterCallLeavesNothingOfTheLongerOneBefore) {
    auto recogniser = manager();
    ASSERT_TRUE(recogniser->transcribe(testing::tinyParaformerSamples(paraformerTokenFrames(9))));
    ASSERT_TRUE(recogniser->transcribe(testing::tinyParaformerSamples(paraformerTokenFrames(2))));
    const auto calls = testing::tinyParaformerDecoderCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].tokenCount, 2);
    for (std::size_t row = 2; row < 512; ++row)
        ASSERT_EQ(calls[1].encoderFirstValues[row], 0.f) << row;
    for (std::size_t row = 2; row < 128; ++row)
        ASSERT_EQ(calls[1].embeddingValues[row], std::make_pair(0.f, 0.f)) << row;
}

TEST_F(ParaformerManagerTest, TranscribesAnAudioFile) {
    auto recogniser = manager();
    testing::setTinyParaformerTokens({5, 6});
    // A quarter step above each value, so that the file's 16-bit samples keep them.
    auto samples = testing::tinyParaformerSamples(paraformerTokenFrames(2));
    for (float& sample : samples)
        sample += 0.25f / 32768.0f;
    const auto wav = AudioWAV::data(samples, 16000, false);
    ASSERT_TRUE(wav);
    const fs::path file = folder_.path() / "speech.wav";
    platform::testing::writeBytes(file, std::string(wav->begin(), wav->end()));
    auto text = recogniser->transcribe(file);
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_EQ(*text, "hello world");
    EXPECT_FALSE(recogniser->transcribe(folder_.path() / "missing.wav"));
}

TEST_F(ParaformerManagerTest, TimesThePiecesOfAPass) {
    auto recogniser = manager();
    testing::setTinyParaformerTokens({3, 4});
    // Six frames of weight a third: two embeddings; a second of audio in all.
    auto samples = testing::tinyParaformerSamples(Frames(6, {1.f, 1.f / 3.f}));
    samples.resize(16000, 0.f);
    auto segments = recogniser->transcribeWithTimestamps(samples);
    ASSERT_TRUE(segments) << segments.error().message;
    ASSERT_EQ(segments->size(), 2u);
    EXPECT_EQ((*segments)[0].text, "你");
    EXPECT_EQ((*segments)[1].text, "好");
    EXPECT_GE((*segments)[0].startTime, 0.0);
    EXPECT_LE((*segments)[0].endTime, (*segments)[1].startTime);
    EXPECT_LE((*segments)[1].endTime, 1.0);
    // The same segments from the pieces the decoder gave.
    auto logits = ml::MultiArray::create({1, 2, 16}, ml::MultiArrayDataType::Float32).value();
    logits->setValueAtOffset(3, 1.0);
    logits->setValueAtOffset(16 + 4, 1.0);
    const std::vector<float> alphas(6, 1.f / 3.f);
    EXPECT_EQ(recogniser->buildSegments(*logits, 2, alphas, samples), *segments);
    EXPECT_TRUE(recogniser->buildSegments(*logits, 3, alphas, samples).empty());

    auto silence = recogniser->transcribeWithTimestamps(std::vector<float>(1600, 0.f));
    ASSERT_TRUE(silence);
    EXPECT_TRUE(silence->empty());
}

TEST_F(ParaformerManagerTest, NothingFiredIsTheEmptyTextWithoutADecoderCall) {
    auto recogniser = manager();
    auto text = recogniser->transcribe(testing::tinyParaformerSamples({{1.f, 0.3f}, {1.f, 0.2f}}));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "");
    EXPECT_TRUE(testing::tinyParaformerDecoderCalls().empty());
}

TEST_F(ParaformerManagerTest, TheDecoderTakesAtMostOneHundredTwentyEightTokens) {
    auto recogniser = manager();
    testing::setTinyParaformerTokens(std::vector<std::int32_t>(200, 3));
    auto text = recogniser->transcribe(testing::tinyParaformerSamples(paraformerTokenFrames(200)));
    ASSERT_TRUE(text) << text.error().message;
    std::string expected;
    for (int piece = 0; piece < 128; ++piece)
        expected += "你";
    EXPECT_EQ(*text, expected);
    const auto calls = testing::tinyParaformerDecoderCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].tokenCount, 128);
}

TEST_F(ParaformerManagerTest, PiecesBecomeTextAsWritten) {
    // 0 blank, 1 <s>, 2 </s>, 3 你, 4 好, 5 ▁hello, 6 ▁world, 7 syl@@, 9 ble, 10 ▁.
    struct Case {
        std::vector<std::int32_t> tokens;
        std::string text;
    };
    const Case cases[] = {
        {{5, 6}, "hello world"},
        {{1, 3, 0, 4, 2}, "你好"},
        {{7, 9}, "syl@@ble"},
        {{10}, ""},
    };
    auto recogniser = manager();
    for (const Case& c : cases) {
        testing::setTinyParaformerTokens(c.tokens);
        auto text = recogniser->transcribe(
            testing::tinyParaformerSamples(paraformerTokenFrames(c.tokens.size())));
        ASSERT_TRUE(text) << text.error().message;
        EXPECT_EQ(*text, c.text);
    }
}

TEST_F(ParaformerManagerTest, IdsWithoutAVocabularyEntryAreSkipped) {
    const fs::path folder = folder_.path() / "sparse";
    testing::writeTinyParaformerFolder(folder, false, {},
                                       nlohmann::json::parse(R"({"3": "你", "9": "好"})"));
    auto models = ParaformerModels::load(folder, ParaformerPrecision::fp16);
    ASSERT_TRUE(models) << models.error().message;
    ParaformerManager recogniser(std::move(*models));
    testing::setTinyParaformerTokens({3, 5, 9});
    auto text = recogniser.transcribe(testing::tinyParaformerSamples(paraformerTokenFrames(3)));
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_EQ(*text, "你好");
}

TEST_F(ParaformerManagerTest, ReadsEveryElementTypeAndLayoutAlike) {
    using Type = ml::MultiArrayDataType;
    struct Case {
        const char* name;
        Type encoder;
        Type alphas;
        Type logits;
        std::int64_t padding;
    };
    const Case cases[] = {
        {"float32", Type::Float32, Type::Float32, Type::Float32, 0},
        {"float16", Type::Float16, Type::Float16, Type::Float16, 0},
        {"strided float16", Type::Float16, Type::Float32, Type::Float16, 3},
        {"strided float32", Type::Float32, Type::Float64, Type::Float32, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TinyParaformerOptions options;
        options.encoderType = c.encoder;
        options.alphasType = c.alphas;
        options.logitsType = c.logits;
        options.rowPadding = c.padding;
        testing::setTinyParaformerTokens({5, 6, 3});
        auto text =
            manager(options)->transcribe(testing::tinyParaformerSamples(paraformerTokenFrames(3)));
        ASSERT_TRUE(text) << text.error().message;
        EXPECT_EQ(*text, "hello world你");
    }
}

TEST_F(ParaformerManagerTest, MissingOutputsFailWithTheirTexts) {
    const std::pair<std::string, std::string> cases[] = {
        {"features", "Paraformer preprocessor produced no `features`"},
        {"enc_out", "Paraformer encoder produced no `enc_out`"},
        {"alphas", "Paraformer CifAlphas produced no `alphas`"},
        {"logits", "Paraformer decoder produced no `logits`"},
    };
    for (const auto& [output, message] : cases) {
        SCOPED_TRACE(output);
        testing::TinyParaformerOptions options;
        options.omittedOutput = output;
        auto text =
            manager(options)->transcribe(testing::tinyParaformerSamples(paraformerTokenFrames(2)));
        ASSERT_FALSE(text);
        EXPECT_EQ(text.error().message, "ASR processing failed: " + message);
    }
}

TEST_F(ParaformerManagerTest, ShortArraysAreRefusedNotReadPast) {
    auto recogniser = manager();
    auto narrow = ml::MultiArray::create({1, 4, 100}, ml::MultiArrayDataType::Float32).value();
    EXPECT_FALSE(ParaformerManager::encoderRows(*narrow, 4, 512));
    auto rows = ml::MultiArray::create({1, 4, 512}, ml::MultiArrayDataType::Float16).value();
    EXPECT_FALSE(ParaformerManager::encoderRows(*rows, 5, 512));
    EXPECT_TRUE(ParaformerManager::encoderRows(*rows, 4, 512));

    auto logits = ml::MultiArray::create({1, 2, 16}, ml::MultiArrayDataType::Float32).value();
    auto tooMany = recogniser->decodeText(*logits, 3);
    ASSERT_FALSE(tooMany);
    EXPECT_THAT(tooMany.error().message, ::testing::HasSubstr("hold 2 frames, 3 were asked for"));

    auto features = ml::MultiArray::create({1, 4, 560}, ml::MultiArrayDataType::Float32).value();
    EXPECT_FALSE(recogniser->runEncoder(*features, 5, 128));
    auto flat = ml::MultiArray::create({4, 560}, ml::MultiArrayDataType::Float32).value();
    EXPECT_FALSE(recogniser->runEncoder(*flat, 4, 128));

    const std::vector<float> oneRow(512, 0.f);
    EXPECT_FALSE(recogniser->runDecoder(oneRow, 2, oneRow, 1));
    EXPECT_FALSE(recogniser->runDecoder(oneRow, 1, oneRow, 2));
}

}  // namespace
}  // namespace korvane::speech
