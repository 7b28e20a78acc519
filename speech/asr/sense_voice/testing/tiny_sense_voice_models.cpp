#include "speech/asr/sense_voice/testing/tiny_sense_voice_models.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/asr/testing/tiny_program_support.h"

namespace korvane::speech::testing {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

constexpr std::int64_t kTinySenseVoiceHop = 160;
constexpr std::int64_t kTinySenseVoiceWidth = 560;

struct TinySenseVoiceRegistry {
    std::mutex mutex;
    std::vector<std::int32_t> tailTokens;
    std::vector<TinySenseVoiceEncoderCall> calls;
    std::atomic<std::int64_t> modelNanos{0};
};

TinySenseVoiceRegistry& tinySenseVoiceRegistry() {
    static TinySenseVoiceRegistry registry;
    return registry;
}

class TinySenseVoiceCallTimer : public TinyProgramTimer {
public:
    explicit TinySenseVoiceCallTimer(std::int64_t busyMicros)
        : TinyProgramTimer(tinySenseVoiceRegistry().modelNanos, busyMicros) {}
};

std::string tinySenseVoiceTypeName(ml::MultiArrayDataType type) {
    return std::string(ml::dataTypeName(type));
}

void registerTinySenseVoicePreprocessor(const TinySenseVoiceOptions& options,
                                        const std::string& name) {
    ml::ModelDescription description;
    description.inputs = {tinyArrayFeature("waveform", ml::MultiArrayDataType::Float32,
                                           {1, kTinySenseVoiceHop}, {{1, 1}, {1, std::nullopt}})};
    if (options.givesFeatures) {
        description.outputs = {
            tinyArrayFeature("features", options.featureType, {1, 1, kTinySenseVoiceWidth})};
    }
    ml::registerTestModelForTest(
        name, description,
        [options](const ml::FeatureProvider& input,
                  ml::ModelState::Buffers&) -> Result<ml::DictionaryFeatureProvider::Features> {
            const TinySenseVoiceCallTimer timer(options.busyMicros);
            if (!options.givesFeatures)
                return ml::DictionaryFeatureProvider::Features{};
            const auto waveform = tinyInputArray(input, "waveform");
            const std::int64_t frames = waveform->shape()[1] / kTinySenseVoiceHop;
            auto features =
                ml::MultiArray::create({1, frames, kTinySenseVoiceWidth}, options.featureType);
            if (!features)
                return fail(features.error());
            for (std::int64_t frame = 0; frame < frames; ++frame) {
                (*features)->setValueAtOffset(
                    frame * kTinySenseVoiceWidth,
                    waveform->valueAtOffset(frame * kTinySenseVoiceHop + kTinySenseVoiceHop / 2));
            }
            return ml::DictionaryFeatureProvider::Features{
                {"features", ml::FeatureValue::fromMultiArray(std::move(*features))}};
        });
}

void registerTinySenseVoiceEncoder(const TinySenseVoiceOptions& options, const std::string& name) {
    const auto int32Scalar = [](std::string feature) {
        return tinyArrayFeature(std::move(feature), ml::MultiArrayDataType::Int32, {1});
    };
    ml::ModelDescription description;
    description.inputs = {
        tinyArrayFeature("speech", ml::MultiArrayDataType::Float32, {1, 128, kTinySenseVoiceWidth},
                         {{1, 1}, {1, 1800}, {kTinySenseVoiceWidth, kTinySenseVoiceWidth}}),
        int32Scalar("speech_lengths"), int32Scalar("language"), int32Scalar("textnorm")};
    if (options.givesLogits) {
        description.outputs = {
            tinyArrayFeature("ctc_logits", options.logitsType, {1, 132, options.vocabSize})};
    }
    ml::registerTestModelForTest(
        name, description,
        [options](const ml::FeatureProvider& input,
                  ml::ModelState::Buffers&) -> Result<ml::DictionaryFeatureProvider::Features> {
            const TinySenseVoiceCallTimer timer(options.busyMicros);
            const auto speech = tinyInputArray(input, "speech");
            TinySenseVoiceEncoderCall call;
            call.paddedFrames = speech->shape()[1];
            call.speechLength = static_cast<std::int32_t>(
                tinyInputArray(input, "speech_lengths")->valueAtOffset(0));
            call.language =
                static_cast<std::int32_t>(tinyInputArray(input, "language")->valueAtOffset(0));
            call.textNorm =
                static_cast<std::int32_t>(tinyInputArray(input, "textnorm")->valueAtOffset(0));
            for (std::int64_t frame = 0; frame < call.paddedFrames; ++frame) {
                call.firstValues.push_back(
                    static_cast<float>(speech->valueAtOffset(frame * kTinySenseVoiceWidth)));
            }
            std::vector<std::int32_t> tail;
            {
                auto& registry = tinySenseVoiceRegistry();
                std::lock_guard lock(registry.mutex);
                registry.calls.push_back(call);
                tail = registry.tailTokens;
            }
            if (!options.givesLogits)
                return ml::DictionaryFeatureProvider::Features{};
            const std::int64_t frames = call.paddedFrames + 4;
            const std::int64_t width = options.vocabSize;
            const std::int64_t rowStride = width + options.logitsRowPadding;
            std::vector<std::int64_t> shape{1, frames, width};
            std::vector<std::int64_t> strides{frames * rowStride, rowStride, 1};
            if (options.flatLogits) {
                shape = {frames, width};
                strides = {rowStride, 1};
            }
            auto logits = ml::MultiArray::create(shape, options.logitsType, strides);
            if (!logits)
                return fail(logits.error());
            for (std::int64_t frame = 0; frame < frames; ++frame) {
                std::int64_t token = 0;
                if (frame < call.speechLength) {
                    token = std::lround(call.firstValues[static_cast<std::size_t>(frame)]);
                } else if (static_cast<std::size_t>(frame - call.speechLength) < tail.size()) {
                    token = tail[static_cast<std::size_t>(frame - call.speechLength)];
                }
                token = std::clamp<std::int64_t>(token, 0, width - 1);
                (*logits)->setValueAtOffset(frame * rowStride + token, 5.0);
            }
            return ml::DictionaryFeatureProvider::Features{
                {"ctc_logits", ml::FeatureValue::fromMultiArray(std::move(*logits))}};
        });
}

}  // namespace

