#include "speech/tts/styletts2/styletts2_synthesizer.h"

#include <gtest/gtest.h>

#include <mutex>
#include <regex>

#include "core/testing/log_capture.h"
#include "platform/ml/multi_array.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/testing/temp_folder.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/frontend/tts_error.h"
#include "speech/tts/seeded_gaussian_noise.h"
#include "speech/tts/styletts2/styletts2_error.h"
#include "speech/tts/styletts2/styletts2_model_store.h"
#include "speech/tts/styletts2/testing/tiny_styletts2_models.h"
#include "speech/tts/testing/mil_runtime_guard.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;
using Tokens = std::vector<std::int32_t>;

constexpr std::string_view kBertProbe = "styletts2-bert-probe";

// What the BERT probe was last given.
struct BertProbeCall {
    std::vector<std::int32_t> tokens;
    std::vector<std::int32_t> mask;
};

BertProbeCall& lastBertCall() {
    static BertProbeCall* call = new BertProbeCall;
    return *call;
}
std::mutex& bertProbeMutex() {
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

std::vector<std::int32_t> probeInts(const ml::FeatureProvider& input, const char* name) {
    std::vector<std::int32_t> values;
    const auto array = input.featureValue(name)->multiArrayValue();
    for (std::int64_t i = 0; i < array->count(); ++i)
        values.push_back(static_cast<std::int32_t>(array->value(i).valueOr(-1)));
    return values;
}

// A BERT that records its inputs and gives "d_en" through padded strides, as a model may.
void registerBertProbe() {
    ml::ModelDescription description;
    for (const char* name : {"tokens", "attention_mask"})
        description.inputs.push_back({.name = name, .dataType = ml::MultiArrayDataType::Int32});
    for (const char* name : {"bert_output", "d_en"})
        description.outputs.push_back({.name = name, .dataType = ml::MultiArrayDataType::Float32});
    ml::registerTestModelForTest(
        std::string(kBertProbe), description,
        [](const ml::FeatureProvider& input,
           ml::ModelState::Buffers&) -> Result<ml::DictionaryFeatureProvider::Features> {
            BertProbeCall call{probeInts(input, "tokens"), probeInts(input, "attention_mask")};
            const auto t = static_cast<std::int64_t>(call.tokens.size());
            auto embedding = ml::MultiArray::create({1, t, 3}, ml::MultiArrayDataType::Float32);
            auto dEn = ml::MultiArray::create({1, 5, t}, ml::MultiArrayDataType::Float16,
                                              std::vector<std::int64_t>{5 * 2 * t, 2 * t, 2});
            if (!embedding || !dEn)
                return fail(Error{"probe", "no arrays"});
            for (std::int64_t c = 0; c < 5; ++c) {
                for (std::int64_t j = 0; j < t; ++j) {
                    const std::int64_t index[3] = {0, c, j};
                    (void)(*dEn)->setValue(index, 0.01 * (c + 1) * call.tokens[j]);
                }
            }
            std::lock_guard lock(bertProbeMutex());
            lastBertCall() = std::move(call);
            return ml::DictionaryFeatureProvider::Features{
                {"bert_output", ml::FeatureValue::fromMultiArray(*embedding)},
                {"d_en", ml::FeatureValue::fromMultiArray(*dEn)}};
        });
}

class StyleTTS2SynthesizerTest : public ::testing::Test {
protected:
    StyleTTS2SynthesizerTest() {
        testing::writeTinyModelFolders(repo(), testing::tinyStyleTTS2Models());
    }

    fs::path repo() const { return base_.path() / "styletts2"; }

    // Replaces one bundle's program.
    void replaceProgram(const std::string& bundle, const std::string& program) {
        platform::testing::writeBytes(repo() / bundle / "model.mil", program);
    }

    std::shared_ptr<StyleTTS2ModelStore> loadedStore() {
        auto store = std::make_shared<StyleTTS2ModelStore>(base_.path(), ml::ComputeUnits::cpuOnly);
        auto loaded = store->loadIfNeeded();
        EXPECT_TRUE(loaded.ok()) << loaded.error().message;
        return store;
    }

    Result<std::vector<float>> synthesize(const Tokens& tokens, std::uint64_t seed = 7) {
        StyleTTS2Synthesizer synthesizer(loadedStore());
        return synthesizer.synthesize(tokens, mel_, 3, seed, 0.3f, 0.7f);
    }

    // The frame count of the last alignment line.
    std::int64_t loggedFrames() const {
        std::int64_t frames = -1;
        const std::regex line("StyleTTS2 alignment: \\d+ tokens \u2192 (\\d+) frames");
        for (const std::string& message : logs_.messages()) {
            std::smatch match;
            if (std::regex_match(message, match, line))
                frames = std::stoll(match[1]);
        }
        return frames;
    }

    testing::SimSpeechEnvironment environment_;
    testing::MilRuntimeGuard runtime_;
    platform::testing::TempFolder base_;
    korvane::testing::LogCapture logs_;
    std::vector<float> mel_ = std::vector<float>(80 * 3, 0.5f);
};

TEST_F(StyleTTS2SynthesizerTest, RunsTheChainIntoAWaveformOfItsFramesLessTheTrim) {
    const Tokens tokens{0, 50, 83, 54, 57, 135, 4};
    auto samples = synthesize(tokens);
    ASSERT_TRUE(samples.ok()) << samples.error().message;
    const std::int64_t frames = loggedFrames();
    // Every token takes at least one frame.
    EXPECT_GE(frames, static_cast<std::int64_t>(tokens.size()));
    EXPECT_EQ(static_cast<std::int64_t>(samples->size()),
              frames * testing::kTinyStyleTTS2SamplesPerFrame - 50);
    float peak = 0;
    for (const float sample : *samples)
        peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 0.1f);
}

