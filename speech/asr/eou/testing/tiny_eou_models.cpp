#include "speech/asr/eou/testing/tiny_eou_models.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/ml/multi_array.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "speech/asr/testing/tiny_program_support.h"

namespace korvane::speech::testing {

namespace ml = platform::ml;

namespace {

struct TinyEouShared {
    std::mutex mutex;
    TinyEouScript script;
    TinyEouCalls calls;
    int failJointAt = 0;
    // Which frame the joint answers now, and how many of its tokens it gave.
    std::optional<std::pair<std::int64_t, std::int64_t>> cursorFrame;
    std::size_t cursorIndex = 0;
};

std::atomic<std::int64_t> tinyEouNanos{0};

TinyEouShared& tinyEouShared() {
    static TinyEouShared shared;
    return shared;
}

using Dynamic = std::vector<ml::SizeRange>;

Dynamic anyLength(std::vector<std::int64_t> fixed, std::size_t flexibleAxis) {
    Dynamic ranges;
    for (std::size_t i = 0; i < fixed.size(); ++i)
        ranges.push_back(i == flexibleAxis ? ml::SizeRange{1, std::nullopt}
                                           : ml::SizeRange{fixed[i], fixed[i]});
    return ranges;
}

std::shared_ptr<ml::MultiArray> tinyEouFloats(std::vector<std::int64_t> shape, float fill) {
    auto array = ml::MultiArray::create(std::move(shape), ml::MultiArrayDataType::Float32);
    float* values = (*array)->dataAs<float>();
    for (std::int64_t i = 0; i < (*array)->count(); ++i)
        values[i] = fill;
    return *array;
}

// The joint's answer for an encoder frame value and the token last fed.
Result<std::int32_t> tinyEouAnswer(float encoded, float level) {
    auto& shared = tinyEouShared();
    std::lock_guard lock(shared.mutex);
    if (shared.failJointAt > 0 && --shared.failJointAt == 0)
        return fail("tiny-eou.joint-failed", "The tiny joint failed on purpose");
    const auto whole = static_cast<std::int64_t>(std::lround(encoded));
    const std::pair<std::int64_t, std::int64_t> key{whole / 1000, whole % 1000};
    if (shared.cursorFrame != key) {
        shared.cursorFrame = key;
        shared.cursorIndex = 0;
    }
    const std::vector<std::int32_t> tokens =
        shared.script ? shared.script({key.first, key.second, level}) : std::vector<std::int32_t>{};
    if (shared.cursorIndex >= tokens.size())
        return kTinyEouBlank;
    const std::int32_t token = tokens[shared.cursorIndex];
    if (token != kTinyEouEndOfUtterance && token != kTinyEouBlank)
        ++shared.cursorIndex;
    return token;
}

Result<ml::DictionaryFeatureProvider::Features> tinyEouEncoder(const ml::FeatureProvider& input,
                                                               const TinyEouOptions& options) {
    const auto audio = tinyInputArray(input, "audio_signal");
    const auto length = tinyInputArray(input, "cache_last_channel_len");
    const std::int64_t melFrames = audio->shape()[2];
    const std::int64_t window = length->dataAs<std::int32_t>()[0];
    // Encoder frames of a window: 17 mel frames give 2, 64 give 4, 129 give 16.
    const std::int64_t frames = melFrames < 32 ? 2 : melFrames < 100 ? 4 : 16;
    const std::int64_t group = melFrames / frames;
    {
        auto& shared = tinyEouShared();
        std::lock_guard lock(shared.mutex);
        ++shared.calls.encoder;
        shared.calls.melFrames.push_back(melFrames);
        shared.cursorFrame.reset();
    }
    auto encoded = tinyEouFloats({1, options.encoderWidth, frames}, 0.0f);
    const float* mel = audio->dataAs<float>();
    for (std::int64_t f = 0; f < frames; ++f) {
        double sum = 0;
        for (std::int64_t band = 0; band < 128; ++band) {
            for (std::int64_t t = f * group; t < (f + 1) * group; ++t)
                sum += mel[band * melFrames + t];
        }
        encoded->dataAs<float>()[f] = static_cast<float>(window * 1000 + f);
        encoded->dataAs<float>()[frames + f] = static_cast<float>(sum / (128.0 * group));
    }
    ml::DictionaryFeatureProvider::Features outputs;
    if (!options.encoderOmitsOutput)
        outputs.emplace("encoded_output", ml::FeatureValue::fromMultiArray(encoded));
    if (!options.encoderOmitsCaches) {
        auto nextLength = ml::MultiArray::create({1}, ml::MultiArrayDataType::Int32);
        (*nextLength)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(window + 1);
        outputs.emplace("new_cache_last_channel_len",
                        ml::FeatureValue::fromMultiArray(*nextLength));
        outputs.emplace("new_pre_cache",
                        ml::FeatureValue::fromMultiArray(tinyInputArray(input, "pre_cache")));
        outputs.emplace("new_cache_last_channel", ml::FeatureValue::fromMultiArray(
                                                      tinyInputArray(input, "cache_last_channel")));
        outputs.emplace("new_cache_last_time",
                        ml::FeatureValue::fromMultiArray(tinyInputArray(input, "cache_last_time")));
    }
    return outputs;
}

Result<ml::DictionaryFeatureProvider::Features> tinyEouDecoder(const ml::FeatureProvider& input,
                                                               const TinyEouOptions& options) {
    const std::int32_t token = tinyInputArray(input, "targets")->dataAs<std::int32_t>()[0];
    const auto h = tinyInputArray(input, "h_in");
    auto nextH = tinyEouFloats(h->shape(), 0.0f);
    std::copy(h->dataAs<float>(), h->dataAs<float>() + h->count(), nextH->dataAs<float>());
    nextH->dataAs<float>()[0] += 1.0f;
    auto decoder = tinyEouFloats({1, options.decoderWidth, options.decoderTimeSteps}, -1.0f);
    const std::int64_t last = options.decoderTimeSteps - 1;
    decoder->dataAs<float>()[last] = static_cast<float>(token);
    decoder->dataAs<float>()[options.decoderTimeSteps + last] = h->dataAs<float>()[0];
    {
        auto& shared = tinyEouShared();
        std::lock_guard lock(shared.mutex);
        ++shared.calls.decoder;
    }
    ml::DictionaryFeatureProvider::Features outputs{
        {"decoder", ml::FeatureValue::fromMultiArray(decoder)},
        {"c_out", ml::FeatureValue::fromMultiArray(tinyInputArray(input, "c_in"))}};
    if (!options.decoderOmitsHState)
        outputs.emplace("h_out", ml::FeatureValue::fromMultiArray(nextH));
    return outputs;
}

Result<ml::DictionaryFeatureProvider::Features> tinyEouTokenOutput(std::int32_t token) {
    auto id = ml::MultiArray::create({1}, ml::MultiArrayDataType::Int32);
    (*id)->dataAs<std::int32_t>()[0] = token;
    return ml::DictionaryFeatureProvider::Features{
        {"token_id", ml::FeatureValue::fromMultiArray(*id)}};
}

Result<ml::DictionaryFeatureProvider::Features> tinyEouJoint(const ml::FeatureProvider& input) {
    const auto encoder = tinyInputArray(input, "encoder_step");
    const auto decoder = tinyInputArray(input, "decoder_step");
    {
        auto& shared = tinyEouShared();
        std::lock_guard lock(shared.mutex);
        ++shared.calls.joint;
        const float* steps = decoder->dataAs<float>();
        shared.calls.jointDecoderSteps.emplace_back(steps[0], decoder->count() > 1 ? steps[1] : 0);
    }
    auto token = tinyEouAnswer(encoder->dataAs<float>()[0], encoder->dataAs<float>()[1]);
    if (!token)
        return fail(token.error());
    return tinyEouTokenOutput(*token);
}

Result<ml::DictionaryFeatureProvider::Features> tinyEouFused(const ml::FeatureProvider& input) {
    const auto encoder = tinyInputArray(input, "encoder_step");
    {
        auto& shared = tinyEouShared();
        std::lock_guard lock(shared.mutex);
        ++shared.calls.fused;
    }
    auto token = tinyEouAnswer(encoder->dataAs<float>()[0], encoder->dataAs<float>()[1]);
    if (!token)
        return fail(token.error());
    auto outputs = tinyEouTokenOutput(*token);
    outputs->emplace("h_out", ml::FeatureValue::fromMultiArray(tinyInputArray(input, "h_in")));
    outputs->emplace("c_out", ml::FeatureValue::fromMultiArray(tinyInputArray(input, "c_in")));
    return outputs;
}

ml::ModelDescription tinyEouDescription(std::vector<ml::FeatureDescription> inputs,
                                        std::vector<ml::FeatureDescription> outputs) {
    ml::ModelDescription description;
    description.inputs = std::move(inputs);
    description.outputs = std::move(outputs);
    return description;
}

}  // namespace

void registerTinyEouPrograms(const TinyEouOptions& options, const std::string& suffix) {
    if (!claimTinyProgramName("tiny_eou_encoder" + suffix))
        return;
    using T = ml::MultiArrayDataType;
    const auto encoderOut = [&](const char* name, std::vector<std::int64_t> shape,
                                std::optional<std::size_t> flexible, T type = T::Float32) {
        return tinyArrayFeature(name, type, shape,
                                flexible ? anyLength(shape, *flexible) : Dynamic{});
    };
    std::vector<ml::FeatureDescription> encoderOutputs;
    if (!options.encoderOmitsOutput)
        encoderOutputs.push_back(encoderOut("encoded_output", {1, options.encoderWidth, 2}, 2));
    if (!options.encoderOmitsCaches) {
        encoderOutputs.push_back(encoderOut("new_pre_cache", {1, 128, 16}, 2));
        encoderOutputs.push_back(encoderOut("new_cache_last_channel", {17, 1, 70, 512}, {}));
        encoderOutputs.push_back(encoderOut("new_cache_last_time", {17, 1, 512, 8}, {}));
        encoderOutputs.push_back(encoderOut("new_cache_last_channel_len", {1}, {}, T::Int32));
    }
    ml::registerTestModelForTest(
        "tiny_eou_encoder" + suffix,
        tinyEouDescription({encoderOut("audio_signal", {1, 128, 17}, 2),
                            encoderOut("audio_length", {1}, {}, T::Int32),
                            encoderOut("pre_cache", {1, 128, 16}, 2),
                            encoderOut("cache_last_channel", {17, 1, 70, 512}, {}),
                            encoderOut("cache_last_time", {17, 1, 512, 8}, {}),
                            encoderOut("cache_last_channel_len", {1}, {}, T::Int32)},
                           std::move(encoderOutputs)),
        [options](const ml::FeatureProvider& input, ml::ModelState::Buffers&) {
            const TinyProgramTimer timer(tinyEouNanos, 0);
            return tinyEouEncoder(input, options);
        });

    std::vector<ml::FeatureDescription> decoderOutputs{
        encoderOut("decoder", {1, options.decoderWidth, options.decoderTimeSteps}, {}),
        encoderOut("c_out", {1, 1, 640}, {})};
    if (!options.decoderOmitsHState)
        decoderOutputs.push_back(encoderOut("h_out", {1, 1, 640}, {}));
    ml::registerTestModelForTest(
        "tiny_eou_decoder" + suffix,
        tinyEouDescription(
            {encoderOut("targets", {1, 1}, {}, T::Int32),
             encoderOut("target_length", {1}, {}, T::Int32), encoderOut("h_in", {1, 1, 640}, {}),
             encoderOut("c_in", {1, 1, 640}, {})},
            std::move(decoderOutputs)),
        [options](const ml::FeatureProvider& input, ml::ModelState::Buffers&) {
            const TinyProgramTimer timer(tinyEouNanos, 0);
            return tinyEouDecoder(input, options);
        });

    ml::registerTestModelForTest(
        "tiny_eou_joint" + suffix,
        tinyEouDescription({encoderOut("encoder_step", {1, options.encoderWidth, 1}, {}),
                            encoderOut("decoder_step", {1, options.decoderWidth, 1}, {})},
                           {encoderOut("token_id", {1}, {}, T::Int32)}),
        [](const ml::FeatureProvider& input, ml::ModelState::Buffers&) {
            const TinyProgramTimer timer(tinyEouNanos, 0);
            return tinyEouJoint(input);
        });

    ml::registerTestModelForTest(
        "tiny_eou_fused" + suffix,
        tinyEouDescription(
            {encoderOut("targets", {1, 1}, {}, T::Int32), encoderOut("h_in", {1, 1, 640}, {}),
             encoderOut("c_in", {1, 1, 640}, {}),
             encoderOut("encoder_step", {1, options.encoderWidth, 1}, {})},
            {encoderOut("token_id", {1}, {}, T::Int32), encoderOut("h_out", {1, 1, 640}, {}),
             encoderOut("c_out", {1, 1, 640}, {})}),
        [](const ml::FeatureProvider& input, ml::ModelState::Buffers&) {
            const TinyProgramTimer timer(tinyEouNanos, 0);
            return tinyEouFused(input);
        });
}

void setTinyEouScript(TinyEouScript script) {
    auto& shared = tinyEouShared();
    std::lock_guard lock(shared.mutex);
    shared.script = std::move(script);
    shared.cursorFrame.reset();
}

void failTinyEouJointCall(int call) {
    auto& shared = tinyEouShared();
    std::lock_guard lock(shared.mutex);
    shared.failJointAt = call;
}

TinyEouCalls tinyEouCalls() {
    auto& shared = tinyEouShared();
    std::lock_guard lock(shared.mutex);
    return shared.calls;
}

void clearTinyEouCalls() {
    auto& shared = tinyEouShared();
    std::lock_guard lock(shared.mutex);
    shared.calls = {};
    shared.cursorFrame.reset();
    tinyEouNanos.store(0);
}

std::int64_t tinyEouModelNanos() {
    return tinyEouNanos.load();
}

void writeTinyEouFolder(const std::filesystem::path& folder, bool withFused,
                        const std::string& suffix) {
    namespace pt = platform::testing;
    pt::writeCompiledModelFolder(folder / "streaming_encoder.mlmodelc",
                                 pt::metadataFor("tiny_eou_encoder" + suffix));
    pt::writeCompiledModelFolder(folder / "decoder.mlmodelc",
                                 pt::metadataFor("tiny_eou_decoder" + suffix));
    pt::writeCompiledModelFolder(folder / "joint_decision.mlmodelc",
                                 pt::metadataFor("tiny_eou_joint" + suffix));
    if (withFused) {
        pt::writeCompiledModelFolder(folder / "decoder_joint_decision_fused.mlmodelc",
                                     pt::metadataFor("tiny_eou_fused" + suffix));
    }
    nlohmann::json vocab = nlohmann::json::object();
    for (int id = 0; id < 1024; ++id)
        vocab[std::to_string(id)] = "\u2581w" + std::to_string(id);
    vocab["1000"] = ".";
    vocab.erase("999");
    vocab["1024"] = "<EOU>";
    vocab["1025"] = "<EOB>";
    vocab["1026"] = "<blank>";
    pt::writeBytes(folder / "vocab.json", vocab.dump());
}

}  // namespace korvane::speech::testing
