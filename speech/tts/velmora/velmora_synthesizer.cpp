#include "speech/tts/velmora/velmora_synthesizer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/feature_value.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/tts/styletts2/styletts2_multi_array.h"
#include "speech/tts/velmora/velmora_error.h"
#include "speech/tts/velmora/velmora_model_store.h"
#include "speech/tts/velmora/velmora_noise.h"

namespace korvane::speech {

namespace ml = platform::ml;
using Shape = std::vector<std::int64_t>;

namespace {

constexpr int kVelmoraFadeSamples = 120;

Error velmoraPredictionFailed(std::string_view text) {
    return VelmoraError::predictionFailed(text).toError();
}

Result<std::shared_ptr<ml::FeatureProvider>> velmoraPredict(
    const ml::Model& model, ml::DictionaryFeatureProvider::Features in) {
    auto prediction = model.prediction(ml::DictionaryFeatureProvider(std::move(in)));
    if (!prediction)
        return fail(velmoraPredictionFailed(prediction.error().message));
    return std::move(*prediction);
}

// The output, or predictionFailed when it holds fewer than `needed` values.
Result<std::vector<float>> velmoraOutputOfAtLeast(const ml::FeatureProvider& outputs,
                                                  std::string_view name, std::size_t needed) {
    auto values = VelmoraSynthesizer::floatOutput(outputs, name);
    if (values && values->size() < needed) {
        return fail(velmoraPredictionFailed(
            fmt::format("output '{}' holds {} values, expected {}", name, values->size(), needed)));
    }
    return values;
}

}  // namespace

VelmoraSynthesizer::VelmoraSynthesizer(std::shared_ptr<VelmoraModelStore> store,
                                       VelmoraVariant variant)
    : store_(std::move(store)), variant_(variant) {}

Result<std::vector<float>> VelmoraSynthesizer::floatOutput(const ml::FeatureProvider& outputs,
                                                           std::string_view name) {
    const auto value = outputs.featureValue(std::string(name));
    if (!value || !value->multiArrayValue())
        return fail(velmoraPredictionFailed(fmt::format("missing output '{}'", name)));
    const ml::MultiArray& array = *value->multiArrayValue();
    if (array.dataType() == ml::MultiArrayDataType::Int32)
        return fail(velmoraPredictionFailed(fmt::format("unsupported dtype for '{}'", name)));
    return StyleTTS2MultiArray::floats(array);
}

Result<std::vector<std::int64_t>> VelmoraSynthesizer::durations(std::span<const float> logw,
                                                                std::size_t count, float speed) {
    const float rate = 1.0f / speed;
    std::vector<std::int64_t> frames(count, 0);
    std::int64_t total = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float product = std::ceil(rate * std::exp(logw[i]));
        if (!std::isfinite(product)) {
            return fail(VelmoraError::inputProcessingFailed(
                            fmt::format("predicted duration of token {} is not finite", i))
                            .toError());
        }
        if (product <= 0)
            continue;
        // Checked before the conversion: a total past the largest bucket is refused whatever
        // its size, so no float beyond the integer range is ever converted.
        if (product > static_cast<float>(VelmoraConstants::largestBucket - total)) {
            const double whole = static_cast<double>(total) + static_cast<double>(product);
            const auto shown = whole < 9.0e18 ? static_cast<std::int64_t>(whole) : INT64_MAX;
            return fail(
                VelmoraError::durationOverflow(shown, VelmoraConstants::largestBucket).toError());
        }
        frames[i] = static_cast<std::int64_t>(product);
        total += frames[i];
    }
    if (total < 1)
        return fail(VelmoraError::inputProcessingFailed("predicted zero total duration").toError());
    return frames;
}

std::vector<float> VelmoraSynthesizer::finish(std::vector<float> samples, std::int64_t frames) {
    const auto limit = static_cast<std::size_t>(frames) * VelmoraConstants::hopLength;
    if (samples.size() > limit)
        samples.resize(limit);
    // The fade spans the samples that are kept, so its far end is the cut's last sample.
    const std::size_t n = samples.size();
    const std::size_t fade = std::min<std::size_t>(n / 2, kVelmoraFadeSamples);
    if (n >= 2) {
        for (std::size_t j = 0; j < fade; ++j) {
            const float gain = static_cast<float>(j) / static_cast<float>(fade);
            samples[j] *= gain;
            samples[n - 1 - j] *= gain;
        }
    }
    // maxNum(-1, s) then minNum(1, ...): a NaN sample becomes -1. Written out so that it stays
    // inline over half a million samples.
    for (float& sample : samples) {
        if (!(sample >= -1.0f))
            sample = -1.0f;
        else if (sample > 1.0f)
            sample = 1.0f;
    }
    return samples;
}

