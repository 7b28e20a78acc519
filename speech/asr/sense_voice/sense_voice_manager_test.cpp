// One SenseVoice pass over scripted models: padding to the encoder's buckets, the cut at 1800
// frames, the frames the decode reads, the CTC collapse, the markers, every element type and
// layout of the arrays, and the outputs or shapes that must fail instead of being read past.

#include "speech/asr/sense_voice/sense_voice_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "platform/ml/multi_array.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/sense_voice/testing/tiny_sense_voice_models.h"
#include "speech/audio/audio_wav.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SenseVoiceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::clearTinySenseVoiceCalls();
        testing::setTinySenseVoiceTailTokens({});
    }
    void TearDown() override { testing::setTinySenseVoiceTailTokens({}); }

    std::unique_ptr<SenseVoiceManager> manager(const testing::TinySenseVoiceOptions& options = {},
                                               std::int32_t language = 0,
                                               std::int32_t textNorm = 15) {
        const fs::path folder = folder_.path() / std::to_string(folders_++);
        testing::writeTinySenseVoiceFolder(folder, "SenseVoiceSmall_int8", options);
        auto models = SenseVoiceModels::load(folder, SenseVoiceEncoderPrecision::int8);
        EXPECT_TRUE(models) << models.error().message;
        return std::make_unique<SenseVoiceManager>(std::move(*models), language, textNorm);
    }

    testing::SimSpeechEnvironment environment_;
    platform::testing::TempFolder folder_;
    int folders_ = 0;
};

// Tokens per frame: 1 "<|en|>", 3 "<|NEUTRAL|>", 5 "▁hello", 6 "▁world", 0 blank.
TEST_F(SenseVoiceManagerTest, RecognisesTextLanguageAndMarkers) {
    auto recogniser = manager({}, 0, 15);
    const auto samples = testing::tinySenseVoiceSamples({1, 1, 3, 0, 5, 5, 0, 6, 0});
    auto result = recogniser->run(samples);
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result->text, "hello world");
    EXPECT_EQ(result->language, "en");
    EXPECT_THAT(result->tags, ElementsAre("en", "NEUTRAL"));
    auto text = recogniser->transcribe(samples);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "hello world");

    const auto calls = testing::tinySenseVoiceEncoderCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].paddedFrames, 128);
    EXPECT_EQ(calls[0].speechLength, 9);
    EXPECT_EQ(calls[0].language, 0);
    EXPECT_EQ(calls[0].textNorm, 15);
}

TEST_F(SenseVoiceManagerTest, TranscribesAnAudioFileAndPassesOnAFileItCannotRead) {
    auto recogniser = manager();
    // A quarter step above each value, so that the file's 16-bit samples keep the token ids.
    auto samples = testing::tinySenseVoiceSamples({1, 5, 0, 6});
    for (float& sample : samples)
        sample += 0.25f / 32768.0f;
    const auto wav = AudioWAV::data(samples, 16000, false);
    ASSERT_TRUE(wav);
    const fs::path file = folder_.path() / "speech.wav";
    platform::testing::writeBytes(file, std::string(wav->begin(), wav->end()));
    auto text = recogniser->transcribe(file);
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_EQ(*text, "hello world");

    auto missing = recogniser->transcribe(folder_.path() / "missing.wav");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, "audio-conversion");
}

TEST_F(SenseVoiceManagerTest, PassesItsIdsThrough) {
    auto recogniser = manager({}, 3, 14);
    ASSERT_TRUE(recogniser->run(testing::tinySenseVoiceSamples({5})));
    const auto calls = testing::tinySenseVoiceEncoderCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].language, 3);
    EXPECT_EQ(calls[0].textNorm, 14);
}

TEST_F(SenseVoiceManagerTest, CollapsesRunsButKeepsATokenRepeatedAcrossABlank) {
    // Vocabulary ids 5 "▁hello", 7 "▁w7".
    auto recogniser = manager();
    auto text = recogniser->transcribe(testing::tinySenseVoiceSamples({5, 5, 0, 5, 7, 7}));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "hello hello w7");
}

TEST_F(SenseVoiceManagerTest, PadsToTheBucketAndDecodesFourFramesPastTheInput) {
    struct Case {
        std::int64_t frames;
        std::int64_t padded;
    };
    const Case cases[] = {{1, 128},     {128, 128},   {129, 256},  {200, 256},
                          {1024, 1024}, {1025, 1800}, {1800, 1800}};
    auto recogniser = manager();
    // Tokens scored on the frames after the input: the first four are read, the rest not.
    testing::setTinySenseVoiceTailTokens({8, 9, 10, 11, 12, 13});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        testing::clearTinySenseVoiceCalls();
        std::vector<std::int32_t> tokens(static_cast<std::size_t>(c.frames), 0);
        tokens[0] = 5;
        const korvane::testing::LogCapture logs("SenseVoiceManager");
        auto text = recogniser->transcribe(testing::tinySenseVoiceSamples(tokens));
        ASSERT_TRUE(text) << text.error().message;
        EXPECT_EQ(*text, "hello w8 w9 w10 w11");
        const auto calls = testing::tinySenseVoiceEncoderCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].paddedFrames, c.padded);
        EXPECT_EQ(calls[0].speechLength, c.frames);
        EXPECT_EQ(calls[0].firstValues[0], 5.f);
        // The padding is zeros.
        for (std::size_t frame = 1; frame < calls[0].firstValues.size(); ++frame)
            ASSERT_EQ(calls[0].firstValues[frame], 0.f) << frame;
        EXPECT_TRUE(logs.lines().empty());
    }
}

