#include "speech/asr/unified/testing/tiny_unified_models.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/ml/multi_array.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "speech/asr/testing/tiny_program_support.h"

namespace korvane::speech::testing {

namespace ml = platform::ml;

namespace {

struct TinyUnifiedShared {
    std::mutex mutex;
    TinyUnifiedScript script;
    TinyUnifiedCalls calls;
    int failJointAt = 0;
    std::optional<std::pair<std::int64_t, std::int64_t>> cursorFrame;
    std::size_t cursorIndex = 0;
};

std::atomic<std::int64_t> tinyUnifiedNanos{0};

TinyUnifiedShared& tinyUnifiedShared() {
    static TinyUnifiedShared shared;
    return shared;
}

std::shared_ptr<ml::MultiArray> tinyUnifiedFloats(std::vector<std::int64_t> shape, float fill) {
    auto array = ml::MultiArray::create(std::move(shape), ml::MultiArrayDataType::Float32);
    float* values = (*array)->dataAs<float>();
    std::fill(values, values + (*array)->count(), fill);
    return *array;
}

std::shared_ptr<ml::MultiArray> tinyUnifiedInt(std::int32_t value) {
    auto array = ml::MultiArray::create({1}, ml::MultiArrayDataType::Int32);
    (*array)->dataAs<std::int32_t>()[0] = value;
    return *array;
}

Result<ml::DictionaryFeatureProvider::Features> tinyUnifiedEncoder(
    const ml::FeatureProvider& input, const TinyUnifiedOptions& options) {
    const auto mel = tinyInputArray(input, "mel");
    const std::int64_t melLength = tinyInputArray(input, "mel_length")->dataAs<std::int32_t>()[0];
    const std::int64_t bins = mel->shape()[1];
    const std::int64_t melFrames = mel->shape()[2];
    const std::int64_t frames = melFrames / 8;
    std::int64_t window = 0;
    {
        auto& shared = tinyUnifiedShared();
        std::lock_guard lock(shared.mutex);
        window = shared.calls.encoder++;
        if (options.keepsCalls)
            shared.calls.melLengths.push_back(melLength);
        shared.cursorFrame.reset();
    }
    auto encoded = tinyUnifiedFloats({1, options.encoderWidth, frames}, 0.0f);
    const float* values = mel->dataAs<float>();
    for (std::int64_t t = 0; t < frames; ++t) {
        double sum = 0;
        for (std::int64_t b = 0; b < bins; ++b) {
            for (std::int64_t m = 8 * t; m < 8 * t + 8; ++m)
                sum += values[b * melFrames + m];
        }
        encoded->dataAs<float>()[t] = static_cast<float>(window * 1000 + t);
        encoded->dataAs<float>()[frames + t] = static_cast<float>(sum / (8.0 * bins));
    }
    ml::DictionaryFeatureProvider::Features outputs{
        {"encoder", ml::FeatureValue::fromMultiArray(encoded)}};
    if (!options.encoderOmitsLength) {
        outputs.emplace("encoder_length",
                        ml::FeatureValue::fromMultiArray(tinyUnifiedInt(
                            static_cast<std::int32_t>(std::min(frames, melLength / 8)))));
    }
    return outputs;
}

Result<ml::DictionaryFeatureProvider::Features> tinyUnifiedDecoder(
    const ml::FeatureProvider& input, const TinyUnifiedOptions& options) {
    const std::int32_t token = tinyInputArray(input, "targets")->dataAs<std::int32_t>()[0];
    const auto h = tinyInputArray(input, "h_in");
    auto nextH = tinyUnifiedFloats(h->shape(), 0.0f);
    std::copy(h->dataAs<float>(), h->dataAs<float>() + h->count(), nextH->dataAs<float>());
    nextH->dataAs<float>()[0] += 1.0f;
    auto decoder = tinyUnifiedFloats({1, options.decoderWidth, 1}, 0.0f);
    decoder->dataAs<float>()[0] = static_cast<float>(token);
    decoder->dataAs<float>()[1] = h->dataAs<float>()[0];
    {
        auto& shared = tinyUnifiedShared();
        std::lock_guard lock(shared.mutex);
        ++shared.calls.decoder;
        if (options.keepsCalls)
            shared.calls.decoderFeeds.emplace_back(token, h->dataAs<float>()[0]);
    }
    ml::DictionaryFeatureProvider::Features outputs{
        {"decoder", ml::FeatureValue::fromMultiArray(decoder)},
        {"c_out", ml::FeatureValue::fromMultiArray(tinyInputArray(input, "c_in"))}};
    if (!options.decoderOmitsHState)
        outputs.emplace("h_out", ml::FeatureValue::fromMultiArray(nextH));
    return outputs;
}

Result<ml::DictionaryFeatureProvider::Features> tinyUnifiedJoint(
    const ml::FeatureProvider& input, const TinyUnifiedOptions& options) {
    const float* encoder = tinyInputArray(input, "encoder_step")->dataAs<float>();
    std::int32_t token = kTinyUnifiedBlank;
    {
        auto& shared = tinyUnifiedShared();
        std::lock_guard lock(shared.mutex);
        ++shared.calls.joint;
        if (shared.failJointAt > 0 && --shared.failJointAt == 0)
            return fail("tiny-unified.joint-failed", "The tiny joint failed on purpose");
        const auto whole = static_cast<std::int64_t>(std::lround(encoder[0]));
        const std::pair<std::int64_t, std::int64_t> key{whole / 1000, whole % 1000};
        if (shared.cursorFrame != key) {
            shared.cursorFrame = key;
            shared.cursorIndex = 0;
        }
        const std::vector<std::int32_t> tokens =
            shared.script ? shared.script({key.first, key.second, encoder[1]})
                          : std::vector<std::int32_t>{};
        if (shared.cursorIndex < tokens.size())
            token = tokens[shared.cursorIndex++];
    }
    ml::DictionaryFeatureProvider::Features outputs;
    if (!options.jointOmitsTokenId)
        outputs.emplace("token_id", ml::FeatureValue::fromMultiArray(tinyUnifiedInt(token)));
    auto prob = tinyUnifiedFloats({1}, 0.5f + static_cast<float>(token) / 10000.0f);
    outputs.emplace("token_prob", ml::FeatureValue::fromMultiArray(prob));
    return outputs;
}

}  // namespace

void registerTinyUnifiedPrograms(const TinyUnifiedOptions& options, const std::string& suffix) {
    if (!claimTinyProgramName("tiny_unified_encoder" + suffix))
        return;
    using T = ml::MultiArrayDataType;
    const auto flexibleLast = [](std::vector<std::int64_t> shape) {
        std::vector<ml::SizeRange> ranges;
        for (std::size_t i = 0; i < shape.size(); ++i)
            ranges.push_back(i + 1 == shape.size() ? ml::SizeRange{1, std::nullopt}
                                                   : ml::SizeRange{shape[i], shape[i]});
        return ranges;
    };
    const auto described = [](std::vector<ml::FeatureDescription> inputs,
                              std::vector<ml::FeatureDescription> outputs) {
        ml::ModelDescription description;
        description.inputs = std::move(inputs);
        description.outputs = std::move(outputs);
        return description;
    };
    std::vector<ml::FeatureDescription> encoderOutputs{
        tinyArrayFeature("encoder", T::Float32, {1, options.encoderWidth, 1},
                         flexibleLast({1, options.encoderWidth, 1}))};
    if (!options.encoderOmitsLength)
        encoderOutputs.push_back(tinyArrayFeature("encoder_length", T::Int32, {1}));
    ml::registerTestModelForTest(
        "tiny_unified_encoder" + suffix,
        described({tinyArrayFeature("mel", T::Float32, {1, 128, 8}, flexibleLast({1, 128, 8})),
                   tinyArrayFeature("mel_length", T::Int32, {1})},
                  std::move(encoderOutputs)),
        [options](const ml::FeatureProvider& input, ml::ModelState::Buffers&) {
            const TinyProgramTimer timer(tinyUnifiedNanos, 0);
            return tinyUnifiedEncoder(input, options);
        });

    std::vector<ml::FeatureDescription> decoderOutputs{
        tinyArrayFeature("decoder", T::Float32, {1, options.decoderWidth, 1}),
        tinyArrayFeature("c_out", T::Float32, {2, 1, 640})};
    if (!options.decoderOmitsHState)
        decoderOutputs.push_back(tinyArrayFeature("h_out", T::Float32, {2, 1, 640}));
    ml::registerTestModelForTest(
        "tiny_unified_decoder" + suffix,
        described({tinyArrayFeature("targets", T::Int32, {1, 1}),
                   tinyArrayFeature("target_length", T::Int32, {1}),
                   tinyArrayFeature("h_in", T::Float32, {2, 1, 640}),
                   tinyArrayFeature("c_in", T::Float32, {2, 1, 640})},
                  std::move(decoderOutputs)),
        [options](const ml::FeatureProvider& input, ml::ModelState::Buffers&) {
            const TinyProgramTimer timer(tinyUnifiedNanos, 0);
            return tinyUnifiedDecoder(input, options);
        });

    std::vector<ml::FeatureDescription> jointOutputs{
        tinyArrayFeature("token_prob", T::Float32, {1})};
    if (!options.jointOmitsTokenId)
        jointOutputs.push_back(tinyArrayFeature("token_id", T::Int32, {1}));
    ml::registerTestModelForTest(
        "tiny_unified_joint" + suffix,
        described({tinyArrayFeature("encoder_step", T::Float32, {1, options.encoderWidth, 1}),
                   tinyArrayFeature("decoder_step", T::Float32, {1, options.decoderWidth, 1})},
                  std::move(jointOutputs)),
        [options](const ml::FeatureProvider& input, ml::ModelState::Buffers&) {
            const TinyProgramTimer timer(tinyUnifiedNanos, 0);
            return tinyUnifiedJoint(input, options);
        });
}

void setTinyUnifiedScript(TinyUnifiedScript script) {
    auto& shared = tinyUnifiedShared();
    std::lock_guard lock(shared.mutex);
    shared.script = std::move(script);
    shared.cursorFrame.reset();
}

void failTinyUnifiedJointCall(int call) {
    auto& shared = tinyUnifiedShared();
    std::lock_guard lock(shared.mutex);
    shared.failJointAt = call;
}

TinyUnifiedCalls tinyUnifiedCalls() {
    auto& shared = tinyUnifiedShared();
    std::lock_guard lock(shared.mutex);
    return shared.calls;
}

void clearTinyUnifiedCalls() {
    auto& shared = tinyUnifiedShared();
    std::lock_guard lock(shared.mutex);
    shared.calls = {};
    shared.cursorFrame.reset();
    tinyUnifiedNanos.store(0);
}

std::int64_t tinyUnifiedModelNanos() {
    return tinyUnifiedNanos.load();
}

void writeTinyUnifiedFolder(const std::filesystem::path& folder,
                            const std::vector<std::string>& encoderFiles,
                            const std::string& suffix) {
    namespace pt = platform::testing;
    for (const std::string& encoder : encoderFiles)
        pt::writeCompiledModelFolder(folder / encoder,
                                     pt::metadataFor("tiny_unified_encoder" + suffix));
    pt::writeCompiledModelFolder(folder / "parakeet_unified_decoder.mlmodelc",
                                 pt::metadataFor("tiny_unified_decoder" + suffix));
    pt::writeCompiledModelFolder(folder / "parakeet_unified_joint_decision_single_step.mlmodelc",
                                 pt::metadataFor("tiny_unified_joint" + suffix));
    nlohmann::json vocab = nlohmann::json::object();
    for (int id = 0; id < 1024; ++id)
        vocab[std::to_string(id)] =
            (id >= 500 && id < 510 ? "" : "\u2581") + std::string("w") + std::to_string(id);
    vocab.erase("999");
    vocab["1024"] = "<blank>";
    pt::writeBytes(folder / "vocab.json", vocab.dump());
    pt::writeBytes(folder / "metadata.json", R"({"model": "tiny parakeet unified"})");
}

}  // namespace korvane::speech::testing
