#pragma once

// NeuTtsSynthesizer: one NeuTTS synthesis. The prompt for a built-in speaker (its reference read
// from "samples/<speaker>.json" on every call) goes through the prefill model at its fixed length
// of 768; the prefill's key/value caches are converted to half precision straight into a fresh
// state of the decode model, 28 layer blocks of keys and of values; then speech tokens are drawn
// one at a time by seeded top-k sampling (SplitMix64), the end-of-speech token held back for the
// first 50, until that token or the end of the cache; the speech codes among them (at most 2000)
// go through the codec, whose audio is the result.
//
// Every output is checked before it is read: a missing output, one of another element type or
// one shorter than its contract (the caches' 28 blocks, the state's one block per buffer) is
// NeuTtsError::missingOutput; scores with no usable value fail rather than pick no token; a top-k
// below 1 is refused. Model and file errors pass on. Each call owns its arrays, generator and
// decode state; the shared models and tokenizer are only read, so calls may overlap.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/scheduling/cancellation.h"
#include "core/time/clock.h"
#include "speech/tts/neutts/neutts_models.h"

namespace korvane::platform::ml {
class ModelState;
class MultiArray;
}  // namespace korvane::platform::ml

namespace korvane::speech {

class NeuTtsSynthesizer {
public:
    struct SynthesisOutput {
        std::vector<float> samples;
        // Speech codes among the generated tokens (before the codec's cap).
        std::int64_t codeCount = 0;
        double prefillSeconds = 0;
        double decodeSeconds = 0;
        // Tokens drawn, the end-of-speech token included when it was drawn.
        std::int64_t generatedTokens = 0;
        double codecSeconds = 0;
        // The drawn tokens in order.
        std::vector<std::int64_t> tokens;
    };

    explicit NeuTtsSynthesizer(NeuTtsModels models,
                               const korvane::Clock& clock = korvane::systemClock());

    Result<SynthesisOutput> synthesize(std::string_view text, std::string_view speaker,
                                       std::string_view emotion, float temperature, int topK,
                                       std::uint64_t seed,
                                       const CancellationToken& cancellation = {}) const;

    // The drawn token id: the k best scores (one pass, `suppressing` left out), weighted by
    // exp((x - max) / temperature) and drawn with one SplitMix64 step of `rng`; none when no
    // score is usable (all NaN or -infinity, or no scores). `topK` is at least 1.
    static std::optional<std::int64_t> sampleTopK(std::span<const float> logits, int topK,
                                                  std::optional<std::int64_t> suppressing,
                                                  std::uint64_t& rng, float temperature);
    // SplitMix64's next value, as a float in [0, 1).
    static float nextUniform(std::uint64_t& state);
    // Block i of `keys` and of `values` (28 of 1,048,576 values each, single or half precision)
    // as half precision into the state buffers "kv_k_<i>" and "kv_v_<i>".
    static Result<void> copyKVCache(platform::ml::ModelState& state,
                                    const platform::ml::MultiArray& keys,
                                    const platform::ml::MultiArray& values);
    // A score or audio array as floats (half widened, single copied); other types fail.
    static Result<void> floatValues(const platform::ml::MultiArray& array, std::vector<float>& out);
    // The first 2000 codes through the codec.
    Result<std::vector<float>> decodeCodes(std::span<const std::int64_t> codes) const;

private:
    NeuTtsModels models_;
    const korvane::Clock& clock_;
};

}  // namespace korvane::speech
