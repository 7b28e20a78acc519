#pragma once

// VelmoraSynthesizer: one chunk of Velmora token ids (already interleaved with the blank id 0)
// to mono 24 kHz samples. The encoder, always 512 tokens wide, gives each token a prior mean and
// log deviation per latent channel and a log duration; the durations (scaled by 1 / speed and
// rounded up) expand the prior into T frames of latent, sampled with seeded noise; the decoder of
// the smallest length bucket that holds T turns it into samples, which are cut to T x 256, faded
// over up to 120 samples at both ends and clamped to [-1, 1] (a NaN sample becomes -1).
//
// Durations that are not finite numbers (speed 0, a NaN or infinite log duration) are
// inputProcessingFailed and totals past 2048 frames durationOverflow before anything is
// converted to an integer; encoder outputs shorter than the channels x 512 or token values read
// from them are predictionFailed. Other failures: token counts outside 1...512
// (inputProcessingFailed), no encoder (notInitialized), predictions and missing or integer
// outputs (predictionFailed), and the store's. A failed call leaves nothing behind.
//
// A small value sharing its store: the store's fields are touched under its lock, predictions
// and host loops run outside it, so several chunks may be spoken at once.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "speech/tts/velmora/velmora_variant.h"

namespace korvane::platform::ml {
class FeatureProvider;
}

namespace korvane::speech {

class VelmoraModelStore;

class VelmoraSynthesizer {
public:
    VelmoraSynthesizer(std::shared_ptr<VelmoraModelStore> store, VelmoraVariant variant);

    Result<std::vector<float>> synthesize(std::span<const std::int32_t> tokens, std::uint64_t seed,
                                          float noiseScale, float speed) const;

    // The frames of each of the first `count` tokens: ceil(exp(logw) / speed), at least 0. Not
    // finite, or a total past the largest bucket: the errors above.
    static Result<std::vector<std::int64_t>> durations(std::span<const float> logw,
                                                       std::size_t count, float speed);
    // Cut to frames x 256, faded and clamped.
    static std::vector<float> finish(std::vector<float> samples, std::int64_t frames);
    // One named output as floats (float16, float32 or float64).
    static Result<std::vector<float>> floatOutput(const platform::ml::FeatureProvider& outputs,
                                                  std::string_view name);

private:
    std::shared_ptr<VelmoraModelStore> store_;
    VelmoraVariant variant_;
};

}  // namespace korvane::speech
