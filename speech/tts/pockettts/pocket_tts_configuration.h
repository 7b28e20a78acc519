#pragma once

// The value types every PocketTTS component names: the ten language packs (their folder names
// and transformer layer counts), the numeric precision and the model placement that pick which
// model files are loaded, the optional compute units per model role with the defaults each role
// falls back to, and the fixed numbers of the models. Plain values, safe to copy anywhere.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ml/model_configuration.h"
#include "speech/models/pocket_tts_model_placement.h"

namespace korvane::speech {

enum class PocketTtsLanguage : std::uint8_t {
    english,
    french24L,
    german,
    german24L,
    italian,
    italian24L,
    portuguese,
    portuguese24L,
    spanish,
    spanish24L,
};

// Every language in declaration order.
const std::array<PocketTtsLanguage, 10>& allPocketTtsLanguages();
// The pack name used in folder names and log lines ("german_24l").
std::string_view rawValue(PocketTtsLanguage language);
// Exact and case-sensitive; any other text gives none.
std::optional<PocketTtsLanguage> pocketTtsLanguage(std::string_view raw);
// "v2.1/" + the pack name: the pack's folder inside the repository.
std::string repoSubdirectory(PocketTtsLanguage language);
// Transformer layers of the pack's flow model and conditioner: 6 or 24.
int layerCount(PocketTtsLanguage language);

enum class PocketTtsPrecision : std::uint8_t { fp16, int8 };
// "fp16" or "int8", as log lines print it.
std::string_view caseName(PocketTtsPrecision precision);

// "gpu", "ane", "ane-state".
std::string_view rawValue(PocketTtsModelPlacement placement);
std::optional<PocketTtsModelPlacement> pocketTtsModelPlacement(std::string_view raw);

using MlComputeUnits = platform::ml::ComputeUnits;

// The four compute units of a flow pipeline's models, after the defaults were applied.
struct ResolvedPocketTtsComputeUnits {
    MlComputeUnits conditioner;
    MlComputeUnits flowLM;
    MlComputeUnits flowDecoder;
    MlComputeUnits mimiDecoder;
    bool operator==(const ResolvedPocketTtsComputeUnits&) const = default;
};

// One optional choice per model role; an unset one takes the role's default.
struct PocketTtsComputeUnits {
    std::optional<MlComputeUnits> conditioner;
    std::optional<MlComputeUnits> flowLM;
    std::optional<MlComputeUnits> flowDecoder;
    std::optional<MlComputeUnits> mimiDecoder;
    std::optional<MlComputeUnits> mimiEncoder;

    // All unset.
    static PocketTtsComputeUnits defaults() { return {}; }
    // Everything on CPU and GPU except the Mimi decoder, which stays on the CPU.
    static PocketTtsComputeUnits gpuPreset();
    static PocketTtsComputeUnits all(MlComputeUnits units);

    // conditioner and flow decoder: all; Mimi decoder: cpuOnly; flow LM: cpuAndNeuralEngine for
    // the Neural-Engine placements, else all.
    ResolvedPocketTtsComputeUnits resolved(PocketTtsModelPlacement placement) const;
    // The stateful model's two functions: flowLM, else cpuAndNeuralEngine.
    MlComputeUnits stateModelUnits() const;
    // The voice-cloning encoder: mimiEncoder, else cpuAndGPU.
    MlComputeUnits mimiEncoderUnits() const;

    // Per field: 0 for unset, else 1 and the unit's number.
    std::size_t hash() const;
    bool operator==(const PocketTtsComputeUnits&) const = default;
};

// The number of a compute-unit choice: cpuOnly 0, cpuAndGPU 1, all 2, cpuAndNeuralEngine 3.
using platform::ml::computeUnitsNumber;
// "cpuOnly", "cpuAndGPU", "all", "cpuAndNeuralEngine", or "unknown(<number>)".
using platform::ml::describeComputeUnits;
std::string describeComputeUnits(int number);

namespace PocketTtsConstants {
inline constexpr int sampleRate = 24000;
inline constexpr int samplesPerFrame = 1920;
inline constexpr int latentDim = 32;
inline constexpr int modelDim = 1024;
inline constexpr int textVocabularySize = 4001;
inline constexpr int textEmbeddingDim = 1024;
inline constexpr int shortTextLeadInSpaces = 8;
inline constexpr int prefillWindow = 256;
inline constexpr float temperature = 0.7f;
inline constexpr float eosThreshold = -4.0f;
inline constexpr int shortTextExtraFrames = 3;
inline constexpr int extraFrames = 1;
inline constexpr int framesAfterEos = 2;
inline constexpr int shortTextWordLimit = 5;
inline constexpr int mergeTargetTokens = 50;
inline constexpr int kvCacheCapacity = 512;
inline constexpr int sessionMaxTokensPerChunk = 512;
inline constexpr std::string_view defaultVoice = "alba";
inline constexpr int maxVoiceFrames = 125;
inline constexpr std::string_view modelsFolderName = "Models";
}  // namespace PocketTtsConstants

}  // namespace korvane::speech
