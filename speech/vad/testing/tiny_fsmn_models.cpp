#include "speech/vad/testing/tiny_fsmn_models.h"

#include <cmath>
#include <mutex>

#include "platform/ml/multi_array.h"
#include "platform/ml/testing/test_model_backend.h"
#include "speech/asr/testing/tiny_program_support.h"

namespace korvane::speech::testing {

namespace ml = platform::ml;

namespace {

struct TinyFsmnShared {
    std::mutex mutex;
    TinyFsmnCalls calls;
};

TinyFsmnShared& tinyFsmnShared() {
    static TinyFsmnShared shared;
    return shared;
}

Result<ml::DictionaryFeatureProvider::Features> tinyFsmnPreprocessor(
    const ml::FeatureProvider& input, const TinyFsmnOptions& options) {
    const auto waveform = tinyInputArray(input, "waveform");
    const std::int64_t samples = waveform->shape()[1];
    const std::int64_t frames = options.forcedFrames >= 0 ? options.forcedFrames : samples / 160;
    {
        auto& shared = tinyFsmnShared();
        std::lock_guard lock(shared.mutex);
        shared.calls.waveformLengths.push_back(samples);
    }
    const std::vector<std::int64_t> shape = options.flatFeatures
                                                ? std::vector<std::int64_t>{frames, 400}
                                                : std::vector<std::int64_t>{1, frames, 400};
    auto features = ml::MultiArray::create(shape, ml::MultiArrayDataType::Float32);
    if (!features)
        return fail(features.error());
    float* values = (*features)->dataAs<float>();
    std::fill(values, values + (*features)->count(), 0.0f);
    const float* wave = waveform->dataAs<float>();
    for (std::int64_t t = 0; t < frames && (t + 1) * 160 <= samples; ++t) {
        double sum = 0;
        for (std::int64_t i = t * 160; i < (t + 1) * 160; ++i)
            sum += std::abs(wave[i]);
        values[t * 400] = static_cast<float>(sum / 160.0 / 32768.0);
    }
    return ml::DictionaryFeatureProvider::Features{
        {"features", ml::FeatureValue::fromMultiArray(*features)}};
}

Result<ml::DictionaryFeatureProvider::Features> tinyFsmnScorer(const ml::FeatureProvider& input) {
    const auto feats = tinyInputArray(input, "feats");
    const std::int64_t bucket = feats->shape()[1];
    {
        auto& shared = tinyFsmnShared();
        std::lock_guard lock(shared.mutex);
        shared.calls.buckets.push_back(bucket);
    }
    auto scores = ml::MultiArray::create({1, bucket, 2}, ml::MultiArrayDataType::Float32);
    float* values = (*scores)->dataAs<float>();
    const float* in = feats->dataAs<float>();
    for (std::int64_t t = 0; t < bucket; ++t) {
        values[2 * t] = in[t * 400] > 0.01f ? 0.05f : 0.9f;
        values[2 * t + 1] = 0.5f;
    }
    return ml::DictionaryFeatureProvider::Features{
        {"scores", ml::FeatureValue::fromMultiArray(*scores)}};
}

}  // namespace

void registerTinyFsmnPrograms(const TinyFsmnOptions& options, const std::string& suffix) {
    if (!claimTinyProgramName("tiny_fsmn_preprocessor" + suffix))
        return;
    using T = ml::MultiArrayDataType;
    const auto described = [](std::vector<ml::FeatureDescription> inputs,
                              std::vector<ml::FeatureDescription> outputs) {
        ml::ModelDescription description;
        description.inputs = std::move(inputs);
        description.outputs = std::move(outputs);
        return description;
    };
    ml::registerTestModelForTest(
        "tiny_fsmn_preprocessor" + suffix,
        described({tinyArrayFeature("waveform", T::Float32, {1, 160},
                                    {ml::SizeRange{1, 1}, ml::SizeRange{1, std::nullopt}})},
                  {tinyArrayFeature("features", T::Float32, {1, 1, 400},
                                    {ml::SizeRange{1, 1}, ml::SizeRange{0, std::nullopt},
                                     ml::SizeRange{400, 400}})}),
        [options](const ml::FeatureProvider& input, ml::ModelState::Buffers&) {
            return tinyFsmnPreprocessor(input, options);
        });
    ml::registerTestModelForTest(
        "tiny_fsmn_scorer" + suffix,
        described({tinyArrayFeature(
                      "feats", T::Float32, {1, 512, 400},
                      {ml::SizeRange{1, 1}, ml::SizeRange{512, 3072}, ml::SizeRange{400, 400}})},
                  {tinyArrayFeature(
                      "scores", T::Float32, {1, 512, 2},
                      {ml::SizeRange{1, 1}, ml::SizeRange{512, 3072}, ml::SizeRange{2, 2}})}),
        [](const ml::FeatureProvider& input, ml::ModelState::Buffers&) {
            return tinyFsmnScorer(input);
        });
}

TinyFsmnCalls tinyFsmnCalls() {
    auto& shared = tinyFsmnShared();
    std::lock_guard lock(shared.mutex);
    return shared.calls;
}

void clearTinyFsmnCalls() {
    auto& shared = tinyFsmnShared();
    std::lock_guard lock(shared.mutex);
    shared.calls = {};
}

void writeTinyFsmnFolder(const std::filesystem::path& folder, const std::string& suffix,
                         const std::vector<std::string>& packages) {
    writeTinyModelEntry(folder, "FsmnVadPreprocessor", "tiny_fsmn_preprocessor" + suffix, packages);
    writeTinyModelEntry(folder, "FsmnVad", "tiny_fsmn_scorer" + suffix, packages);
}

}  // namespace korvane::speech::testing
