#include "speech/tts/luxtts/luxtts_synthesizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ml/multi_array.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/luxtts/luxtts_error.h"
#include "speech/tts/luxtts/luxtts_model_store.h"
#include "speech/tts/luxtts/testing/tiny_luxtts_models.h"
#include "speech/tts/testing/mil_runtime_guard.h"

namespace korvane::speech {
namespace {

using Kind = LuxTtsError::Kind;
namespace ml = platform::ml;

// A 300 Hz tone of the given rms.
std::vector<float> tone(std::size_t count, float rms) {
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = rms * std::sqrt(2.0f) * std::sin(0.0785398f * static_cast<float>(i));
    return samples;
}

class LuxTtsSynthesizerTest : public ::testing::Test {
protected:
    LuxTtsSynthesizerTest() {
        testing::writeTinyLuxTtsRepository(scratch_.path() / "luxtts",
                                           testing::tinyLuxTtsRepository());
    }

    void SetUp() override { ASSERT_TRUE(store_->loadIfNeeded()); }

    Result<LuxTtsSynthesisResult> speak(std::vector<std::int64_t> prompt,
                                        std::vector<std::int64_t> text,
                                        const std::vector<float>& samples, std::uint64_t seed = 42,
                                        float speed = 1.0f) const {
        return synthesizer_.synthesize(prompt, text, samples, seed, speed);
    }

    testing::SimSpeechEnvironment environment_;
    testing::MilRuntimeGuard runtime_;
    platform::testing::TempFolder scratch_;
    std::shared_ptr<LuxTtsModelStore> store_ =
        std::make_shared<LuxTtsModelStore>(scratch_.path(), "gpu", std::nullopt);
    LuxTtsSynthesizer synthesizer_{store_};
};

TEST_F(LuxTtsSynthesizerTest, SpeaksTheGeneratedFramesThroughTheSmallestBucket) {
    const auto prompt = tone(24000, 0.2f);
    const auto result = speak({3}, {5}, prompt);
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result->sampleRate, 48000);
    EXPECT_EQ(result->promptFrames, 94);
    EXPECT_EQ(result->generatedFrames, 94);
    EXPECT_EQ(result->featuresLength, 188);
    ASSERT_EQ(result->samples.size(), 93u * 512u);
    float peak = 0;
    for (const float sample : result->samples)
        peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 0.0f);
    EXPECT_LE(peak, 1.0f);

    // Equal seeds speak equal samples, seed 0 stands for its replacement, another seed differs.
    EXPECT_EQ(speak({3}, {5}, prompt)->samples, result->samples);
    EXPECT_EQ(speak({3}, {5}, prompt, 0)->samples,
              speak({3}, {5}, prompt, 0xDEADBEEFCAFEBABEull)->samples);
    EXPECT_NE(speak({3}, {5}, prompt, 7)->samples, result->samples);

    // 376 generated frames need the larger vocoder.
    const auto longer = speak({3}, {5, 6, 7, 8}, prompt);
    ASSERT_TRUE(longer) << longer.error().message;
    EXPECT_EQ(longer->generatedFrames, 376);
    EXPECT_EQ(longer->samples.size(), 375u * 512u);
    // Speed 2 halves the generated frames.
    EXPECT_EQ(speak({3}, {5, 6}, prompt, 42, 2.0f)->generatedFrames, 94);
}

TEST_F(LuxTtsSynthesizerTest, AQuietPromptIsRaisedAndItsOutputLoweredAgain) {
    const auto loud = speak({3}, {5}, tone(24000, 0.1f));
    const auto quiet = speak({3}, {5}, tone(24000, 0.05f));
    ASSERT_TRUE(loud && quiet);
    ASSERT_EQ(loud->samples.size(), quiet->samples.size());
    for (std::size_t i = 0; i < loud->samples.size(); i += 97)
        ASSERT_NEAR(quiet->samples[i], 0.5f * loud->samples[i], 2e-3f) << i;

    // A long prompt is cut to its first 5 s.
    const auto cut = speak({3}, {5}, tone(200000, 0.2f));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->promptFrames, 469);
}

