#pragma once

// Scripted stand-ins for the Canary models, and bundle folders that name them, for tests and
// benchmarks. Nothing here claims a real model ran: the programs are registered test programs
// (platform/ml/testing/test_model_backend.h) with the exact tensor names, types and shapes of the
// bundle, which make tokens follow a script.
//
// What the programs compute:
// - the preprocessor records "audio_length" and whether any sample past it is non-zero, and gives
//   "processed" [1, 128, 4] and "processed_length" = audio_length / 160;
// - the encoder gives "encoder" [1, 1024, frames] (channel-major): channel 0 holds the window
//   (encoder calls since the counters were cleared, from 0), channel c > 0 at frame t holds
//   (c % 16) + 16 × (t % 8); optionally "encoder_length" = features_length / 8;
// - the decoder checks that "encoder_embeddings" is the frame-major copy of that pattern and
//   gives, at each position p, [p, 0] = input_ids[p], [p, 1] = p, [p, 2] = the window;
// - the projection asks the script for the token of (window, ids generated so far) and scores
//   it 5, every other id 0.
// The registry is process-wide; tests set the script before they decode. Test code only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/ml/multi_array.h"
#include "speech/models/canary_precision.h"

namespace korvane::speech::testing {

struct TinyCanaryOptions {
    // The decoder's declared "input_ids" length; 0 declares no shape (the manager then uses 128).
    std::int64_t decoderLength = 128;
    std::int64_t encoderFrames = 188;
    // Extra trailing dimension of 1 on the encoder output (rank 4).
    bool encoderRank4 = false;
    bool encoderLength = true;
    platform::ml::MultiArrayDataType encoderType = platform::ml::MultiArrayDataType::Float32;
    platform::ml::MultiArrayDataType decoderType = platform::ml::MultiArrayDataType::Float32;
    // The decoder output padded: a stride of 1100 between positions instead of 1024.
    bool paddedDecoder = false;
    // Work each call spins for, standing in for a real model's time: the preprocessor and the
    // encoder, then the decoder and the projection.
    std::int64_t encoderBusyMicros = 0;
    std::int64_t stepBusyMicros = 0;
};

// The token the projection scores highest for (window, ids generated so far in it).
using TinyCanaryScript = std::function<std::int64_t(std::int64_t window, std::int64_t step)>;

struct TinyCanaryWindowRecord {
    std::int64_t audioLength = 0;
    bool nonZeroPastLength = false;
    float firstSample = 0;
};

struct TinyCanaryDecoderRecord {
    std::int64_t window = 0;
    float encoderMaskSum = 0;
    float decoderMaskSum = 0;
    bool embeddingsLaidOut = false;
};

// Registers the programs for `options` under names ending in `suffix`.
void registerTinyCanaryPrograms(const TinyCanaryOptions& options, const std::string& suffix);
void setTinyCanaryScript(TinyCanaryScript script);
// Clears counters and records.
void clearTinyCanaryRecords();
std::vector<TinyCanaryWindowRecord> tinyCanaryWindows();
std::vector<TinyCanaryDecoderRecord> tinyCanaryDecoderCalls();
int tinyCanaryProjectionCalls();
// Nanoseconds spent inside the programs since the records were cleared.
std::int64_t tinyCanaryModelNanos();

// Writes the four compiled folders of `precision` (naming the programs of `suffix`) and
// "vocab.json" with `vocabulary` (id → piece) into `folder`.
void writeTinyCanaryFolder(const std::filesystem::path& folder, CanaryPrecision precision,
                           const std::string& suffix,
                           const std::vector<std::pair<std::int64_t, std::string>>& vocabulary);

}  // namespace korvane::speech::testing