TEST_F(StyleTTS2SynthesizerTest, TheSeedDecidesTheNoiseAndZeroIsTheDefault) {
    const Tokens tokens{0, 60, 70};
    const auto first = synthesize(tokens, 11).value();
    EXPECT_EQ(synthesize(tokens, 11).value(), first);
    EXPECT_NE(synthesize(tokens, 12).value(), first);
    EXPECT_EQ(synthesize(tokens, 0).value(),
              synthesize(tokens, SeededGaussianNoise::kDefaultSeed).value());
}

TEST_F(StyleTTS2SynthesizerTest, BertTakesTheIdsPaddedToItsTokenLength) {
    registerBertProbe();
    platform::testing::writeCompiledModelFolder(
        repo() / "bert_fp16.mlmodelc", platform::testing::metadataFor(std::string(kBertProbe)));
    Tokens tokens(10);
    for (std::int32_t i = 0; i < 10; ++i)
        tokens[static_cast<std::size_t>(i)] = i * 3;
    ASSERT_TRUE(synthesize(tokens).ok());
    std::lock_guard lock(bertProbeMutex());
    Tokens expectedIds = tokens;
    expectedIds.resize(57, 0);
    Tokens expectedMask(57, 0);
    std::fill_n(expectedMask.begin(), 10, 1);
    EXPECT_EQ(lastBertCall().tokens, expectedIds);
    EXPECT_EQ(lastBertCall().mask, expectedMask);
}

TEST_F(StyleTTS2SynthesizerTest, LongerInputsTakeTheBucketModelsAndOver256NoneRuns) {
    for (const int count : {57, 58, 64, 65, 256}) {
        SCOPED_TRACE(count);
        logs_.clear();
        ASSERT_TRUE(synthesize(Tokens(static_cast<std::size_t>(count), 43)).ok());
        const auto bucket = StyleTTS2ModelStore::tokenLength(count).value();
        bool loadedBucket = false;
        for (const std::string& message : logs_.messages())
            loadedBucket |= message == "Loaded bert_fp16_t" + std::to_string(bucket) + ".mlmodelc";
        EXPECT_EQ(loadedBucket, bucket != 57);
    }
    // Refused before any model runs, even with nothing loaded.
    StyleTTS2Synthesizer unloaded(
        std::make_shared<StyleTTS2ModelStore>(base_.path(), ml::ComputeUnits::cpuOnly));
    auto tooLong = unloaded.synthesize(Tokens(257, 43), mel_, 3, 1, 0.3f, 0.7f);
    ASSERT_FALSE(tooLong.ok());
    EXPECT_EQ(tooLong.error().message,
              "No StyleTTS2 token-axis bucket fits 257 tokens (max bucket = 256).");
    auto notLoaded = unloaded.synthesize(Tokens(5, 43), mel_, 3, 1, 0.3f, 0.7f);
    ASSERT_FALSE(notLoaded.ok());
    EXPECT_TRUE(StyleTTS2Error::matches(notLoaded.error(), StyleTTS2Error::Kind::notInitialized));
}