TEST_F(LuxTtsSynthesizerTest, RefusesInputsOutsideTheModelsShapes) {
    const auto prompt = tone(24000, 0.2f);
    const std::vector<std::int64_t> many(200, 4), fifty(50, 4), six(6, 4), overflow{1ll << 40};
    const struct {
        const char* name;
        Result<LuxTtsSynthesisResult> result;
        Kind kind;
        const char* message;
    } cases[] = {
        {"no prompt tokens", speak({}, {5}, prompt), Kind::tokenizerFailed,
         "LuxTTS tokenizer failure: prompt produced no tokens"},
        {"no text tokens", speak({3}, {}, prompt), Kind::tokenizerFailed,
         "LuxTTS tokenizer failure: text produced no tokens"},
        {"no samples", speak({3}, {5}, {}), Kind::invalidPromptAudio,
         "LuxTTS prompt audio invalid: no samples"},
        {"zero speed", speak({3}, {5}, prompt, 1, 0.0f), Kind::invalidPromptAudio,
         "LuxTTS prompt audio invalid: speed must be > 0 (got 0.0)"},
        {"negative speed", speak({3}, {5}, prompt, 1, -1.0f), Kind::invalidPromptAudio,
         "LuxTTS prompt audio invalid: speed must be > 0 (got -1.0)"},
        {"nan speed", speak({3}, {5}, prompt, 1, std::nanf("")), Kind::invalidPromptAudio,
         "LuxTTS prompt audio invalid: speed must be > 0 (got nan)"},
        {"silent", speak({3}, {5}, std::vector<float>(24000, 0.0f)), Kind::invalidPromptAudio,
         "LuxTTS prompt audio invalid: prompt audio is silent"},
        {"too short", speak({3}, {5}, tone(127, 0.2f)), Kind::invalidPromptAudio,
         "LuxTTS prompt audio invalid: prompt too short for one mel frame"},
        {"256 tokens", speak(many, std::vector<std::int64_t>(56, 4), prompt), Kind::inputTooLong,
         "LuxTTS input exceeds the fixed shape bucket: prompt + text tokens 256 + pad "
         "slot > 256"},
        {"id past 32 bits", speak({3}, overflow, prompt), Kind::inputTooLong,
         "LuxTTS input exceeds the fixed shape bucket: token id 1099511627776"},
        {"speed so small the length overflows", speak({3}, {5}, prompt, 1, 1e-30f),
         Kind::inputTooLong, "LuxTTS input exceeds the fixed shape bucket: features length"},
        {"too many frames", speak({3}, {5, 6}, tone(200000, 0.2f)), Kind::inputTooLong,
         "LuxTTS input exceeds the fixed shape bucket: features length 1407 > 1024 frames "
         "(shorter text or shorter prompt required)"},
        {"one generated frame", speak(std::vector<std::int64_t>(94, 4), {5}, prompt),
         Kind::tokenizerFailed,
         "LuxTTS tokenizer failure: estimated only 1 generated frames \u2014 text too short"},
        {"past the largest bucket", speak({3}, six, prompt), Kind::inputTooLong,
         "LuxTTS input exceeds the fixed shape bucket: generated frames 564 exceed the "
         "largest vocoder bucket (555)"},
        {"fewer frames than tokens", speak(many, fifty, prompt), Kind::degenerateDuration,
         "LuxTTS duration estimate is degenerate: features length 118 < token count 250 yields"},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.result) << c.name;
        EXPECT_TRUE(LuxTtsError::matches(c.result.error(), c.kind)) << c.name;
        EXPECT_TRUE(c.result.error().message.starts_with(c.message))
            << c.name << ": " << c.result.error().message;
    }
}

TEST_F(LuxTtsSynthesizerTest, AnUnloadedStoreAndOutputsOfAnotherLayoutFail) {
    store_->unload();
    const auto unloaded = speak({3}, {5}, tone(24000, 0.2f));
    ASSERT_FALSE(unloaded);
    EXPECT_TRUE(LuxTtsError::matches(unloaded.error(), Kind::notInitialized));

    std::vector<float> destination(8);
    auto half = ml::MultiArray::create({1, 2, 4}, ml::MultiArrayDataType::Float16);
    auto narrow = ml::MultiArray::create({2, 3}, ml::MultiArrayDataType::Float32);
    auto flat = ml::MultiArray::create({8}, ml::MultiArrayDataType::Float32);
    ASSERT_TRUE(half && narrow && flat);
    const struct {
        const ml::MultiArray& array;
        const char* message;
    } cases[] = {
        {**half,
         "LuxTTS inference failed at Stage: unexpected output layout: shape [1, 2, 4] "
         "strides [8, 4, 1] dtype 65552 for 2\u00D74 read"},
        {**narrow,
         "LuxTTS inference failed at Stage: unexpected output layout: shape [2, 3] "
         "strides [3, 1] dtype 65568 for 2\u00D74 read"},
        {**flat,
         "LuxTTS inference failed at Stage: unexpected output layout: shape [8] strides "
         "[1] dtype 65568 for 2\u00D74 read"},
    };
    for (const auto& c : cases) {
        const auto read = LuxTtsSynthesizer::readOutput(c.array, destination.data(), 2, 4, "Stage");
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error().message, c.message);
    }
}

