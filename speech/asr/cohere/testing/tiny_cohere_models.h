#pragma once

// Scripted stand-ins for the Cohere encoder and cache-external decoders, and bundle folders that
// name them, for tests and benchmarks. Nothing here claims a real model ran: the programs are
// registered test programs (platform/ml/testing/test_model_backend.h) with the bundle's tensor
// names, types and shapes.
//
// What the programs compute:
// - the encoder records "feature_length" and whether every frame from it on is zero, and gives
//   "hidden_states" [1, hiddenFrames, 16] with [0, 0, 0] = the window (encoder calls since the
//   records were cleared, from 0) and [0, 0, 1] = input_features[0, 0, 0];
// - the decoder records each step (window, position_id, input_id, the masks and whether every
//   cache came back as the previous step gave it), gives new caches that carry a marker column
//   (k_cache_i_out[0, 0, p, 0] = p + 1 + 128 i for the positions seen, v caches the negative),
//   and logits [1, 1, vocabSize] scored by the script (every id 0 but those it names).
// The registry is process-wide; tests set the script before they decode. Test code only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ml/multi_array.h"

namespace korvane::speech::testing {

struct TinyCohereOptions {
    std::int64_t hiddenFrames = 438;
    std::int64_t vocabSize = 512;
    platform::ml::MultiArrayDataType cacheType = platform::ml::MultiArrayDataType::Float16;
    // Whether the decoder's description states the caches' element type.
    bool declareCacheType = true;
    platform::ml::MultiArrayDataType logitsType = platform::ml::MultiArrayDataType::Float32;
    // Whether the decoder's description lists "k_cache_0" at all.
    bool cacheExternal = true;
    // An output the decoder leaves out ("logits", "k_cache_3_out", ...), or none.
    std::string omittedOutput;
    // Whether the encoder gives "hidden_states".
    bool encoderHidden = true;
    // Work each encoder call and each decoder step spins for, standing in for a real model's
    // time.
    std::int64_t encoderBusyMicros = 0;
    std::int64_t stepBusyMicros = 0;
};

// Scores of one step: id → logit (every other id 0), given the window and the step's
// position_id.
using TinyCohereScript =
    std::function<std::map<std::int64_t, float>(std::int64_t window, std::int64_t position)>;

struct TinyCohereEncoderRecord {
    std::int64_t featureLength = 0;
    bool zeroPastLength = false;
    float firstFeature = 0;
};

struct TinyCohereDecoderRecord {
    std::int64_t window = 0;
    std::int64_t position = 0;
    std::int64_t inputId = 0;
    std::vector<std::int64_t> attentionShape;
    // Positions of the self-attention mask holding 0 (the others hold -10000).
    std::int64_t attentionOpen = 0;
    bool attentionValuesValid = false;
    std::int64_t crossOpen = 0;
    std::int64_t crossWidth = 0;
    platform::ml::MultiArrayDataType cacheType = platform::ml::MultiArrayDataType::Float16;
    bool cachesHandedOver = false;
    // Every cache input is the very array the previous step gave back (always true at step 0).
    bool cachesAreLastOutputs = false;
};

void registerTinyCoherePrograms(const TinyCohereOptions& options, const std::string& suffix);
void setTinyCohereScript(TinyCohereScript script);
// A script: window w answers ids[w] one per step after the prompt, then 3.
TinyCohereScript tinyCohereScriptOf(std::vector<std::vector<std::int64_t>> ids);
void clearTinyCohereRecords();
std::vector<TinyCohereEncoderRecord> tinyCohereEncoderCalls();
std::vector<TinyCohereDecoderRecord> tinyCohereDecoderCalls();
// Nanoseconds spent inside the programs since the records were cleared.
std::int64_t tinyCohereModelNanos();
// True while the calling thread runs one of the programs.
bool insideTinyCohereProgram();

// Writes the encoder, both decoders (naming the programs of `suffix`) and "vocab.json" with
// `vocabulary` into `folder`.
void writeTinyCohereFolder(const std::filesystem::path& folder, const std::string& suffix,
                           const std::vector<std::pair<std::string, std::string>>& vocabulary);

}  // namespace korvane::speech::testing
