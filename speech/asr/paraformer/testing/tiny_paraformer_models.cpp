#include "speech/asr/paraformer/testing/tiny_paraformer_models.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>

#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/asr/testing/tiny_program_support.h"

namespace korvane::speech::testing {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

constexpr std::int64_t kTinyParaformerHop = 160;
constexpr std::int64_t kTinyParaformerFeatures = 560;
constexpr std::int64_t kTinyParaformerWidth = 512;

using TinyParaformerFeatures = ml::DictionaryFeatureProvider::Features;

struct TinyParaformerRegistry {
    std::mutex mutex;
    std::vector<std::int32_t> tokens;
    std::vector<TinyParaformerEncoderCall> encoderCalls;
    std::vector<TinyParaformerDecoderCall> decoderCalls;
    std::atomic<std::int64_t> modelNanos{0};
};

TinyParaformerRegistry& tinyParaformerRegistry() {
    static TinyParaformerRegistry registry;
    return registry;
}

thread_local bool tinyParaformerProgramRunning = false;

class TinyParaformerCallTimer : public TinyProgramTimer {
public:
    explicit TinyParaformerCallTimer(std::int64_t busyMicros)
        : TinyProgramTimer(tinyParaformerRegistry().modelNanos, busyMicros,
                           &tinyParaformerProgramRunning) {}
};

// A [1, rows, width] array of `type` whose rows are `padding` elements apart beyond the width.
Result<std::shared_ptr<ml::MultiArray>> tinyParaformerRows(std::int64_t rows, std::int64_t width,
                                                           ml::MultiArrayDataType type,
                                                           std::int64_t padding) {
    const std::int64_t stride = width + padding;
    return ml::MultiArray::create({1, rows, width}, type,
                                  std::vector<std::int64_t>{rows * stride, stride, 1});
}

std::string tinyParaformerKey(const TinyParaformerOptions& options) {
    return fmt::format("{}-{}-{}-{}-{}-{}-{}", options.vocabSize,
                       ml::dataTypeName(options.encoderType), ml::dataTypeName(options.alphasType),
                       ml::dataTypeName(options.logitsType), options.rowPadding,
                       options.omittedOutput, options.busyMicros);
}

std::string tinyParaformerPreprocessor(const TinyParaformerOptions& options) {
    const std::string name = "tiny-paraformer-preprocessor-" + tinyParaformerKey(options);
    if (claimTinyProgramName(name)) {
        ml::ModelDescription description;
        description.inputs = {tinyArrayFeature("waveform", ml::MultiArrayDataType::Float32,
                                               {1, kTinyParaformerHop},
                                               {{1, 1}, {1, std::nullopt}})};
        const bool gives = options.omittedOutput != "features";
        if (gives) {
            description.outputs = {tinyArrayFeature("features", ml::MultiArrayDataType::Float32,
                                                    {1, 1, kTinyParaformerFeatures})};
        }
        ml::registerTestModelForTest(
            name, description,
            [options, gives](const ml::FeatureProvider& input,
                             ml::ModelState::Buffers&) -> Result<TinyParaformerFeatures> {
                const TinyParaformerCallTimer timer(options.busyMicros);
                if (!gives)
                    return TinyParaformerFeatures{};
                const auto waveform = tinyInputArray(input, "waveform");
                const std::int64_t frames = waveform->shape()[1] / kTinyParaformerHop;
                auto features = ml::MultiArray::create({1, frames, kTinyParaformerFeatures},
                                                       ml::MultiArrayDataType::Float32);
                if (!features)
                    return fail(features.error());
                float* data = (*features)->dataAs<float>();
                const float* samples = waveform->dataAs<float>();
                for (std::int64_t frame = 0; frame < frames; ++frame) {
                    data[frame * kTinyParaformerFeatures] =
                        samples[frame * kTinyParaformerHop + kTinyParaformerHop / 4];
                    data[frame * kTinyParaformerFeatures + 1] =
                        samples[frame * kTinyParaformerHop + 3 * kTinyParaformerHop / 4];
                }
                return TinyParaformerFeatures{
                    {"features", ml::FeatureValue::fromMultiArray(std::move(*features))}};
            });
    }
    return name;
}

std::string tinyParaformerEncoder(const TinyParaformerOptions& options) {
    const std::string name = "tiny-paraformer-encoder-" + tinyParaformerKey(options);
    if (claimTinyProgramName(name)) {
        ml::ModelDescription description;
        description.inputs = {
            tinyArrayFeature(
                "speech", ml::MultiArrayDataType::Float32, {1, 128, kTinyParaformerFeatures},
                {{1, 1}, {1, 1800}, {kTinyParaformerFeatures, kTinyParaformerFeatures}}),
            tinyArrayFeature("speech_lengths", ml::MultiArrayDataType::Int32, {1})};
        const bool gives = options.omittedOutput != "enc_out";
        if (gives) {
            description.outputs = {
                tinyArrayFeature("enc_out", options.encoderType, {1, 128, kTinyParaformerWidth})};
        }
        ml::registerTestModelForTest(
            name, description,
            [options, gives](const ml::FeatureProvider& input,
                             ml::ModelState::Buffers&) -> Result<TinyParaformerFeatures> {
                const TinyParaformerCallTimer timer(options.busyMicros);
                const auto speech = tinyInputArray(input, "speech");
                TinyParaformerEncoderCall call{
                    speech->shape()[1],
                    static_cast<std::int32_t>(
                        tinyInputArray(input, "speech_lengths")->valueAtOffset(0))};
                {
                    auto& registry = tinyParaformerRegistry();
                    std::lock_guard lock(registry.mutex);
                    registry.encoderCalls.push_back(call);
                }
                if (!gives)
                    return TinyParaformerFeatures{};
                auto encoded = tinyParaformerRows(call.paddedFrames, kTinyParaformerWidth,
                                                  options.encoderType, options.rowPadding);
                if (!encoded)
                    return fail(encoded.error());
                const std::int64_t stride = (*encoded)->strides()[1];
                for (std::int64_t frame = 0; frame < call.paddedFrames; ++frame) {
                    for (std::int64_t column = 0; column < 2; ++column) {
                        (*encoded)->setValueAtOffset(
                            frame * stride + column,
                            speech->valueAtOffset(frame * kTinyParaformerFeatures + column));
                    }
                }
                return TinyParaformerFeatures{
                    {"enc_out", ml::FeatureValue::fromMultiArray(std::move(*encoded))}};
            });
    }
    return name;
}

std::string tinyParaformerCifAlphas(const TinyParaformerOptions& options) {
    const std::string name = "tiny-paraformer-alphas-" + tinyParaformerKey(options);
    if (claimTinyProgramName(name)) {
        ml::ModelDescription description;
        description.inputs = {
            tinyArrayFeature("enc_out", options.encoderType, {1, 128, kTinyParaformerWidth},
                             {{1, 1}, {1, 1800}, {kTinyParaformerWidth, kTinyParaformerWidth}})};
        const bool gives = options.omittedOutput != "alphas";
        if (gives)
            description.outputs = {tinyArrayFeature("alphas", options.alphasType, {1, 128})};
        ml::registerTestModelForTest(
            name, description,
            [options, gives](const ml::FeatureProvider& input,
                             ml::ModelState::Buffers&) -> Result<TinyParaformerFeatures> {
                const TinyParaformerCallTimer timer(options.busyMicros);
                if (!gives)
                    return TinyParaformerFeatures{};
                const auto encoded = tinyInputArray(input, "enc_out");
                const std::int64_t frames = encoded->shape()[1];
                auto alphas = ml::MultiArray::create({1, frames}, options.alphasType);
                if (!alphas)
                    return fail(alphas.error());
                for (std::int64_t frame = 0; frame < frames; ++frame) {
                    (*alphas)->setValueAtOffset(
                        frame, encoded->valueAtOffset(frame * encoded->strides()[1] + 1));
                }
                return TinyParaformerFeatures{
                    {"alphas", ml::FeatureValue::fromMultiArray(std::move(*alphas))}};
            });
    }
    return name;
}

std::string tinyParaformerDecoder(const TinyParaformerOptions& options) {
    const std::string name = "tiny-paraformer-decoder-" + tinyParaformerKey(options);
    if (claimTinyProgramName(name)) {
        ml::ModelDescription description;
        description.inputs = {
            tinyArrayFeature("enc", ml::MultiArrayDataType::Float32,
                             {1, 512, kTinyParaformerWidth}),
            tinyArrayFeature("elen", ml::MultiArrayDataType::Int32, {1}),
            tinyArrayFeature("ac", ml::MultiArrayDataType::Float32, {1, 128, kTinyParaformerWidth}),
            tinyArrayFeature("tn", ml::MultiArrayDataType::Int32, {1})};
        const bool gives = options.omittedOutput != "logits";
        if (gives) {
            description.outputs = {
                tinyArrayFeature("logits", options.logitsType, {1, 128, options.vocabSize})};
        }
        ml::registerTestModelIntoForTest(
            name, description,
            [options, gives](const ml::FeatureProvider& input, ml::ModelState::Buffers&,
                             ml::TestProgramOutputs& outputs) -> Result<void> {
                const TinyParaformerCallTimer timer(options.busyMicros);
                const auto enc = tinyInputArray(input, "enc");
                const auto ac = tinyInputArray(input, "ac");
                TinyParaformerDecoderCall call;
                call.encoderLength =
                    static_cast<std::int32_t>(tinyInputArray(input, "elen")->valueAtOffset(0));
                call.tokenCount =
                    static_cast<std::int32_t>(tinyInputArray(input, "tn")->valueAtOffset(0));
                for (std::int64_t row = 0; row < 512; ++row)
                    call.encoderFirstValues.push_back(enc->dataAs<float>()[row * 512]);
                for (std::int64_t row = 0; row < 128; ++row) {
                    call.embeddingValues.emplace_back(ac->dataAs<float>()[row * 512],
                                                      ac->dataAs<float>()[row * 512 + 1]);
                }
                std::vector<std::int32_t> tokens;
                {
                    auto& registry = tinyParaformerRegistry();
                    std::lock_guard lock(registry.mutex);
                    registry.decoderCalls.push_back(call);
                    tokens = registry.tokens;
                }
                if (!gives)
                    return {};
                // The caller's backing when it has one (dense), else rows as the options lay out.
                const std::vector<std::int64_t> shape{1, 128, options.vocabSize};
                const bool backed = outputs.options().outputBackings.count("logits") > 0;
                auto logits = backed ? outputs.array("logits", shape, options.logitsType)
                                     : tinyParaformerRows(128, options.vocabSize,
                                                          options.logitsType, options.rowPadding);
                if (!logits)
                    return fail(logits.error());
                std::memset((*logits)->data(), 0, (*logits)->storageByteCount());
                const std::int64_t stride = (*logits)->strides()[1];
                for (std::int64_t position = 0; position < call.tokenCount; ++position) {
                    const std::int64_t token =
                        static_cast<std::size_t>(position) < tokens.size()
                            ? std::clamp<std::int64_t>(tokens[static_cast<std::size_t>(position)],
                                                       0, options.vocabSize - 1)
                            : 0;
                    (*logits)->setValueAtOffset(position * stride + token, 5.0);
                }
                if (!backed)
                    outputs.set("logits", ml::FeatureValue::fromMultiArray(std::move(*logits)));
                return {};
            });
    }
    return name;
}

}  // namespace