Result<std::vector<float>> VelmoraSynthesizer::synthesize(std::span<const std::int32_t> tokens,
                                                          std::uint64_t seed, float noiseScale,
                                                          float speed) const {
    constexpr int width = VelmoraConstants::maxTokens;
    const std::size_t n = tokens.size();
    if (n < 1 || n > static_cast<std::size_t>(width)) {
        return fail(VelmoraError::inputProcessingFailed(
                        fmt::format("token count {} out of range (1...{})", n, width))
                        .toError());
    }
    std::vector<std::int32_t> ids(width, 0);
    std::copy(tokens.begin(), tokens.end(), ids.begin());
    std::vector<float> mask(width, 0.0f);
    std::fill_n(mask.begin(), n, 1.0f);

    auto encoder = store_->encoder();
    if (!encoder)
        return fail(encoder.error());
    auto tokenArray = StyleTTS2MultiArray::int32(ids, Shape{1, width});
    if (!tokenArray)
        return fail(tokenArray.error());
    auto maskArray = StyleTTS2MultiArray::float32(mask, Shape{1, 1, width});
    if (!maskArray)
        return fail(maskArray.error());
    auto encoded =
        velmoraPredict(**encoder, {{"tokens", ml::FeatureValue::fromMultiArray(*tokenArray)},
                                   {"x_mask", ml::FeatureValue::fromMultiArray(*maskArray)}});
    if (!encoded)
        return fail(encoded.error());

    const int channels = VelmoraConstants::latentChannels(variant_);
    const auto priorSize = static_cast<std::size_t>(channels) * width;
    auto mean = velmoraOutputOfAtLeast(**encoded, "m_p", priorSize);
    if (!mean)
        return fail(mean.error());
    auto logDeviation = velmoraOutputOfAtLeast(**encoded, "logs_p", priorSize);
    if (!logDeviation)
        return fail(logDeviation.error());
    auto logDuration = velmoraOutputOfAtLeast(**encoded, "logw", n);
    if (!logDuration)
        return fail(logDuration.error());

    auto frames = durations(*logDuration, n, speed);
    if (!frames)
        return fail(frames.error());
    std::int64_t total = 0;
    for (const std::int64_t d : *frames)
        total += d;
    auto decoder = store_->synthesizerModel(total);
    if (!decoder)
        return fail(decoder.error());
    const int bucket = decoder->bucket;

    std::vector<float> latent(static_cast<std::size_t>(channels) * bucket, 0.0f);
    std::vector<float> frameMask(static_cast<std::size_t>(bucket), 0.0f);
    std::fill_n(frameMask.begin(), total, 1.0f);
    // The deviation of each channel and token, once: a token's frames share it.
    std::vector<float> deviation(static_cast<std::size_t>(channels) * n);
    for (int k = 0; k < channels; ++k) {
        for (std::size_t i = 0; i < n; ++i)
            deviation[static_cast<std::size_t>(k) * n + i] =
                std::exp((*logDeviation)[static_cast<std::size_t>(k) * width + i]);
    }
    VelmoraNoise noise(seed);
    // Each frame's token, then the latent filled row by row in tiles of frames, so that writes
    // run along a channel's row and the tile's noise stays in cache. The noise is drawn tile by
    // tile in drawing order (frame by frame, channel by channel within a frame), in blocks so
    // that its maths runs in vectors.
    std::vector<std::uint32_t> tokenOfFrame(static_cast<std::size_t>(total));
    for (std::size_t i = 0, t = 0; i < n; ++i) {
        for (std::int64_t repeat = 0; repeat < (*frames)[i]; ++repeat)
            tokenOfFrame[t++] = static_cast<std::uint32_t>(i);
    }
    constexpr std::size_t kVelmoraFrameTile = 64;
    const auto frameCount = static_cast<std::size_t>(total);
    const auto channelCount = static_cast<std::size_t>(channels);
    std::vector<float> epsilons(kVelmoraFrameTile * channelCount);
    for (std::size_t start = 0; start < frameCount; start += kVelmoraFrameTile) {
        const std::size_t end = std::min(frameCount, start + kVelmoraFrameTile);
        noise.fillNormals(std::span(epsilons).first((end - start) * channelCount));
        for (std::size_t k = 0; k < channelCount; ++k) {
            float* row = latent.data() + k * static_cast<std::size_t>(bucket);
            const float* meanRow = mean->data() + k * static_cast<std::size_t>(width);
            const float* deviationRow = deviation.data() + k * n;
            for (std::size_t t = start; t < end; ++t) {
                const std::uint32_t i = tokenOfFrame[t];
                row[t] = meanRow[i] +
                         noiseScale * (epsilons[(t - start) * channelCount + k] * deviationRow[i]);
            }
        }
    }

    auto latentArray = StyleTTS2MultiArray::float32(latent, Shape{1, channels, bucket});
    if (!latentArray)
        return fail(latentArray.error());
    auto frameMaskArray = StyleTTS2MultiArray::float32(frameMask, Shape{1, 1, bucket});
    if (!frameMaskArray)
        return fail(frameMaskArray.error());
    auto decoded = velmoraPredict(*decoder->model,
                                  {{"z_p", ml::FeatureValue::fromMultiArray(*latentArray)},
                                   {"y_mask", ml::FeatureValue::fromMultiArray(*frameMaskArray)}});
    if (!decoded)
        return fail(decoded.error());
    auto audio = floatOutput(**decoded, "audio");
    if (!audio)
        return fail(audio.error());
    return finish(std::move(*audio), total);
}

}  // namespace korvane::speech
