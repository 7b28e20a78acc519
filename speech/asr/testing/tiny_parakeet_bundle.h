#pragma once

// A complete Parakeet version folder on disk for tests: the compiled-model folders a version needs
// (each naming a registered test program, see platform/ml/testing/test_model_backend.h) and its vocabulary
// file, laid out as the model cache keeps them (<models root>/<local folder of the version>/...),
// so that presence checks, hub downloads and loads work end to end. What the programs compute is
// the caller's: pass the names of programs it registered (the tiny transducer's, or any other).
// Test code only; nothing here claims a real model ran.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "speech/asr/models/asr_models.h"

namespace korvane::speech::testing {

// Test program names per role. An empty name writes a folder that names no program (it loads only
// where a model runtime is installed).
struct TinyParakeetPrograms {
    // For a fused version (tdtCtc110m) the preprocessor's program also runs the encoder.
    std::string preprocessor;
    std::string encoder;
    std::string decoder;
    std::string joint;
    // Used for "CtcHead.mlmodelc" when the options ask for a CTC head.
    std::string ctcHead;
};

struct TinyParakeetBundleOptions {
    AsrModelVersion version = AsrModelVersion::v3;
    ParakeetEncoderPrecision encoderPrecision = ParakeetEncoderPrecision::int8;
    TinyParakeetPrograms programs;
    // None: every id below the version's blank id maps to "t<id>" (the first id with a leading
    // word marker).
    std::optional<TokenVocabulary> vocabulary;
    bool writeVocabulary = true;
    bool writeCtcHead = false;
};

// Writes the version's folder under `modelsRoot` and returns it (modelsRoot/<local folder>).
std::filesystem::path writeTinyParakeetBundle(const std::filesystem::path& modelsRoot,
                                              const TinyParakeetBundleOptions& options);

// A compiled-model folder at `folder` that names `program` (empty: none).
void writeTinyCompiledModel(const std::filesystem::path& folder, const std::string& program);

// The vocabulary as a JSON object of id keys and piece values, as the hub serves it.
std::string vocabularyJson(const TokenVocabulary& vocabulary);

// "t<id>" for every id below `blankId`.
TokenVocabulary completeTinyVocabulary(std::int64_t blankId);

}  // namespace korvane::speech::testing
