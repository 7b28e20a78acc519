#pragma once

// Scripted stand-ins for the FSMN detector's two models and the folder that names them, for
// tests. Nothing here claims a real model ran: the programs are registered test programs
// (platform/ml/testing/test_model_backend.h) with the shipped models' feature names:
// - the preprocessor takes "waveform" [1, N] (samples × 32,768) and gives "features"
//   [1, N / 160, 400] whose value 0 of a frame is the mean magnitude of its 160 samples (back at
//   the samples' scale);
// - the scorer takes "feats" [1, B, 400] and gives "scores" [1, B, 2]: 0.05 (speech) for a frame
//   whose value 0 is above 0.01, else 0.9.
// Test code only.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace korvane::speech::testing {

struct TinyFsmnOptions {
    // Frames the preprocessor gives instead of N / 160, when set.
    std::int64_t forcedFrames = -1;
    // The preprocessor gives "features" of rank 2.
    bool flatFeatures = false;
};

struct TinyFsmnCalls {
    // The "waveform" length of every preprocessor call.
    std::vector<std::int64_t> waveformLengths;
    // The bucket of every scorer call.
    std::vector<std::int64_t> buckets;
};

void registerTinyFsmnPrograms(const TinyFsmnOptions& options = {}, const std::string& suffix = "");
TinyFsmnCalls tinyFsmnCalls();
void clearTinyFsmnCalls();

// "FsmnVadPreprocessor" and "FsmnVad" in `folder`, as packages to compile for the names in
// `packages`, else as compiled folders.
void writeTinyFsmnFolder(const std::filesystem::path& folder, const std::string& suffix = "",
                         const std::vector<std::string>& packages = {});

}  // namespace korvane::speech::testing
