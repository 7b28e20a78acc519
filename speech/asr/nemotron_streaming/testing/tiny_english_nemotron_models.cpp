#include "speech/asr/nemotron_streaming/testing/tiny_english_nemotron_models.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <optional>

#include "platform/ml/multi_array.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "speech/asr/testing/tiny_program_support.h"

namespace korvane::speech::testing {

namespace ml = platform::ml;

namespace {

constexpr std::int64_t kTinyEnglishVocabulary = 1025;

struct TinyEnglishShared {
    std::mutex mutex;
    TinyEnglishScript script;
    TinyEnglishCalls calls;
    int failJointAt = 0;
    std::optional<std::pair<std::int64_t, std::int64_t>> cursorFrame;
    std::size_t cursorIndex = 0;
};

std::atomic<std::int64_t> tinyEnglishNanos{0};

TinyEnglishShared& tinyEnglishShared() {
    static TinyEnglishShared shared;
    return shared;
}

std::shared_ptr<ml::MultiArray> tinyEnglishFloats(std::vector<std::int64_t> shape) {
    return *ml::MultiArray::create(std::move(shape), ml::MultiArrayDataType::Float32);
}

Result<ml::DictionaryFeatureProvider::Features> tinyEnglishLogits(float encodedValue, float level) {
    std::int32_t token = kTinyEnglishBlank;
    {
        auto& shared = tinyEnglishShared();
        std::lock_guard lock(shared.mutex);
        if (shared.failJointAt > 0 && --shared.failJointAt == 0)
            return fail("tiny-english.joint-failed", "The tiny joint failed on purpose");
        const auto whole = static_cast<std::int64_t>(std::lround(encodedValue));
        const std::pair<std::int64_t, std::int64_t> key{whole / 1000, whole % 1000};
        if (shared.cursorFrame != key) {
            shared.cursorFrame = key;
            shared.cursorIndex = 0;
        }
        const auto tokens = shared.script ? shared.script({key.first, key.second, level})
                                          : std::vector<std::int32_t>{};
        if (shared.cursorIndex < tokens.size())
            token = tokens[shared.cursorIndex++];
    }
    auto logits = tinyEnglishFloats({1, 1, 1, kTinyEnglishVocabulary});
    logits->dataAs<float>()[token] = 5.0f;
    return ml::DictionaryFeatureProvider::Features{
        {"logits", ml::FeatureValue::fromMultiArray(logits)}};
}

Result<ml::DictionaryFeatureProvider::Features> tinyEnglishEncoder(
    const ml::FeatureProvider& input, const TinyEnglishOptions& options) {
    const auto mel = tinyInputArray(input, "mel");
    const auto length = tinyInputArray(input, "cache_len");
    const std::int64_t total = options.totalMelFrames;
    const std::int64_t frames = (total - options.preEncodeCache) / 8;
    const std::int64_t chunk = length->dataAs<std::int32_t>()[0] - 1;
    {
        auto& shared = tinyEnglishShared();
        std::lock_guard lock(shared.mutex);
        ++shared.calls.encoder;
        const float* values = mel->dataAs<float>();
        if (options.keepsWindows)
            shared.calls.windows.emplace_back(values, values + mel->count());
        shared.calls.melLengths.push_back(
            tinyInputArray(input, "mel_length")->dataAs<std::int32_t>()[0]);
        shared.cursorFrame.reset();
    }
    auto encoded = tinyEnglishFloats({1, options.encoderWidth, frames});
    if (!options.zeroOutput) {
        const float* values = mel->dataAs<float>();
        for (std::int64_t f = 0; f < frames; ++f) {
            double sum = 0;
            for (std::int64_t band = 0; band < options.melFeatures; ++band) {
                for (std::int64_t t = 0; t < 8; ++t)
                    sum += values[band * total + options.preEncodeCache + f * 8 + t];
            }
            encoded->dataAs<float>()[f] = static_cast<float>(chunk * 1000 + f);
            encoded->dataAs<float>()[frames + f] =
                static_cast<float>(sum / static_cast<double>(8 * options.melFeatures));
        }
    }
    ml::DictionaryFeatureProvider::Features outputs{
        {"cache_channel_out",
         ml::FeatureValue::fromMultiArray(tinyInputArray(input, "cache_channel"))},
        {"cache_time_out", ml::FeatureValue::fromMultiArray(tinyInputArray(input, "cache_time"))}};
    if (!options.omitsEncoded)
        outputs.emplace("encoded", ml::FeatureValue::fromMultiArray(encoded));
    if (!options.omitsCacheLength) {
        auto next = ml::MultiArray::create({1}, ml::MultiArrayDataType::Int32);
        (*next)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(chunk + 2);
        outputs.emplace("cache_len_out", ml::FeatureValue::fromMultiArray(*next));
    }
    return outputs;
}

ml::FeatureDescription tinyEnglishArray(
    const char* name, std::vector<std::int64_t> shape,
    ml::MultiArrayDataType type = ml::MultiArrayDataType::Float32) {
    return tinyArrayFeature(name, type, std::move(shape));
}

ml::ModelDescription tinyEnglishDescription(std::vector<ml::FeatureDescription> inputs,
                                            std::vector<ml::FeatureDescription> outputs) {
    ml::ModelDescription description;
    description.inputs = std::move(inputs);
    description.outputs = std::move(outputs);
    return description;
}

}  // namespace

void registerTinyEnglishNemotronPrograms(const TinyEnglishOptions& options,
                                         const std::string& suffix) {
    if (!claimTinyProgramName("tiny_english_encoder" + suffix))
        return;
    using T = ml::MultiArrayDataType;
    const std::int64_t frames = (options.totalMelFrames - options.preEncodeCache) / 8;
    std::vector<ml::FeatureDescription> encoderOutputs{
        tinyEnglishArray("cache_channel_out", options.cacheChannelShape),
        tinyEnglishArray("cache_time_out", options.cacheTimeShape)};
    if (!options.omitsEncoded)
        encoderOutputs.push_back(tinyEnglishArray("encoded", {1, options.encoderWidth, frames}));
    if (!options.omitsCacheLength)
        encoderOutputs.push_back(tinyEnglishArray("cache_len_out", {1}, T::Int32));
    ml::registerTestModelForTest(
        "tiny_english_encoder" + suffix,
        tinyEnglishDescription(
            {tinyEnglishArray("mel", {1, options.melFeatures, options.totalMelFrames}),
             tinyEnglishArray("mel_length", {1}, T::Int32),
             tinyEnglishArray("cache_channel", options.cacheChannelShape),
             tinyEnglishArray("cache_time", options.cacheTimeShape),
             tinyEnglishArray("cache_len", {1}, T::Int32)},
            std::move(encoderOutputs)),
        [options](const ml::FeatureProvider& input, ml::ModelState::Buffers&) {
            const TinyProgramTimer timer(tinyEnglishNanos, 0);
            return tinyEnglishEncoder(input, options);
        });
    ml::registerTestModelForTest(
        "tiny_english_decoder" + suffix,
        tinyEnglishDescription(
            {tinyEnglishArray("token", {1, 1}, T::Int32),
             tinyEnglishArray("token_length", {1}, T::Int32), tinyEnglishArray("h_in", {2, 1, 640}),
             tinyEnglishArray("c_in", {2, 1, 640})},
            {tinyEnglishArray("decoder_out", {1, options.decoderWidth, 1}),
             tinyEnglishArray("h_out", {2, 1, 640}), tinyEnglishArray("c_out", {2, 1, 640})}),
        [options](const ml::FeatureProvider& input,
                  ml::ModelState::Buffers&) -> Result<ml::DictionaryFeatureProvider::Features> {
            const TinyProgramTimer timer(tinyEnglishNanos, 0);
            {
                auto& shared = tinyEnglishShared();
                std::lock_guard lock(shared.mutex);
                ++shared.calls.decoder;
            }
            auto out = tinyEnglishFloats({1, options.decoderWidth, 1});
            out->dataAs<float>()[0] =
                static_cast<float>(tinyInputArray(input, "token")->dataAs<std::int32_t>()[0]);
            return ml::DictionaryFeatureProvider::Features{
                {"decoder_out", ml::FeatureValue::fromMultiArray(out)},
                {"h_out", ml::FeatureValue::fromMultiArray(tinyInputArray(input, "h_in"))},
                {"c_out", ml::FeatureValue::fromMultiArray(tinyInputArray(input, "c_in"))}};
        });
    ml::registerTestModelForTest(
        "tiny_english_joint" + suffix,
        tinyEnglishDescription({tinyEnglishArray("encoder", {1, options.encoderWidth, 1}),
                                tinyEnglishArray("decoder", {1, options.decoderWidth, 1})},
                               {tinyEnglishArray("logits", {1, 1, 1, kTinyEnglishVocabulary})}),
        [](const ml::FeatureProvider& input, ml::ModelState::Buffers&) {
            const TinyProgramTimer timer(tinyEnglishNanos, 0);
            {
                auto& shared = tinyEnglishShared();
                std::lock_guard lock(shared.mutex);
                ++shared.calls.joint;
            }
            const float* frame = tinyInputArray(input, "encoder")->dataAs<float>();
            return tinyEnglishLogits(frame[0], frame[1]);
        });
    ml::registerTestModelForTest(
        "tiny_english_fused" + suffix,
        tinyEnglishDescription(
            {tinyEnglishArray("token", {1, 1}, T::Int32),
             tinyEnglishArray("token_length", {1}, T::Int32), tinyEnglishArray("h_in", {2, 1, 640}),
             tinyEnglishArray("c_in", {2, 1, 640}),
             tinyEnglishArray("encoder", {1, options.encoderWidth, 1})},
            {tinyEnglishArray("logits", {1, 1, 1, kTinyEnglishVocabulary}),
             tinyEnglishArray("h_out", {2, 1, 640}), tinyEnglishArray("c_out", {2, 1, 640})}),
        [](const ml::FeatureProvider& input,
           ml::ModelState::Buffers&) -> Result<ml::DictionaryFeatureProvider::Features> {
            const TinyProgramTimer timer(tinyEnglishNanos, 0);
            {
                auto& shared = tinyEnglishShared();
                std::lock_guard lock(shared.mutex);
                ++shared.calls.fused;
            }
            const float* frame = tinyInputArray(input, "encoder")->dataAs<float>();
            auto outputs = tinyEnglishLogits(frame[0], frame[1]);
            if (!outputs)
                return outputs;
            outputs->emplace("h_out",
                             ml::FeatureValue::fromMultiArray(tinyInputArray(input, "h_in")));
            outputs->emplace("c_out",
                             ml::FeatureValue::fromMultiArray(tinyInputArray(input, "c_in")));
            return outputs;
        });
}

void setTinyEnglishScript(TinyEnglishScript script) {
    auto& shared = tinyEnglishShared();
    std::lock_guard lock(shared.mutex);
    shared.script = std::move(script);
    shared.cursorFrame.reset();
}

void failTinyEnglishJointCall(int call) {
    auto& shared = tinyEnglishShared();
    std::lock_guard lock(shared.mutex);
    shared.failJointAt = call;
}

TinyEnglishCalls tinyEnglishCalls() {
    auto& shared = tinyEnglishShared();
    std::lock_guard lock(shared.mutex);
    return shared.calls;
}

void clearTinyEnglishCalls() {
    auto& shared = tinyEnglishShared();
    std::lock_guard lock(shared.mutex);
    shared.calls = {};
    shared.cursorFrame.reset();
    tinyEnglishNanos.store(0);
}

std::int64_t tinyEnglishModelNanos() {
    return tinyEnglishNanos.load();
}

void writeTinyEnglishNemotronFolder(const std::filesystem::path& folder,
                                    const TinyEnglishOptions& options, const std::string& suffix,
                                    bool withFused, nlohmann::json metadataOverrides) {
    namespace pt = platform::testing;
    pt::writeCompiledModelFolder(folder / "encoder" / "encoder_int8.mlmodelc",
                                 pt::metadataFor("tiny_english_encoder" + suffix));
    pt::writeCompiledModelFolder(folder / "decoder.mlmodelc",
                                 pt::metadataFor("tiny_english_decoder" + suffix));
    pt::writeCompiledModelFolder(folder / "joint.mlmodelc",
                                 pt::metadataFor("tiny_english_joint" + suffix));
    if (withFused) {
        pt::writeCompiledModelFolder(folder / "decoder_joint.mlmodelc",
                                     pt::metadataFor("tiny_english_fused" + suffix));
    }
    nlohmann::json metadata = {
        {"mel_features", options.melFeatures},
        {"chunk_mel_frames", options.totalMelFrames - options.preEncodeCache},
        {"chunk_ms", (options.totalMelFrames - options.preEncodeCache) * 10},
        {"pre_encode_cache", options.preEncodeCache},
        {"total_mel_frames", options.totalMelFrames},
        {"cache_channel_shape", options.cacheChannelShape},
        {"cache_time_shape", options.cacheTimeShape}};
    metadata.update(metadataOverrides);
    pt::writeBytes(folder / "metadata.json", metadata.dump());
    nlohmann::json vocab = nlohmann::json::object();
    for (int id = 0; id < 1024; ++id) {
        if (id != 999)
            vocab[std::to_string(id)] = "\u2581w" + std::to_string(id);
    }
    vocab["1024"] = "<blank>";
    pt::writeBytes(folder / "tokenizer.json", vocab.dump());
}

}  // namespace korvane::speech::testing