TEST_F(SenseVoiceManagerTest, CutsAudioPastEighteenHundredFramesWithAWarning) {
    auto recogniser = manager();
    std::vector<std::int32_t> tokens(1801, 0);
    tokens[0] = 5;
    tokens[1799] = 6;
    tokens[1800] = 7;
    const korvane::testing::LogCapture logs("SenseVoiceManager");
    auto text = recogniser->transcribe(testing::tinySenseVoiceSamples(tokens));
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_EQ(*text, "hello world");
    EXPECT_THAT(logs.messages(),
                ElementsAre("Audio exceeds max length; truncating 1801 → 1800 frames"));
    const auto calls = testing::tinySenseVoiceEncoderCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].paddedFrames, 1800);
    EXPECT_EQ(calls[0].speechLength, 1800);
}

TEST_F(SenseVoiceManagerTest, ReadsEveryElementTypeAndLayoutAlike) {
    using Type = ml::MultiArrayDataType;
    struct Case {
        const char* name;
        Type features;
        Type logits;
        std::int64_t rowPadding;
    };
    const Case cases[] = {
        {"float32", Type::Float32, Type::Float32, 0},
        {"float16 scores", Type::Float32, Type::Float16, 0},
        {"float16 features", Type::Float16, Type::Float32, 0},
        {"strided float16 scores", Type::Float32, Type::Float16, 3},
        {"strided float32 scores", Type::Float32, Type::Float32, 5},
        {"float64", Type::Float64, Type::Float64, 0},
    };
    const auto samples = testing::tinySenseVoiceSamples({1, 0, 5, 6, 6, 0, 9});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TinySenseVoiceOptions options;
        options.featureType = c.features;
        options.logitsType = c.logits;
        options.logitsRowPadding = c.rowPadding;
        auto result = manager(options)->run(samples);
        ASSERT_TRUE(result) << result.error().message;
        EXPECT_EQ(result->text, "hello world w9");
        EXPECT_EQ(result->language, "en");
    }
}

TEST_F(SenseVoiceManagerTest, MissingOutputsAndOddShapesFailClearly) {
    struct Case {
        const char* name;
        testing::TinySenseVoiceOptions options;
        std::string message;
    };
    testing::TinySenseVoiceOptions noFeatures;
    noFeatures.givesFeatures = false;
    testing::TinySenseVoiceOptions noLogits;
    noLogits.givesLogits = false;
    testing::TinySenseVoiceOptions flatLogits;
    flatLogits.flatLogits = true;
    const Case cases[] = {
        {"no features", noFeatures,
         "ASR processing failed: SenseVoice preprocessor produced no `features`"},
        {"no scores", noLogits,
         "ASR processing failed: SenseVoice encoder produced no `ctc_logits`"},
        {"scores of rank 2", flatLogits,
         "ASR processing failed: SenseVoice encoder scores have rank 2, expected 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto text = manager(c.options)->transcribe(testing::tinySenseVoiceSamples({5}));
        ASSERT_FALSE(text);
        EXPECT_EQ(text.error().message, c.message);
    }

    auto recogniser = manager();
    for (const auto& shape :
         std::vector<std::vector<std::int64_t>>{{1, 4}, {1, 4, 559}, {0, 4, 560}}) {
        auto features = ml::MultiArray::create(shape, ml::MultiArrayDataType::Float32).value();
        auto scores = recogniser->runEncoder(*features);
        ASSERT_FALSE(scores);
        EXPECT_THAT(scores.error().message, HasSubstr("expected [1, T, 560]"));
    }
}

TEST_F(SenseVoiceManagerTest, CopiesStridedFeaturesRowByRow) {
    auto recogniser = manager();
    // Rows 600 values apart, of which the first 560 are the frame's.
    const std::vector<std::int32_t> tokens{5, 0, 6};
    for (const auto type : {ml::MultiArrayDataType::Float32, ml::MultiArrayDataType::Float16}) {
        auto features =
            ml::MultiArray::create({1, 3, 560}, type, std::vector<std::int64_t>{1800, 600, 1})
                .value();
        for (std::int64_t frame = 0; frame < 3; ++frame) {
            features->setValueAtOffset(frame * 600, tokens[static_cast<std::size_t>(frame)]);
            features->setValueAtOffset(frame * 600 + 560, 9.0);
        }
        testing::clearTinySenseVoiceCalls();
        auto scores = recogniser->runEncoder(*features);
        ASSERT_TRUE(scores) << scores.error().message;
        const auto calls = testing::tinySenseVoiceEncoderCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].speechLength, 3);
        EXPECT_THAT(
            std::vector<float>(calls[0].firstValues.begin(), calls[0].firstValues.begin() + 4),
            ElementsAre(5.f, 0.f, 6.f, 0.f));
        auto text = recogniser->ctcGreedyDecode(*scores);
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, "hello world");
    }
}

TEST_F(SenseVoiceManagerTest, ReadsNoMoreFramesThanTheScoresHold) {
    auto recogniser = manager();
    auto logits = ml::MultiArray::create({1, 3, 16}, ml::MultiArrayDataType::Float32).value();
    logits->setValueAtOffset(0 * 16 + 5, 1.0);
    logits->setValueAtOffset(2 * 16 + 6, 1.0);
    auto text = recogniser->ctcGreedyDecode({logits, 204});
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_EQ(*text, "hello world");
}

}  // namespace
}  // namespace korvane::speech