std::string tinySenseVoicePreprocessorProgram(const TinySenseVoiceOptions& options) {
    const std::string name = fmt::format("tiny-sensevoice-preprocessor-{}-{}-{}",
                                         tinySenseVoiceTypeName(options.featureType),
                                         options.givesFeatures, options.busyMicros);
    if (claimTinyProgramName(name))
        registerTinySenseVoicePreprocessor(options, name);
    return name;
}

std::string tinySenseVoiceEncoderProgram(const TinySenseVoiceOptions& options) {
    const std::string name =
        fmt::format("tiny-sensevoice-encoder-{}-{}-{}-{}-{}-{}", options.vocabSize,
                    tinySenseVoiceTypeName(options.logitsType), options.logitsRowPadding,
                    options.givesLogits, options.flatLogits, options.busyMicros);
    if (claimTinyProgramName(name))
        registerTinySenseVoiceEncoder(options, name);
    return name;
}

std::vector<float> tinySenseVoiceSamples(const std::vector<std::int32_t>& frameTokens) {
    std::vector<float> samples(frameTokens.size() * kTinySenseVoiceHop, 0.f);
    for (std::size_t sample = 0; sample < samples.size(); ++sample) {
        samples[sample] = static_cast<float>(frameTokens[sample / kTinySenseVoiceHop]) / 32768.0f;
    }
    return samples;
}

void setTinySenseVoiceTailTokens(std::vector<std::int32_t> tokens) {
    auto& registry = tinySenseVoiceRegistry();
    std::lock_guard lock(registry.mutex);
    registry.tailTokens = std::move(tokens);
}

std::vector<TinySenseVoiceEncoderCall> tinySenseVoiceEncoderCalls() {
    auto& registry = tinySenseVoiceRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.calls;
}

void clearTinySenseVoiceCalls() {
    auto& registry = tinySenseVoiceRegistry();
    std::lock_guard lock(registry.mutex);
    registry.calls.clear();
    registry.modelNanos = 0;
}

std::int64_t tinySenseVoiceModelNanos() {
    return tinySenseVoiceRegistry().modelNanos.load();
}

nlohmann::json tinySenseVoiceVocabulary(std::int64_t vocabSize) {
    const std::vector<std::string> named{"<blank>",    "<|en|>", "<|zh|>", "<|NEUTRAL|>",
                                         "<|Speech|>", "▁hello", "▁world"};
    nlohmann::json vocabulary = nlohmann::json::array();
    for (std::int64_t id = 0; id < vocabSize; ++id) {
        vocabulary.push_back(static_cast<std::size_t>(id) < named.size()
                                 ? named[static_cast<std::size_t>(id)]
                                 : fmt::format("▁w{}", id));
    }
    return vocabulary;
}

void writeTinySenseVoiceFolder(const fs::path& folder, const std::string& encoderBaseName,
                               const TinySenseVoiceOptions& options,
                               const std::optional<nlohmann::json>& vocabulary,
                               const std::vector<std::string>& packages) {
    fs::create_directories(folder);
    writeTinyModelEntry(folder, "SenseVoicePreprocessor",
                        tinySenseVoicePreprocessorProgram(options), packages);
    writeTinyModelEntry(folder, encoderBaseName, tinySenseVoiceEncoderProgram(options), packages);
    if (vocabulary)
        platform::testing::writeBytes(folder / "vocab.json", vocabulary->dump());
}

}  // namespace korvane::speech::testing
