#pragma once

// OfflineSortformerStitcher: joins the window predictions of the whole-recording Sortformer into
// one frame-by-speaker matrix (frame-major). Windows come in order, each with its start and valid
// length in mel frames; a window after the first is put in the speaker order of the matrix by the
// permutation that best matches the frames they share (alignment needs a positive overlap), and
// frames already filled become the mean of the old and the new value. Values a window does not
// hold count as silence, so a short prediction list is never read past its end. Plain value;
// one thread at a time.

#include <cstdint>
#include <span>
#include <vector>

#include "speech/diarization/sortformer/sortformer_config.h"

namespace korvane::speech {

class OfflineSortformerStitcher {
public:
    OfflineSortformerStitcher(const OfflineSortformerConfig& config, std::int64_t totalMelFrames);

    void add(std::span<const float> predictions, std::int64_t startMelFrame, std::int64_t validMelFrames);

    std::int64_t windows() const { return windows_; }
    std::int64_t frames() const { return frames_; }
    std::vector<float> take() { return std::move(matrix_); }

    // For each new speaker, the stitched slot it belongs to (see OfflineSortformerDiarizer).
    static std::vector<std::int64_t> bestSpeakerPermutation(std::span<const float> previous,
                                                            std::span<const float> current,
                                                            std::int64_t frameCount, std::int64_t speakerCount);

private:
    std::int64_t outputFrames_;
    std::int64_t subsampling_;
    std::int64_t speakers_;
    std::int64_t overlapRaw_;
    std::int64_t overlap_;
    std::int64_t frames_;
    std::int64_t windows_ = 0;
    std::vector<float> matrix_;
    std::vector<bool> filled_;
};

}  // namespace korvane::speech