TEST_F(StyleTTS2SynthesizerTest, ModelsThatBreakTheChainFailWithoutReadingPastTheirOutputs) {
    const std::string header = "program(1.3)\n{\n    func main<ios18>(";
    const struct {
        const char* name;
        const char* bundle;
        std::string program;
        StyleTTS2Error::Kind kind;
        bool tts = false;
        const char* message;
    } cases[] = {
        {.name = "one BERT output",
         .bundle = "bert_fp16.mlmodelc",
         .program = header +
                    "tensor<int32, [1, ?]> tokens, tensor<int32, [1, ?]> attention_mask) {\n"
                    "        tensor<fp32, [1, ?]> ids = cast(x = tokens, dtype = "
                    "string(\"fp32\"))[name = string(\"ids\")];\n"
                    "    } -> (ids);\n}\n",
         .kind = StyleTTS2Error::Kind::inferenceFailed,
         .message = "StyleTTS2 bert inference failed: expected 2 outputs, got 1"},
        {.name = "d_en of another token axis",
         .bundle = "bert_fp16.mlmodelc",
         .program = header +
                    "tensor<int32, [1, ?]> tokens, tensor<int32, [1, ?]> attention_mask) {\n"
                    "        tensor<fp32, [1, ?]> ids = cast(x = tokens, dtype = "
                    "string(\"fp32\"))[name = string(\"ids\")];\n"
                    "        tensor<fp32, [1, 1, ?]> a = expand_dims(x = ids, axes = tensor<int32, "
                    "[1]>([1]))[name = string(\"a\")];\n"
                    "        tensor<fp32, [1, ?, 1]> b = expand_dims(x = ids, axes = tensor<int32, "
                    "[1]>([2]))[name = string(\"b\")];\n"
                    "    } -> (a, b);\n}\n",
         .kind = StyleTTS2Error::Kind::invalidTensorShape,
         .message =
             "StyleTTS2 bert.d_en tensor shape mismatch: expected [1, C, 57], got [1, 57, 1]"},
        {.name = "a short style",
         .bundle = "ref_encoder_fp16.mlmodelc",
         .program = header + "tensor<fp32, [1, 1, 80, ?]> mel) {\n"
                             "        tensor<fp32, [1, 2]> style = const()[name = "
                             "string(\"style\"), val = tensor<fp32, [1, 2]>([1, 2])];\n"
                             "    } -> (style);\n}\n",
         .tts = true,
         .message = "Processing failed: StyleTTS2 ref_encoder output holds 2 values, not 256"},
        {.name = "a short decoder front part",
         .bundle = "decoder_pre_fp16.mlmodelc",
         .program = header + "tensor<fp32, [1, 4, ?]> asr, tensor<fp32, [1, ?]> f0_pred, "
                             "tensor<fp32, [1, ?]> n_pred, tensor<fp32, [1, 128]> ref) {\n"
                             "    } -> (asr);\n}\n",
         .tts = true,
         .message = nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::writeTinyModelFolders(repo(), testing::tinyStyleTTS2Models(false));
        replaceProgram(c.bundle, c.program);
        auto samples = synthesize({0, 50, 60});
        ASSERT_FALSE(samples.ok());
        if (c.tts)
            EXPECT_TRUE(TTSError::matches(samples.error(), TTSError::Kind::processingFailed));
        else
            EXPECT_TRUE(StyleTTS2Error::matches(samples.error(), c.kind));
        if (c.message) {
            EXPECT_EQ(samples.error().message, c.message);
        }
    }
}

TEST_F(StyleTTS2SynthesizerTest, TheTrimCutsTheLastFiftySamples) {
    for (const int length : {50, 51}) {
        SCOPED_TRACE(length);
        std::string values;
        for (int i = 0; i < length; ++i)
            values += i ? ", 0.5" : "0.5";
        replaceProgram(
            "decoder_upsample_fp16.mlmodelc",
            "program(1.3)\n{\n    func main<ios18>(tensor<fp32, [1, 512, ?]> x_pre, "
            "tensor<fp32, [1, 128]> ref, tensor<fp32, [1, 1, ?]> har_source) {\n"
            "        tensor<fp32, [1, " +
                std::to_string(length) +
                "]> waveform = const()[name = string(\"waveform\"), val = tensor<fp32, [1, " +
                std::to_string(length) + "]>([" + values + "])];\n    } -> (waveform);\n}\n");
        auto samples = synthesize({0, 50});
        ASSERT_TRUE(samples.ok()) << samples.error().message;
        EXPECT_EQ(samples->size(), static_cast<std::size_t>(length - 50));
    }
}

}  // namespace
}  // namespace korvane::speech
