#pragma once

// OfflineSegmentationProcessor: the first stage of whole-recording diarization. It slides the
// analysis window (10 s) over the recording with its hop (2 s), runs the segmentation model on
// batches of up to 32 windows (input "audio" [n, 1, window] float32; output "segments", else
// "log_probs", else the first array, [n, frames, classes] or [frames, classes]), and decodes
// every frame of every window ("chunk") into the log-softmax of its powerset class scores and an
// activity row of 0/1 weights for three local speakers: class 0 nobody, 1-3 speaker 0, 1 or 2
// alone, 4-6 the pairs (0, 1), (0, 2), (1, 2), and 7 all three. The last windows reach past the
// end and are zero-padded; with overlapping windows only the new samples of each are read.
// Every chunk is handed to an optional handler as soon as it is decoded, and the whole
// segmentation is returned at the end, with debug statistics of the decoded frames and a
// "[Profiling] " timings line.
//
// The output is read as dense float32 values; one of another element type, other strides or
// too few values for its shape is refused (processingFailed) rather than read past its end.
//
// process() runs synchronously on the caller's thread; the handler is called from it, in chunk
// order. The processor keeps only its pool of input arrays between runs (their own lock). Logs
// under "OfflineSegmentation".

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/result.h"
#include "core/scheduling/cancellation.h"
#include "speech/app_logger.h"
#include "speech/audio/audio_sample_source.h"
#include "speech/diarization/offline/diarization_signposter.h"
#include "speech/diarization/offline/offline_diarizer_config.h"
#include "speech/diarization/offline/profiling_line.h"
#include "speech/diarization/offline/segmentation_output.h"
#include "speech/ml/ane_memory_optimizer.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

class OfflineSegmentationProcessor {
public:
    // Called with each decoded chunk; true asks not to be called again in this run (processing
    // and the result go on).
    using ChunkHandler = std::function<bool(const SegmentationChunk&)>;

    static constexpr std::int64_t maxBatchWindows = 32;
    static constexpr std::int64_t localSpeakers = 3;

    explicit OfflineSegmentationProcessor(StandardErrorWriter standardError = processStandardError());

    // Class index -> active local speakers.
    static const std::vector<std::vector<std::int64_t>>& powerset();

    // Errors: the configuration's validation error; OfflineDiarizationError::noSpeechDetected for
    // a source without samples; processingFailed "Segmentation produced no analysis windows",
    // "Segmentation model missing expected multiarray output. Available: [...]", "Unexpected
    // segmentation output shape [...]" or an unreadable output; "cancelled" before the first
    // batch, before each prediction and after each batch; the model's and the pool's own.
    Result<SegmentationOutput> process(const AudioSampleSource& source,
                                       const platform::ml::Model& segmentationModel,
                                       const OfflineDiarizerConfig& config,
                                       const ChunkHandler& chunkHandler = {},
                                       const CancellationToken& cancel = {}) const;

    ANEMemoryOptimizer& memoryOptimizer() const { return *memoryOptimizer_; }

private:
    AppLogger logger_{"OfflineSegmentation"};
    DiarizationSignposter signposter_;
    std::shared_ptr<ANEMemoryOptimizer> memoryOptimizer_;
    StandardErrorWriter standardError_;
};

}  // namespace korvane::speech