// Models whose outputs break the contract: each case replaces one program of a sound repository.
TEST(LuxTtsSynthesizerOutputsTest, OutputsOfTheWrongKindFailWithTheirStage) {
    testing::SimSpeechEnvironment environment;
    testing::MilRuntimeGuard runtime;
    const std::string vocoderHead =
        "program(1.3)\n{\n    func main<ios18>(tensor<fp32, [1, 100, 282]> mel) {\n"
        "        tensor<fp32, [1, 282]> level = reduce_mean(x = mel, axes = tensor<int32, "
        "[1]>([1]), "
        "keep_dims = bool(false))[name = string(\"level\")];\n"
        "        tensor<fp32, [1, 144384]> wide = tile(x = level, reps = tensor<int32, [2]>([1, "
        "512]))[name = string(\"wide\")];\n";
    const struct {
        const char* name;
        std::string program;  // of the file below
        const char* file;
        const char* message;
    } cases[] = {
        {"NaN audio",
         vocoderHead +
             "        tensor<fp32, [1, 144384]> none = mul(x = wide, y = fp32(0.0))[name = "
             "string(\"none\")];\n"
             "        tensor<fp32, [1, 144384]> minus = sub(x = none, y = fp32(1.0))[name = "
             "string(\"minus\")];\n"
             "        tensor<fp32, [1, 144384]> audio = sqrt(x = minus)[name = "
             "string(\"audio\")];\n    } -> (audio);\n}\n",
         "vocoder/Vocoder282.mlmodelc/model.mil",
         "LuxTTS inference failed at Vocoder282: audio holds NaN values"},
        {"half-precision audio",
         vocoderHead + "        tensor<fp16, [1, 144384]> audio = cast(x = wide, dtype = "
                       "string(\"fp16\"))[name "
                       "= string(\"audio\")];\n    } -> (audio);\n}\n",
         "vocoder/Vocoder282.mlmodelc/model.mil",
         "LuxTTS inference failed at Vocoder282: unexpected output layout: shape [1, 144384] "
         "strides [144384, 1] dtype 65552 for 1\u00D747616 read"},
        {"audio under another name",
         vocoderHead +
             "        tensor<fp32, [1, 144384]> wave = mul(x = wide, y = fp32(0.5))[name = "
             "string(\"wave\")];\n    } -> (wave);\n}\n",
         "vocoder/Vocoder282.mlmodelc/model.mil",
         "LuxTTS inference failed at Vocoder282: no audio output"},
        {"embeddings too narrow",
         "program(1.3)\n{\n    func main<ios18>(tensor<int32, [1, 256]> tokens, tensor<fp32, [1, "
         "256]> padding_mask) {\n"
         "        tensor<fp32, [1, 256]> ids = cast(x = tokens, dtype = string(\"fp32\"))[name = "
         "string(\"ids\")];\n"
         "        tensor<fp32, [1, 256, 1]> token_embeds = expand_dims(x = ids, axes = "
         "tensor<int32, [1]>([2]))[name = string(\"token_embeds\")];\n    } -> "
         "(token_embeds);\n}\n",
         "gpu/TextEncoder.mlmodelc/model.mil",
         "LuxTTS inference failed at TextEncoder: unexpected output layout: shape [1, 256, 1] "
         "strides [256, 1, 1] dtype 65568 for 3\u00D7100 read"},
    };
    for (const auto& c : cases) {
        platform::testing::TempFolder base;
        testing::writeTinyLuxTtsRepository(base.path() / "luxtts", testing::tinyLuxTtsRepository());
        platform::testing::writeBytes(base.path() / "luxtts" / c.file, c.program);
        auto store = std::make_shared<LuxTtsModelStore>(base.path(), "gpu", std::nullopt);
        ASSERT_TRUE(store->loadIfNeeded()) << c.name;
        const std::vector<std::int64_t> prompt{3}, text{5};
        const auto result =
            LuxTtsSynthesizer(store).synthesize(prompt, text, tone(24000, 0.2f), 1, 1.0f);
        ASSERT_FALSE(result) << c.name;
        EXPECT_EQ(result.error().message, c.message) << c.name;
    }
}

}  // namespace
}  // namespace korvane::speech