std::vector<float> tinyParaformerSamples(const std::vector<std::pair<float, float>>& frames) {
    std::vector<float> samples(frames.size() * kTinyParaformerHop, 0.f);
    for (std::size_t sample = 0; sample < samples.size(); ++sample) {
        const auto& [value, weight] = frames[sample / kTinyParaformerHop];
        samples[sample] =
            (sample % kTinyParaformerHop < kTinyParaformerHop / 2 ? value : weight) / 32768.0f;
    }
    return samples;
}

void setTinyParaformerTokens(std::vector<std::int32_t> tokens) {
    auto& registry = tinyParaformerRegistry();
    std::lock_guard lock(registry.mutex);
    registry.tokens = std::move(tokens);
}

std::vector<TinyParaformerEncoderCall> tinyParaformerEncoderCalls() {
    auto& registry = tinyParaformerRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.encoderCalls;
}

std::vector<TinyParaformerDecoderCall> tinyParaformerDecoderCalls() {
    auto& registry = tinyParaformerRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.decoderCalls;
}

void clearTinyParaformerCalls() {
    auto& registry = tinyParaformerRegistry();
    std::lock_guard lock(registry.mutex);
    registry.encoderCalls.clear();
    registry.decoderCalls.clear();
    registry.modelNanos = 0;
}

