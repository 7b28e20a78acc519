#pragma once

// Scripted stand-ins for the four Paraformer models, and bundle folders that name them, for
// tests and benchmarks. Nothing here claims a real model ran: the programs are registered test
// programs (platform/ml/testing/test_model_backend.h) with the engine's tensor names, types and
// shapes:
// - the preprocessor takes "waveform" [1, N] and gives "features" [1, N / 160, 560], frame t's
//   values 0 and 1 being waveform[160 t + 40] and waveform[160 t + 120], the middles of its two
//   halves (tinyParaformerSamples());
// - the encoder takes "speech" [1, P, 560] and "speech_lengths" and gives "enc_out" [1, P, 512]
//   whose row t starts with the frame's first 512 values;
// - the weight model takes "enc_out" and gives "alphas" [1, P]: value 1 of each row;
// - the decoder takes "enc", "elen", "ac", "tn" and gives "logits" [1, 128, V] scoring, at token
//   position k below "tn", the k-th scripted token 5 (setTinyParaformerTokens) and the rest 0,
//   into the caller's backing when it gives one.
// Every encoder and decoder call is recorded. The registry is process-wide. Test code only.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ml/multi_array.h"

namespace korvane::speech::testing {

struct TinyParaformerOptions {
    std::int64_t vocabSize = 16;
    platform::ml::MultiArrayDataType encoderType = platform::ml::MultiArrayDataType::Float32;
    platform::ml::MultiArrayDataType alphasType = platform::ml::MultiArrayDataType::Float32;
    platform::ml::MultiArrayDataType logitsType = platform::ml::MultiArrayDataType::Float32;
    // Elements after each row of the encoder output and of the scores.
    std::int64_t rowPadding = 0;
    // The output each model leaves out (undeclared and not given): "features", "enc_out",
    // "alphas" or "logits".
    std::string omittedOutput;
    // Work each call spins for, standing in for a real model's time.
    std::int64_t busyMicros = 0;
};

struct TinyParaformerEncoderCall {
    std::int64_t paddedFrames = 0;
    std::int32_t speechLength = 0;
};

struct TinyParaformerDecoderCall {
    std::int32_t encoderLength = 0;
    std::int32_t tokenCount = 0;
    // enc[0, t, 0] for every t of the 512, and ac[0, k, 0 ... 1] for every k of the 128.
    std::vector<float> encoderFirstValues;
    std::vector<std::pair<float, float>> embeddingValues;
};

// 160 samples per frame: the first half of frame t values[t].first / 32768, the second half
// values[t].second / 32768 (the frame's weight).
std::vector<float> tinyParaformerSamples(const std::vector<std::pair<float, float>>& frames);
void setTinyParaformerTokens(std::vector<std::int32_t> tokens);
std::vector<TinyParaformerEncoderCall> tinyParaformerEncoderCalls();
std::vector<TinyParaformerDecoderCall> tinyParaformerDecoderCalls();
void clearTinyParaformerCalls();
// Nanoseconds spent inside the programs since the calls were last cleared (all threads).
std::int64_t tinyParaformerModelNanos();
// True while the calling thread runs one of the programs.
bool insideTinyParaformerProgram();

// ["<blank>", "<s>", "</s>", "你", "好", "▁hello", "▁world", "syl@@", "▁la@@", "ble", "▁", ...]
// up to `vocabSize` pieces.
nlohmann::json tinyParaformerVocabulary(std::int64_t vocabSize = 16);

// Writes the four models of the precision (base names of ParaformerModels) and "vocab.json"
// (none: not written) into `folder`; models named in `packages` are written as packages.
void writeTinyParaformerFolder(
    const std::filesystem::path& folder, bool int8, const TinyParaformerOptions& options = {},
    const std::optional<nlohmann::json>& vocabulary = tinyParaformerVocabulary(),
    const std::vector<std::string>& packages = {});

}  // namespace korvane::speech::testing
