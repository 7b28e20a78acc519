#pragma once

// Tiny Kokoro stage models for tests and benchmarks: the seven bundles written as compiled
// folders whose ML programs the real runtime executes, with the stages' tensor names, element
// types and flexible lengths (T ids, N durations, F frames):
//
//   albert      "input_ids", "attention_mask" [1, T] int32 -> "bert_dur" [1, T, 2]
//   postAlbert  "bert_dur", "input_ids", "style_s" [1, 128], "speed" [1], "attention_mask"
//               -> "duration" [1, T] (offset + id x perId, over the speed), "d" [1, T, 2],
//               "t_en" [1, 2, T]
//   alignment   "pred_dur" [1, N] int32, "d", "t_en" -> "en", "asr" [1, 2, F]: each token's
//               features repeated for its frames (F the durations' sum)
//   prosody     "en", "style_s" -> "F0", "N" [1, F]
//   noise       "F0_curve" [1, F] fp32, "style_timbre" [1, 128] fp32 -> "x_source_0/1" [1, F]
//   vocoder     "asr", "F0_curve", "N_pred", "x_source_0/1", "style_timbre" (fp16) -> "x_pre"
//               [1, 1, F]
//   tail        "x_pre" -> "audio" [1, 600 F]
//
// with "vocab.json" over a small phoneme alphabet and voice packs whose rows differ. Options
// break them the ways tests need. Test code only.

#include <string>
#include <vector>

#include "speech/tts/kokoro/kokoro_ane_variant.h"
#include "speech/tts/styletts2/testing/tiny_styletts2_models.h"

namespace korvane::speech::testing {

class LoopbackHub;

inline constexpr int kTinyKokoroSamplesPerFrame = 600;

struct TinyKokoroOptions {
    float durationOffset = 3.0f;
    float durationPerId = 0.0f;
    // "duration" as sqrt(-id): NaN for every id but the boundary.
    bool nanDurations = false;
    // Alignment without its "asr" output.
    bool withoutAsr = false;
    // Programs without the flexible-shape attribute, as an older cache holds them.
    bool legacy = false;
};

std::vector<TinyModelFolder> tinyKokoroModels(const TinyKokoroOptions& options = {});

// The phoneme symbols of the tiny vocabulary, ids 1, 2, ... in this order.
const std::vector<std::string>& tinyKokoroSymbols();
std::string tinyKokoroVocabJson();
// A voice pack whose every value is `base` + row / 1000 + column / 100000.
std::vector<float> tinyKokoroVoiceValues(float base);
std::string tinyKokoroVoiceBinary(float base);
std::string tinyKokoroVoiceJson(float base);

// Puts the models, vocab.json and the variant's default voice (binary; for the shared folder
// also "af_heart") in the variant's folder of "Tamberforge/kokoro-82m-coreml".
void publishTinyKokoro(LoopbackHub& hub, KokoroAneVariant variant,
                       const TinyKokoroOptions& options = {});

}  // namespace korvane::speech::testing
