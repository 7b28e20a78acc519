#pragma once

// Scripted stand-ins for the SenseVoice models, and bundle folders that name them, for tests and
// benchmarks. Nothing here claims a real model ran: the programs are registered test programs
// (platform/ml/testing/test_model_backend.h) with the engine's tensor names, types and shapes,
// whose tokens follow the input by position:
// - the preprocessor takes "waveform" [1, N] and gives "features" [1, N / 160, 560], frame t's
//   first value being waveform[160 t + 80], the frame's middle (tinySenseVoiceSamples() fills
//   the frame with a token id, so that a resampler's smoothing at its edges does not reach it);
// - the encoder takes "speech" [1, B, 560], "speech_lengths", "language" and "textnorm" (int32
//   [1]) and gives "ctc_logits" [1, B + 4, V]: frame t below the length scores token
//   round(speech[0, t, 0]) 5 and every other token 0; frames from the length on score the tail
//   tokens (setTinySenseVoiceTailTokens) and then the blank.
// Every encoder call is recorded. The registry is process-wide. Test code only.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/ml/multi_array.h"

namespace korvane::speech::testing {

struct TinySenseVoiceOptions {
    std::int64_t vocabSize = 16;
    platform::ml::MultiArrayDataType featureType = platform::ml::MultiArrayDataType::Float32;
    platform::ml::MultiArrayDataType logitsType = platform::ml::MultiArrayDataType::Float32;
    // Elements after each row of scores, so that rows are strided.
    std::int64_t logitsRowPadding = 0;
    // Outputs given: off leaves the output out (undeclared and not given).
    bool givesFeatures = true;
    bool givesLogits = true;
    // Scores of rank 2 ([B + 4, V]) instead of 3.
    bool flatLogits = false;
    // Work each call spins for, standing in for a real model's time.
    std::int64_t busyMicros = 0;
};

struct TinySenseVoiceEncoderCall {
    std::int64_t paddedFrames = 0;
    std::int32_t speechLength = 0;
    std::int32_t language = 0;
    std::int32_t textNorm = 0;
    // speech[0, t, 0] for every padded frame t.
    std::vector<float> firstValues;
};

// The program names for the options (registered on first use).
std::string tinySenseVoicePreprocessorProgram(const TinySenseVoiceOptions& options);
std::string tinySenseVoiceEncoderProgram(const TinySenseVoiceOptions& options);

// 160 samples per frame, each of frame t being token t / 32768.
std::vector<float> tinySenseVoiceSamples(const std::vector<std::int32_t>& frameTokens);
// Tokens scored at frames length, length + 1, ...; empty: blanks.
void setTinySenseVoiceTailTokens(std::vector<std::int32_t> tokens);
std::vector<TinySenseVoiceEncoderCall> tinySenseVoiceEncoderCalls();
void clearTinySenseVoiceCalls();
// Nanoseconds spent inside the programs since the calls were last cleared (all threads).
std::int64_t tinySenseVoiceModelNanos();

// ["<blank>", "<|en|>", "<|zh|>", "<|NEUTRAL|>", "<|Speech|>", "▁hello", "▁world", "▁a", ...]
// up to `vocabSize` pieces.
nlohmann::json tinySenseVoiceVocabulary(std::int64_t vocabSize = 16);

// Writes the preprocessor and the encoder of `precision` ("SenseVoiceSmall", "_int8", "_fp32":
// the base name is given) and "vocab.json" (none: not written) into `folder`. Models named in
// `packages` (base names) are written as packages.
void writeTinySenseVoiceFolder(
    const std::filesystem::path& folder, const std::string& encoderBaseName,
    const TinySenseVoiceOptions& options = {},
    const std::optional<nlohmann::json>& vocabulary = tinySenseVoiceVocabulary(),
    const std::vector<std::string>& packages = {});

}  // namespace korvane::speech::testing
