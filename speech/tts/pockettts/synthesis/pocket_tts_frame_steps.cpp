#include "speech/tts/pockettts/synthesis/pocket_tts_frame_steps.h"

#include <fmt/core.h>

#include <bit>
#include <cstring>
#include <system_error>

#include "core/files/atomic_file.h"
#include "speech/tts/pockettts/pocket_tts_error.h"

namespace korvane::speech::PocketTtsSynthesizer {

namespace {

using platform::ml::DictionaryFeatureProvider;
using platform::ml::FeatureValue;
using platform::ml::MultiArray;
using platform::ml::MultiArrayDataType;

Unexpected<Error> stepFailure(std::string message) {
    return fail(PocketTtsError::processingFailed(std::move(message)).toError());
}

Result<Tensor> tensorOf(std::vector<std::int64_t> shape, std::span<const float> values,
                        std::size_t count) {
    if (values.size() < count)
        return stepFailure(
            fmt::format("PocketTTS input holds {} values, expected {}", values.size(), count));
    auto tensor = makeZeroedArray(std::move(shape));
    if (!tensor)
        return tensor;
    std::memcpy((*tensor)->data(), values.data(), count * sizeof(float));
    return tensor;
}

}  // namespace

Result<std::vector<float>> readFloats(const MultiArray& tensor, std::size_t count) {
    if (tensor.count() < static_cast<std::int64_t>(count))
        return stepFailure(fmt::format("PocketTTS model output holds {} values, expected {}",
                                       tensor.count(), count));
    std::vector<float> values(count);
    if (tensor.dataType() == MultiArrayDataType::Float32 && tensor.isDense()) {
        std::memcpy(values.data(), tensor.data(), count * sizeof(float));
        return values;
    }
    for (std::size_t i = 0; i < count; ++i)
        values[i] = tensorValue(tensor, static_cast<std::int64_t>(i));
    return values;
}

Result<Tensor> makeBosEmbeddingInput(std::span<const float> values) {
    return tensorOf({32}, values, 32);
}

Result<Tensor> makeSequenceInput(std::span<const float> values) {
    return tensorOf({1, 1, 32}, values, 32);
}

Result<Tensor> makeNaNSequenceInput() {
    const std::vector<float> nan(32, std::bit_cast<float>(0x7FC00000u));
    return makeSequenceInput(nan);
}

Result<FlowStepOutput> runFlowLMStep(const Tensor& sequence, const Tensor& bosEmbedding,
                                     KVCacheState& state, const platform::ml::Model& model,
                                     const PocketTtsLayerKeys& keys) {
    auto position = currentKVPosition(state);
    if (!position)
        return fail(position.error());
    if (auto room = checkKVCapacity(*position, 1); !room)
        return fail(room.error());
    if (!keys.transformerOut || !keys.eosLogit)
        return stepFailure("flowlm_step layer keys missing transformer/eos outputs");
    ModelInputs inputs;
    inputs.emplace("sequence", FeatureValue::fromMultiArray(sequence));
    if (!keys.vCacheKeys)
        inputs.emplace("bos_emb", FeatureValue::fromMultiArray(bosEmbedding));
    addKVCacheInputs(inputs, state, static_cast<int>(keys.cacheKeys.size()));
    auto outputs = model.prediction(DictionaryFeatureProvider(std::move(inputs)));
    if (!outputs)
        return fail(outputs.error());
    Tensor hidden = outputArray(**outputs, *keys.transformerOut);
    if (!hidden)
        return stepFailure("Missing flowlm_step transformer output");
    Tensor eos = outputArray(**outputs, *keys.eosLogit);
    if (!eos || eos->count() < 1)
        return stepFailure("Missing flowlm_step EOS logit");
    const float logit = tensorValue(*eos, 0);
    if (auto applied = applyKVCacheOutputs(**outputs, state, keys, "flowlm_step"); !applied)
        return fail(applied.error());
    return FlowStepOutput{std::move(hidden), logit};
}

Result<std::vector<float>> runFlowDecoder(const Tensor& transformerOut,
                                          const platform::ml::Model& model, float temperature,
                                          SeededRNG& rng) {
    const std::vector<float> noise = rng.gaussianNoise(32, temperature);
    auto hiddenValues = readFloats(*transformerOut, 1024);
    if (!hiddenValues)
        return fail(hiddenValues.error());
    auto hidden = tensorOf({1, 1024}, *hiddenValues, 1024);
    auto latentInit = tensorOf({1, 32}, noise, 32);
    if (!hidden || !latentInit)
        return fail(!hidden ? hidden.error() : latentInit.error());
    ModelInputs inputs;
    inputs.emplace("transformer_out", FeatureValue::fromMultiArray(*hidden));
    inputs.emplace("latent_init", FeatureValue::fromMultiArray(*latentInit));
    auto outputs = model.prediction(DictionaryFeatureProvider(std::move(inputs)));
    if (!outputs)
        return fail(outputs.error());
    const auto names = (*outputs)->featureNames();
    std::string name = "latent_final";
    if (!names.contains(name) && !names.empty())
        name = *names.begin();
    Tensor latent = outputArray(**outputs, name);
    if (!latent)
        return stepFailure("Missing fused flow decoder latent_final output");
    return readFloats(*latent, 32);
}

Result<std::vector<float>> decodeMimiStep(
    std::span<const float> latent, MimiState& state, const platform::ml::Model& model,
    std::string_view audioOutput,
    const std::vector<std::pair<std::string, std::string>>& stateMapping) {
    auto latentTensor = tensorOf({1, 32}, latent, 32);
    if (!latentTensor)
        return fail(latentTensor.error());
    ModelInputs inputs;
    inputs.emplace("latent", FeatureValue::fromMultiArray(*latentTensor));
    for (const auto& [input, output] : stateMapping) {
        const auto found = state.tensors.find(input);
        if (found == state.tensors.end())
            return stepFailure(fmt::format("Mimi state missing tensor '{}'", input));
        inputs.insert_or_assign(input, FeatureValue::fromMultiArray(found->second));
    }
    auto outputs = model.prediction(DictionaryFeatureProvider(std::move(inputs)));
    if (!outputs)
        return fail(outputs.error());
    Tensor audio = outputArray(**outputs, audioOutput);
    if (!audio)
        return stepFailure("Missing Mimi audio output");
    auto samples = readFloats(*audio, 1920);
    if (!samples)
        return samples;
    for (const auto& [input, output] : stateMapping) {
        Tensor next = outputArray(**outputs, output);
        if (!next)
            return stepFailure(
                fmt::format("Missing Mimi state output: {} (for {})", output, input));
        state.tensors.insert_or_assign(input, std::move(next));
    }
    return samples;
}

Result<MimiState> loadMimiInitialState(
    const std::filesystem::path& languageRoot,
    const std::map<std::string, std::vector<std::int64_t>>& stateShapes) {
    const auto folder = languageRoot / "constants_bin" / "mimi_init_state";
    MimiState state;
    for (const auto& [name, shape] : stateShapes) {
        auto tensor = makeZeroedArray(shape);
        if (!tensor)
            return fail(tensor.error());
        const std::int64_t count = (*tensor)->count();
        const auto file = folder / (name + ".bin");
        std::error_code missing;
        if (count > 0 && std::filesystem::exists(file, missing)) {
            auto bytes = readFile(file);
            if (!bytes)
                return fail(bytes.error());
            if (bytes->size() == static_cast<std::size_t>(count) * sizeof(float))
                std::memcpy((*tensor)->data(), bytes->data(), bytes->size());
        }
        state.tensors.emplace(name, std::move(tensor).value());
    }
    return state;
}

}  // namespace korvane::speech::PocketTtsSynthesizer
