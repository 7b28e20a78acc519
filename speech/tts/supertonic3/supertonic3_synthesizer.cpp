#include "speech/tts/supertonic3/supertonic3_synthesizer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/feature_value.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/tts/styletts2/styletts2_multi_array.h"
#include "speech/tts/supertonic3/supertonic3_error.h"
#include "speech/tts/supertonic3/supertonic3_model_store.h"
#include "speech/tts/supertonic3/supertonic3_voice.h"

namespace korvane::speech {

namespace ml = platform::ml;
using Shape = std::vector<std::int64_t>;
using ArrayPointer = std::shared_ptr<ml::MultiArray>;

namespace {

// The most latent values one chunk may take (1 GiB of floats): a duration the model answers
// beyond it is no utterance.
constexpr std::int64_t kSupertonic3MaximumLatentValues = std::int64_t{1} << 28;

Error supertonic3InferenceFailed(std::string_view stage, std::string_view underlying) {
    return Supertonic3Error::inferenceFailed(stage, underlying).toError();
}

template <class T>
Result<ArrayPointer> makeSupertonic3Array(std::span<const T> values,
                                          std::span<const std::int64_t> shape,
                                          ml::MultiArrayDataType type, std::string_view stage) {
    std::int64_t product = 1;
    bool overflow = false;
    for (const std::int64_t dimension : shape) {
        if (dimension < 0 || (dimension > 0 && product > INT64_MAX / dimension))
            overflow = true;
        else
            product *= dimension;
    }
    if (overflow || product != static_cast<std::int64_t>(values.size())) {
        return fail(Supertonic3Error::invalidTensorShape(
                        stage,
                        fmt::format("{} (shape {})", overflow ? -1 : product,
                                    Supertonic3Error::listText(shape)),
                        std::to_string(values.size()))
                        .toError());
    }
    auto array = ml::MultiArray::create(Shape(shape.begin(), shape.end()), type, std::nullopt,
                                        ml::InitialContents::Uninitialized);
    if (!array)
        return fail(array.error());
    if (!values.empty())
        std::memcpy((*array)->data(), values.data(), values.size_bytes());
    return array;
}

// A tensor through one of the builders; any failure is the "tensor" stage's shape error.
template <class T>
Result<ArrayPointer> makeSupertonic3Tensor(std::span<const T> values, const Shape& shape) {
    Result<ArrayPointer> made = [&] {
        if constexpr (std::is_same_v<T, float>)
            return Supertonic3MultiArray::makeFloat32(values, shape);
        else
            return Supertonic3MultiArray::makeInt32(values, shape);
    }();
    if (!made) {
        return fail(Supertonic3Error::invalidTensorShape(
                        "tensor", Supertonic3Error::listText(shape),
                        fmt::format("len={} ({})", values.size(), made.error().message))
                        .toError());
    }
    return made;
}

Result<std::shared_ptr<ml::FeatureProvider>> runSupertonic3Stage(
    std::string_view stage, const ml::Model& model,
    const std::vector<std::pair<const char*, ArrayPointer>>& inputs) {
    ml::DictionaryFeatureProvider::Features features;
    for (const auto& [name, array] : inputs)
        features.emplace(name, ml::FeatureValue::fromMultiArray(array));
    auto prediction = model.prediction(ml::DictionaryFeatureProvider(std::move(features)));
    if (!prediction)
        return fail(supertonic3InferenceFailed(stage, prediction.error().message));
    return std::move(*prediction);
}

Result<ArrayPointer> supertonic3Output(const ml::FeatureProvider& outputs, std::string_view stage,
                                       const char* name) {
    const auto value = outputs.featureValue(name);
    if (!value || !value->multiArrayValue())
        return fail(supertonic3InferenceFailed(stage, fmt::format("missing '{}' output", name)));
    return value->multiArrayValue();
}

// The estimator's output as a float32 array of `shape`, reused when it already is one.
Result<ArrayPointer> conformSupertonic3Latent(const ArrayPointer& array, const Shape& shape) {
    std::int64_t product = 1;
    for (const std::int64_t dimension : shape)
        product *= dimension;
    if (array->count() != product) {
        return fail(Supertonic3Error::invalidTensorShape("vector_estimator",
                                                         Supertonic3Error::listText(shape),
                                                         fmt::format("count={}", array->count()))
                        .toError());
    }
    if (array->shape() == shape && array->dataType() == ml::MultiArrayDataType::Float32 &&
        array->isDense())
        return array;
    const std::vector<float> values = StyleTTS2MultiArray::floats(*array);
    return Supertonic3MultiArray::makeFloat32(values, shape);
}

Shape supertonic3StyleShape(const std::vector<std::int64_t>& dims) {
    Shape shape{1};
    if (dims.size() > 1)
        shape.insert(shape.end(), dims.begin() + 1, dims.end());
    return shape;
}

// Samples of `seconds` at `rate`, truncated; none when the product is no finite sample count.
std::optional<std::int64_t> supertonic3SampleCount(float seconds, std::int64_t rate) {
    const float product = seconds * static_cast<float>(rate);
    if (!std::isfinite(product) || product >= static_cast<float>(INT32_MAX))
        return std::nullopt;
    return static_cast<std::int64_t>(product);
}

#define KORVANE_SUPERTONIC3_TRY(name, expression) \
    auto name##Result = (expression);             \
    if (!name##Result)                            \
        return fail(name##Result.error());        \
    auto name = std::move(*name##Result)

}  // namespace

Result<ArrayPointer> Supertonic3MultiArray::makeFloat32(std::span<const float> values,
                                                        std::span<const std::int64_t> shape) {
    return makeSupertonic3Array(values, shape, ml::MultiArrayDataType::Float32, "makeFloat32");
}

Result<ArrayPointer> Supertonic3MultiArray::makeInt32(std::span<const std::int32_t> values,
                                                      std::span<const std::int64_t> shape) {
    return makeSupertonic3Array(values, shape, ml::MultiArrayDataType::Int32, "makeInt32");
}

Supertonic3Synthesizer::Supertonic3Synthesizer(std::shared_ptr<Supertonic3ModelStore> store,
                                               Supertonic3UnicodeProcessor processor,
                                               Supertonic3RandomBits randomBits)
    : store_(std::move(store)),
      processor_(std::move(processor)),
      randomBits_(std::move(randomBits)) {}

std::vector<float> Supertonic3Synthesizer::scaledDurations(std::vector<float> durations,
                                                           float speed) {
    const float minimum = 0.05f;
    const float divisor = speed > minimum ? speed : minimum;
    for (float& duration : durations)
        duration = std::max(duration / divisor, minimum);
    return durations;
}

std::vector<float> Supertonic3Synthesizer::latentMask(std::span<const std::int64_t> lengths,
                                                      std::int64_t length) {
    std::vector<float> mask(lengths.size() * static_cast<std::size_t>(length), 0.0f);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const std::int64_t kept = std::clamp<std::int64_t>(lengths[i], 0, length);
        std::fill_n(mask.begin() + static_cast<std::ptrdiff_t>(i * length), kept, 1.0f);
    }
    return mask;
}

Result<Supertonic3Synthesizer::Output> Supertonic3Synthesizer::synthesize(
    std::string_view text, std::string_view language, const Supertonic3VoiceStyle& voiceStyle,
    int steps, float speed) const {
    if (steps < 0) {
        return fail(supertonic3InferenceFailed("vector_estimator",
                                               fmt::format("step count {} is negative", steps)));
    }
    KORVANE_SUPERTONIC3_TRY(encoded,
                            processor_.encode({std::string(text)}, {std::string(language)}));
    if (encoded.ids.empty() || encoded.masks.empty() || encoded.masks.front().empty())
        return fail(Supertonic3Error::emptyText().toError());
    std::vector<std::int32_t> ids;
    for (const std::int64_t id : encoded.ids.front())
        ids.push_back(
            static_cast<std::int32_t>(std::clamp<std::int64_t>(id, INT32_MIN, INT32_MAX)));
    const std::vector<float>& textMask = encoded.masks.front().front();
    const auto n = static_cast<std::int64_t>(ids.size());

    KORVANE_SUPERTONIC3_TRY(textIds, makeSupertonic3Tensor<std::int32_t>(ids, {1, n}));
    KORVANE_SUPERTONIC3_TRY(textMaskArray, makeSupertonic3Tensor<float>(textMask, {1, 1, n}));
    KORVANE_SUPERTONIC3_TRY(
        styleTtl, makeSupertonic3Tensor<float>(voiceStyle.ttlValues,
                                               supertonic3StyleShape(voiceStyle.ttlDims)));
    KORVANE_SUPERTONIC3_TRY(styleDp,
                            makeSupertonic3Tensor<float>(voiceStyle.dpValues,
                                                         supertonic3StyleShape(voiceStyle.dpDims)));

    KORVANE_SUPERTONIC3_TRY(durationPredictor, store_->durationPredictor());
    KORVANE_SUPERTONIC3_TRY(
        durationOutputs,
        runSupertonic3Stage(
            "duration_predictor", *durationPredictor,
            {{"text_ids", textIds}, {"text_mask", textMaskArray}, {"style_dp", styleDp}}));
    KORVANE_SUPERTONIC3_TRY(durationArray,
                            supertonic3Output(*durationOutputs, "duration_predictor", "duration"));
    const std::vector<float> durations =
        scaledDurations(StyleTTS2MultiArray::floats(*durationArray), speed);

    KORVANE_SUPERTONIC3_TRY(textEncoder, store_->textEncoder());
    KORVANE_SUPERTONIC3_TRY(encoderOutputs, runSupertonic3Stage("text_encoder", *textEncoder,
                                                                {{"text_ids", textIds},
                                                                 {"text_mask", textMaskArray},
                                                                 {"style_ttl", styleTtl}}));
    KORVANE_SUPERTONIC3_TRY(textEmbedding,
                            supertonic3Output(*encoderOutputs, "text_encoder", "text_emb"));

    const Supertonic3Config config = store_->config();
    const std::int64_t batch = static_cast<std::int64_t>(durations.size());
    const std::int64_t channels = config.ttl.chunkCompressFactor * config.ttl.latentDim;
    const std::int64_t frameSamples = config.ae.baseChunkSize * config.ttl.chunkCompressFactor;
    const auto framesOf = [&](std::int64_t samples) {
        return samples == 0 ? 0 : (samples + frameSamples - 1) / frameSamples;
    };
    std::vector<std::int64_t> lengths;
    std::int64_t latentLength = 0;
    for (const float duration : durations) {
        const auto samples = supertonic3SampleCount(duration, config.ae.sampleRate);
        if (!samples) {
            return fail(supertonic3InferenceFailed(
                "duration_predictor",
                fmt::format("predicted duration {} s is no sample count", duration)));
        }
        lengths.push_back(framesOf(*samples));
        latentLength = std::max(latentLength, lengths.back());
    }
    if (batch * channels * latentLength > kSupertonic3MaximumLatentValues) {
        return fail(supertonic3InferenceFailed(
            "vector_estimator", fmt::format("latent of {} frames is too long", latentLength)));
    }

    Supertonic3Noise noise(randomBits_);
    std::vector<float> latent(static_cast<std::size_t>(batch * channels * latentLength));
    for (float& value : latent)
        value = noise.nextNormal();
    for (std::int64_t b = 0; b < batch; ++b) {
        for (std::int64_t c = 0; c < channels; ++c) {
            for (std::int64_t t = lengths[b]; t < latentLength; ++t)
                latent[static_cast<std::size_t>((b * channels + c) * latentLength + t)] = 0.0f;
        }
    }
    std::vector<float> mask = latentMask(lengths, latentLength);

    KORVANE_SUPERTONIC3_TRY(estimator, store_->vectorEstimator(latentLength));
    const std::int64_t width = std::max(estimator.latentLength, latentLength);
    if (width != latentLength) {
        std::vector<float> padded(static_cast<std::size_t>(batch * channels * width), 0.0f);
        for (std::int64_t row = 0; row < batch * channels; ++row) {
            std::copy_n(latent.begin() + row * latentLength, latentLength,
                        padded.begin() + row * width);
        }
        latent = std::move(padded);
        std::vector<float> paddedMask(static_cast<std::size_t>(batch * width), 0.0f);
        for (std::int64_t b = 0; b < batch; ++b)
            std::copy_n(mask.begin() + b * latentLength, latentLength,
                        paddedMask.begin() + b * width);
        mask = std::move(paddedMask);
    }
    const Shape latentShape{batch, channels, width};
    KORVANE_SUPERTONIC3_TRY(noisyLatent, makeSupertonic3Tensor<float>(latent, latentShape));
    KORVANE_SUPERTONIC3_TRY(latentMaskArray, makeSupertonic3Tensor<float>(mask, {batch, 1, width}));
    const float totalSteps = static_cast<float>(steps);
    KORVANE_SUPERTONIC3_TRY(totalStep,
                            makeSupertonic3Tensor<float>(std::span(&totalSteps, 1), {1}));
    for (int step = 0; step < steps; ++step) {
        const float current = static_cast<float>(step);
        KORVANE_SUPERTONIC3_TRY(currentStep,
                                makeSupertonic3Tensor<float>(std::span(&current, 1), {1}));
        KORVANE_SUPERTONIC3_TRY(denoised, runSupertonic3Stage("vector_estimator", *estimator.model,
                                                              {{"noisy_latent", noisyLatent},
                                                               {"text_emb", textEmbedding},
                                                               {"style_ttl", styleTtl},
                                                               {"latent_mask", latentMaskArray},
                                                               {"text_mask", textMaskArray},
                                                               {"current_step", currentStep},
                                                               {"total_step", totalStep}}));
        KORVANE_SUPERTONIC3_TRY(
            output, supertonic3Output(*denoised, "vector_estimator", "denoised_latent"));
        KORVANE_SUPERTONIC3_TRY(conformed, conformSupertonic3Latent(output, latentShape));
        noisyLatent = std::move(conformed);
    }

    ArrayPointer finalLatent = noisyLatent;
    if (width != latentLength) {
        const std::vector<float> values = StyleTTS2MultiArray::floats(*noisyLatent);
        std::vector<float> cropped(static_cast<std::size_t>(batch * channels * latentLength));
        for (std::int64_t row = 0; row < batch * channels; ++row)
            std::copy_n(values.begin() + row * width, latentLength,
                        cropped.begin() + row * latentLength);
        KORVANE_SUPERTONIC3_TRY(
            croppedArray, makeSupertonic3Tensor<float>(cropped, {batch, channels, latentLength}));
        finalLatent = std::move(croppedArray);
    }

    KORVANE_SUPERTONIC3_TRY(vocoder, store_->vocoder());
    KORVANE_SUPERTONIC3_TRY(wavOutputs,
                            runSupertonic3Stage("vocoder", *vocoder, {{"latent", finalLatent}}));
    KORVANE_SUPERTONIC3_TRY(wav, supertonic3Output(*wavOutputs, "vocoder", "wav"));
    std::vector<float> samples = StyleTTS2MultiArray::floats(*wav);
    const float firstDuration = durations.empty() ? 0.0f : durations.front();
    const std::int64_t wanted =
        supertonic3SampleCount(firstDuration, config.ae.sampleRate).value_or(0);
    const std::int64_t kept =
        std::min<std::int64_t>(static_cast<std::int64_t>(samples.size()), wanted);
    if (kept >= 1)
        samples.resize(static_cast<std::size_t>(kept));
    return Output{std::move(samples), firstDuration};
}

}  // namespace korvane::speech
