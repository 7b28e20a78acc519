#pragma once

// The three model calls that make one PocketTTS frame: the flow-LM step (the previous latent in,
// a hidden state and an end-of-speech logit out, the attention cache one position longer), the
// fused flow decoder (hidden state and seeded noise in, the next 32-value latent out) and the
// Mimi decoder (latent in, 1920 samples out, its streaming state carried to the next call). Also
// the small input tensors and the Mimi state's first values, read from the pack's
// constants_bin/mimi_init_state files (a missing or wrongly sized file leaves zeros).
//
// Every fixed-size read is checked: an output shorter than what is read from it is a processing
// failure, never a read past its end. The states belong to one caller; nothing here locks.

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "speech/tts/pockettts/synthesis/pocket_tts_kv_cache.h"
#include "speech/tts/pockettts/synthesis/seeded_rng.h"

namespace korvane::speech::PocketTtsSynthesizer {

struct MimiState {
    std::map<std::string, Tensor, std::less<>> tensors;
};

struct FlowStepOutput {
    Tensor transformerOut;
    float eosLogit = 0;
};

// [32] and [1, 1, 32] tensors of the first 32 values, and the all-NaN first sequence.
Result<Tensor> makeBosEmbeddingInput(std::span<const float> values);
Result<Tensor> makeSequenceInput(std::span<const float> values);
Result<Tensor> makeNaNSequenceInput();

Result<FlowStepOutput> runFlowLMStep(const Tensor& sequence, const Tensor& bosEmbedding,
                                     KVCacheState& state, const platform::ml::Model& model,
                                     const PocketTtsLayerKeys& keys);
// The next latent from the noise of `rng` (advanced in place) and the hidden state.
Result<std::vector<float>> runFlowDecoder(const Tensor& transformerOut,
                                          const platform::ml::Model& model, float temperature,
                                          SeededRNG& rng);
Result<std::vector<float>> decodeMimiStep(
    std::span<const float> latent, MimiState& state, const platform::ml::Model& model,
    std::string_view audioOutput,
    const std::vector<std::pair<std::string, std::string>>& stateMapping);
Result<MimiState> loadMimiInitialState(
    const std::filesystem::path& languageRoot,
    const std::map<std::string, std::vector<std::int64_t>>& stateShapes);

// The first `count` values of a tensor as floats (half-precision widened); fails when it holds
// fewer.
Result<std::vector<float>> readFloats(const platform::ml::MultiArray& tensor, std::size_t count);

}  // namespace korvane::speech::PocketTtsSynthesizer
