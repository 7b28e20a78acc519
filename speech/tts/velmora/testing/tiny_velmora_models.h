#pragma once

// Tiny Velmora models for tests and benchmarks: the encoder and the eight bucket decoders of a
// variant written as compiled folders whose ML programs the real runtime executes, with the
// back end's tensor names and shapes:
//
//   encoder   "tokens" [1, 512] int32, "x_mask" [1, 1, 512] -> "m_p" [1, C, 512] (the id times a
//             per-channel weight), "logs_p" [1, C, 512] (-3 where the mask is set) and "logw"
//             [1, 1, 512] (logDuration + id / 500, so about 3 frames a token by default)
//   decoder B "z_p" [1, C, B], "y_mask" [1, 1, B] -> "audio" [1, 256 B]: gain x tanh of each
//             frame's channel mean, held for the frame's 256 samples
//
// Options break them the ways tests need. Test code only.

#include <filesystem>
#include <vector>

#include "speech/tts/styletts2/testing/tiny_styletts2_models.h"
#include "speech/tts/velmora/velmora_variant.h"

namespace korvane::speech::testing {

class LoopbackHub;

struct TinyVelmoraOptions {
    float logDuration = 0.9f;
    // "logw" as sqrt(-id): NaN for every id but the blank.
    bool nanDurations = false;
    // "logw" as int32.
    bool integerDurations = false;
    // "m_p" with one channel only.
    bool shortPrior = false;
    float audioGain = 0.9f;
    // "audio" as float16.
    bool halfAudio = false;
};

// "encoder.mlmodelc" and the eight "synthesizer_f<B>.mlmodelc".
std::vector<TinyModelFolder> tinyVelmoraModels(VelmoraVariant variant,
                                               const TinyVelmoraOptions& options = {});

// Puts the folders on the hub in the variant's sub-folder of "Tamberforge/velmora-v2-coreml".
void publishTinyVelmoraModels(LoopbackHub& hub, VelmoraVariant variant,
                              const std::vector<TinyModelFolder>& folders);

}  // namespace korvane::speech::testing
