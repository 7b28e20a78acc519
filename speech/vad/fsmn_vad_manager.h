#pragma once

// FsmnVadManager: the FSMN voice-activity detector over whole recordings (sample arrays or audio
// files). The samples are scored in windows of 488,320 samples (30.52 s) that overlap by two
// frames: the preprocessor turns a window (samples × 32,768) into feature frames every 10 ms, the
// scorer, run at the smallest of its four frame buckets (512, 1,024, 2,048, 3,072) that holds
// them, gives each frame a score, and the decision rule (fsmn_vad_segments.h) turns the scores
// into speech segments in milliseconds.
//
// A preprocessor output that is not [1, T, 400] with T at most 3,072 frames, or a scorer output
// that is not [1, B, C] with a row for every frame, is refused (ASRError::processingFailed)
// rather than copied past the scorer's input.
//
// Threads: one operation at a time (a lock).

#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "core/result.h"
#include "speech/vad/fsmn_vad_models.h"
#include "speech/vad/fsmn_vad_segments.h"

namespace korvane::speech {

class FsmnVadManager {
public:
    static constexpr std::int64_t kWindowSamples = 488320;
    static constexpr std::int64_t kFeatureSize = 400;

    explicit FsmnVadManager(FsmnVadModels models);
    // Fetches the models when missing, loads them and makes a detector.
    static Result<std::unique_ptr<FsmnVadManager>> load(
        const DownloadProgressHandler& progressHandler = {}, const HubContext* hub = nullptr);

    Result<std::vector<FsmnVadSegment>> detectSpeech(std::span<const float> samples);
    // A file of any format, read and resampled to 16 kHz mono first.
    Result<std::vector<FsmnVadSegment>> detectSpeech(const std::filesystem::path& file);
    // One score per 10 ms frame of the samples.
    Result<std::vector<float>> frameScores(std::span<const float> samples);
    // The frame scores of one window.
    Result<std::vector<float>> windowScores(std::span<const float> window);
    static std::vector<FsmnVadSegment> segments(std::span<const float> scores) {
        return fsmnVadSegments(scores);
    }

private:
    Result<std::vector<float>> windowScoresLocked(std::span<const float> window);

    std::mutex mutex_;
    FsmnVadModels models_;
};

}  // namespace korvane::speech