bool insideTinyParaformerProgram() {
    return tinyParaformerProgramRunning;
}

std::int64_t tinyParaformerModelNanos() {
    return tinyParaformerRegistry().modelNanos.load();
}

nlohmann::json tinyParaformerVocabulary(std::int64_t vocabSize) {
    const std::vector<std::string> named{"<blank>", "<s>",   "</s>",  "你",  "好", "▁hello",
                                         "▁world",  "syl@@", "▁la@@", "ble", "▁"};
    nlohmann::json vocabulary = nlohmann::json::array();
    for (std::int64_t id = 0; id < vocabSize; ++id) {
        vocabulary.push_back(static_cast<std::size_t>(id) < named.size()
                                 ? named[static_cast<std::size_t>(id)]
                                 : fmt::format("字{}", id));
    }
    return vocabulary;
}

void writeTinyParaformerFolder(const fs::path& folder, bool int8,
                               const TinyParaformerOptions& options,
                               const std::optional<nlohmann::json>& vocabulary,
                               const std::vector<std::string>& packages) {
    fs::create_directories(folder);
    const auto write = [&](const std::string& base, const std::string& program) {
        writeTinyModelEntry(folder, base, program, packages);
    };
    write("ParaformerPreprocessor", tinyParaformerPreprocessor(options));
    write(int8 ? "ParaformerEncoder_int8" : "ParaformerEncoder", tinyParaformerEncoder(options));
    write("ParaformerCifAlphas", tinyParaformerCifAlphas(options));
    write(int8 ? "ParaformerDecoder_int8" : "ParaformerDecoder", tinyParaformerDecoder(options));
    if (vocabulary)
        platform::testing::writeBytes(folder / "vocab.json", vocabulary->dump());
}

}  // namespace korvane::speech::testing
