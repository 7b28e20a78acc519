#pragma once

// SegmentationProcessor: runs the segmentation model on one chunk of 16 kHz audio ("audio"
// [1, 1, chunk size], the samples zero-padded at the end) and turns its per-frame scores of seven
// powerset classes ("segments" [batch, frames, 7]: nobody, one of three local speakers, or one of
// three pairs) into the activity (0 or 1) of each of three local speakers per frame, the class with
// the highest score winning (the lowest index among equal scores). Only the first batch entry is
// read. The input is an aligned array handed to the model without a copy.
//
// Keeps no state between calls; each call makes its own input. One processor may serve several
// threads (its memory optimizer locks itself); the model is only read.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/ml/ane_memory_optimizer.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

// Per batch entry, per frame, the activity of local speakers 0, 1 and 2.
using LocalSpeakerActivity = std::vector<std::vector<std::array<float, 3>>>;

class SegmentationProcessor {
public:
    SegmentationProcessor() = default;

    // Errors: DiarizerError::memoryAllocationFailed for the input, the model's own, and
    // DiarizerError::processingFailed "Missing segments output from segmentation model" (also
    // for an output whose shape is not [batch, frames, classes]).
    Result<LocalSpeakerActivity> getSegments(std::span<const float> audioChunk,
                                             const platform::ml::Model& segmentationModel,
                                             std::int64_t chunkSize);

private:
    AppLogger logger_{"Segmentation"};
    ANEMemoryOptimizer memoryOptimizer_;
};

}  // namespace korvane::speech
