#pragma once

// StyleTTS2Synthesizer: one chunk of phoneme token ids (leading pad included) and a reference
// voice's log-mel spectrogram to 24 kHz speech, through the chain of eight models the store
// holds: text encoder -> BERT -> reference encoder -> diffusion sampler -> style mixing ->
// duration predictor -> alignment -> F0, energy and harmonic source -> decoder front part ->
// upsampling decoder, then the last 50 samples trimmed. The BERT and sampler models take one of
// the token lengths 57, 64, 128 or 256 (the ids padded with zeros); more than 256 ids is
// noBucketAvailable before anything runs. Between the models the work runs on the processor
// (StyleTTS2GlueOps: OpenBLAS for the two alignment products).
//
// Steps with one output read the model's first listed output; the BERT, duration and F0 steps
// take their outputs in ascending order of their names. Outputs of any element type are read
// through their strides. A prediction that fails is inferenceFailed (step name, error); missing
// or surplus outputs inferenceFailed with "no output value", "expected 2 outputs, got n",
// "expected 3 outputs, got n" or "missing output value(s)"; a BERT "d_en" of another rank or
// token axis invalidTensorShape; outputs too short for the sizes the chain needs (a width that
// does not divide by the token count, a style of other than 256 values, a decoder front part of
// other than 512 x 2F values) TTSError::processingFailed, never read past their end.
//
// A serial executor: calls run one at a time (a lock), from any thread; it keeps nothing between
// calls (each seeds its own noise). Logs under "StyleTTS2Synthesizer".

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"

namespace korvane::platform::ml {
class Model;
class MultiArray;
class FeatureProvider;
}  // namespace korvane::platform::ml

namespace korvane::speech {

class StyleTTS2ModelStore;

// Where one synthesis spent its time.
struct StyleTTS2SynthesisTimings {
    // Inside the models' predictions.
    double modelSeconds = 0;
    // The whole call.
    double totalSeconds = 0;
};

class StyleTTS2Synthesizer {
public:
    explicit StyleTTS2Synthesizer(std::shared_ptr<StyleTTS2ModelStore> store);

    // `referenceMel`: 80 x `melFrames` values, band-major. `alpha` and `beta` weigh the sampled
    // style in the acoustic and the prosodic half of the mixed style.
    Result<std::vector<float>> synthesize(std::span<const std::int32_t> tokens,
                                          std::span<const float> referenceMel,
                                          std::int64_t melFrames, std::uint64_t seed, float alpha,
                                          float beta, StyleTTS2SynthesisTimings* timings = nullptr);

    // The model's output names in ascending order.
    static std::vector<std::string> sortedOutputNames(const platform::ml::Model& model);

private:
    struct Run;

    Result<std::shared_ptr<platform::ml::FeatureProvider>> predict(
        const platform::ml::Model& model, const platform::ml::FeatureProvider& features,
        std::string_view name, Run& run) const;
    Result<std::vector<float>> singleOutput(const platform::ml::Model& model,
                                            const platform::ml::FeatureProvider& features,
                                            std::string_view name, Run& run) const;
    Result<std::vector<std::shared_ptr<platform::ml::MultiArray>>> sortedOutputs(
        const platform::ml::Model& model, const platform::ml::FeatureProvider& features,
        std::string_view name, std::size_t expected, Run& run) const;

    const AppLogger logger_{"StyleTTS2Synthesizer"};
    const std::shared_ptr<StyleTTS2ModelStore> store_;
    std::mutex executor_;
};

}  // namespace korvane::speech
