#include "speech/tts/pockettts/synthesis/pocket_tts_state_engine.h"

#include <fmt/core.h>

#include <cstring>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/float16.h"
#include "speech/tts/pockettts/pocket_tts_error.h"
#include "speech/tts/pockettts/synthesis/pocket_tts_frame_steps.h"
#include "speech/tts/pockettts/synthesis/pocket_tts_kv_cache.h"

namespace korvane::speech {

namespace {

using platform::ml::FeatureValue;
using platform::ml::MultiArray;
using platform::ml::MultiArrayDataType;

constexpr std::size_t kStateValues = 512 * 1024;

Error stateError(std::string code, std::string message) {
    return {"pockettts.state." + std::move(code), std::move(message)};
}

bool isContiguous(const MultiArray& array) {
    std::int64_t expected = 1;
    for (std::size_t i = array.shape().size(); i-- > 0;) {
        if (array.strides()[i] != expected)
            return false;
        expected *= array.shape()[i];
    }
    return true;
}

Result<void> checkStateBuffer(const MultiArray& buffer, const std::string& name,
                              std::size_t count) {
    if (buffer.dataType() != MultiArrayDataType::Float16)
        return fail(stateError("unsupported-layout",
                               fmt::format("PocketTTS state buffer {} is not float16", name)));
    if (static_cast<std::size_t>(buffer.count()) != count)
        return fail(stateError("buffer-mismatch",
                               fmt::format("PocketTTS state buffer {} holds {} values, given {}",
                                           name, buffer.count(), count)));
    return {};
}

Result<PocketTtsSynthesizer::Tensor> floatTensor(std::vector<std::int64_t> shape,
                                                 std::span<const float> values) {
    auto tensor = PocketTtsSynthesizer::makeZeroedArray(std::move(shape));
    if (!tensor)
        return tensor;
    const auto count =
        std::min<std::size_t>(values.size(), static_cast<std::size_t>((*tensor)->count()));
    std::memcpy((*tensor)->data(), values.data(), count * sizeof(float));
    return tensor;
}

}  // namespace

Result<std::unique_ptr<PocketTtsStateEngine>> PocketTtsStateEngine::make(
    PocketTtsStateModels models, int layers) {
    auto state = models.generate->makeState();
    if (!state)
        return fail(state.error());
    return std::unique_ptr<PocketTtsStateEngine>(
        new PocketTtsStateEngine(std::move(models), std::move(state).value(), layers));
}

Result<void> PocketTtsStateEngine::copyIn(std::span<const std::uint16_t> values,
                                          const std::string& name) {
    std::optional<Result<void>> outcome;
    const bool found = state_->withMultiArray(name, [&](MultiArray& buffer) {
        if (auto checked = checkStateBuffer(buffer, name, values.size()); !checked) {
            outcome = checked;
            return;
        }
        if (!isContiguous(buffer)) {
            outcome =
                fail(stateError("unsupported-layout",
                                fmt::format("PocketTTS state buffer {} is not contiguous", name)));
            return;
        }
        std::memcpy(buffer.data(), values.data(), values.size() * sizeof(std::uint16_t));
        outcome = Result<void>();
    });
    if (!found)
        return fail(stateError("missing-buffer", "PocketTTS state has no buffer " + name));
    return *outcome;
}

Result<std::vector<std::uint16_t>> PocketTtsStateEngine::copyOut(const std::string& name) {
    std::optional<Result<std::vector<std::uint16_t>>> outcome;
    const bool found = state_->withMultiArray(name, [&](MultiArray& buffer) {
        if (auto checked = checkStateBuffer(buffer, name, kStateValues); !checked) {
            outcome = fail(checked.error());
            return;
        }
        if (!isContiguous(buffer)) {
            outcome =
                fail(stateError("unsupported-layout",
                                fmt::format("PocketTTS state buffer {} is not contiguous", name)));
            return;
        }
        std::vector<std::uint16_t> values(kStateValues);
        std::memcpy(values.data(), buffer.data(), values.size() * sizeof(std::uint16_t));
        outcome = std::move(values);
    });
    if (!found)
        return fail(stateError("missing-buffer", "PocketTTS state has no buffer " + name));
    return std::move(*outcome);
}

Result<void> PocketTtsStateEngine::reset() {
    const std::vector<std::uint16_t> zeros(kStateValues, 0);
    for (int i = 0; i < layers_; ++i) {
        for (const char* kind : {"k_cache", "v_cache"}) {
            if (auto done = copyIn(zeros, fmt::format("{}{}", kind, i)); !done)
                return done;
        }
    }
    position_ = 0;
    return {};
}

Result<void> PocketTtsStateEngine::restore(const Fp16Snapshot& snapshot) {
    if (snapshot.kBuffers.size() < static_cast<std::size_t>(layers_) ||
        snapshot.vBuffers.size() < static_cast<std::size_t>(layers_))
        return fail(stateError("buffer-mismatch", "PocketTTS state snapshot has too few layers"));
    for (int i = 0; i < layers_; ++i) {
        const auto layer = static_cast<std::size_t>(i);
        if (auto done = copyIn(snapshot.kBuffers[layer], fmt::format("k_cache{}", i)); !done)
            return done;
        if (auto done = copyIn(snapshot.vBuffers[layer], fmt::format("v_cache{}", i)); !done)
            return done;
    }
    position_ = snapshot.position;
    return {};
}

Result<PocketTtsStateEngine::Fp16Snapshot> PocketTtsStateEngine::snapshot() {
    Fp16Snapshot snapshot;
    for (int i = 0; i < layers_; ++i) {
        auto keys = copyOut(fmt::format("k_cache{}", i));
        if (!keys)
            return fail(keys.error());
        auto values = copyOut(fmt::format("v_cache{}", i));
        if (!values)
            return fail(values.error());
        snapshot.kBuffers.push_back(std::move(keys).value());
        snapshot.vBuffers.push_back(std::move(values).value());
    }
    snapshot.position = position_;
    return snapshot;
}

Result<void> PocketTtsStateEngine::prefill(std::span<const float> conditioning, int count) {
    if (count < 1)
        return {};
    if (auto room =
            PocketTtsSynthesizer::checkKVCapacity(static_cast<std::int64_t>(position_), count);
        !room)
        return room;
    for (int frame = 0; frame < count; frame += PocketTtsSynthesizer::kPrefillWindow) {
        const int n = std::min(PocketTtsSynthesizer::kPrefillWindow, count - frame);
        const std::size_t from = static_cast<std::size_t>(frame) * 1024;
        const std::span<const float> window =
            from < conditioning.size()
                ? conditioning.subspan(from, std::min(conditioning.size() - from,
                                                      static_cast<std::size_t>(n) * 1024))
                : std::span<const float>();
        auto input = floatTensor({1, 256, 1024}, window);
        const float valid = static_cast<float>(n);
        auto validLength = floatTensor({1}, std::span(&valid, 1));
        auto position = floatTensor({1}, std::span(&position_, 1));
        if (!input || !validLength || !position)
            return fail(!input         ? input.error()
                        : !validLength ? validLength.error()
                                       : position.error());
        platform::ml::DictionaryFeatureProvider::Features inputs{
            {"conditioning", FeatureValue::fromMultiArray(*input)},
            {"valid_len", FeatureValue::fromMultiArray(*validLength)},
            {"position", FeatureValue::fromMultiArray(*position)}};
        auto outputs = models_.prefill->prediction(
            platform::ml::DictionaryFeatureProvider(std::move(inputs)), *state_);
        if (!outputs)
            return fail(outputs.error());
        const auto next = PocketTtsSynthesizer::outputArray(**outputs, "new_position");
        position_ = next && next->count() > 0 ? PocketTtsSynthesizer::tensorValue(*next, 0)
                                              : position_ + valid;
    }
    return {};
}

Result<PocketTtsStateEngine::StepOutput> PocketTtsStateEngine::generate(
    std::span<const float> sequence, std::span<const float> latentInit) {
    if (auto room = PocketTtsSynthesizer::checkKVCapacity(static_cast<std::int64_t>(position_), 1);
        !room)
        return fail(room.error());
    auto sequenceTensor =
        floatTensor({1, 1, 32}, sequence.first(std::min<std::size_t>(sequence.size(), 32)));
    auto noise =
        floatTensor({1, 32}, latentInit.first(std::min<std::size_t>(latentInit.size(), 32)));
    auto position = floatTensor({1}, std::span(&position_, 1));
    if (!sequenceTensor || !noise || !position)
        return fail(!sequenceTensor ? sequenceTensor.error()
                    : !noise        ? noise.error()
                                    : position.error());
    platform::ml::DictionaryFeatureProvider::Features inputs{
        {"sequence", FeatureValue::fromMultiArray(*sequenceTensor)},
        {"latent_init", FeatureValue::fromMultiArray(*noise)},
        {"position", FeatureValue::fromMultiArray(*position)}};
    auto outputs = models_.generate->prediction(
        platform::ml::DictionaryFeatureProvider(std::move(inputs)), *state_);
    if (!outputs)
        return fail(outputs.error());
    const auto latent = PocketTtsSynthesizer::outputArray(**outputs, "latent_final");
    if (!latent)
        return fail(
            stateError("missing-output", "PocketTTS state model output latent_final missing"));
    const auto eos = PocketTtsSynthesizer::outputArray(**outputs, "is_eos");
    if (!eos || eos->count() < 1)
        return fail(stateError("missing-output", "PocketTTS state model output is_eos missing"));
    auto values = PocketTtsSynthesizer::readFloats(*latent, 32);
    if (!values)
        return fail(values.error());
    position_ += 1;
    return StepOutput{std::move(values).value(), PocketTtsSynthesizer::tensorValue(*eos, 0)};
}

Result<PocketTtsStateEngine::Fp16Snapshot> PocketTtsStateEngine::fp16Snapshot(
    const std::vector<PocketTtsVoiceCacheSnapshot::LayerCache>& layers, std::int64_t cacheSeqLen,
    int modelLayers) {
    const auto failure = [](std::string message) {
        return fail(PocketTtsError::processingFailed(std::move(message)).toError());
    };
    if (static_cast<int>(layers.size()) != modelLayers)
        return failure(fmt::format("voice snapshot layer count {} != model layer count {}",
                                   layers.size(), modelLayers));
    if (cacheSeqLen > 512 || cacheSeqLen < 0)
        return failure(fmt::format("voice snapshot seqLen {} exceeds capacity 512", cacheSeqLen));
    Fp16Snapshot snapshot;
    const auto plane = static_cast<std::size_t>(cacheSeqLen) * 1024;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const auto& cache = layers[i].cache;
        if (cache.size() != 2 * plane)
            return failure(fmt::format("voice snapshot layer {} has {} floats, expected {}", i,
                                       cache.size(), 2 * plane));
        std::vector<std::uint16_t> keys(kStateValues, 0);
        std::vector<std::uint16_t> values(kStateValues, 0);
        for (std::size_t v = 0; v < plane; ++v) {
            keys[v] = platform::ml::Float16::fromFloat(cache[v]).bits;
            values[v] = platform::ml::Float16::fromFloat(cache[plane + v]).bits;
        }
        snapshot.kBuffers.push_back(std::move(keys));
        snapshot.vBuffers.push_back(std::move(values));
    }
    snapshot.position = layers.empty() ? 0.0f : static_cast<float>(layers.front().offset);
    return snapshot;
}

}  // namespace korvane::speech
