#pragma once

// EmbeddingExtractor: runs the speaker-embedding model once per frame mask over one chunk of
// 16 kHz audio and returns one 256-value embedding per mask. The model takes "waveform" [3, 160000]
// (row 0 the audio repeated to fill 160000 samples) and "mask" [3, L] (row 0 one speaker's frame
// weights, repeated in step with the audio over the frames the real audio spans; rows 1 and 2
// zero) and gives "embedding", whose first 256 values are the speaker's. A mask whose weights sum
// below the minimum activity gives 256 zeros without a model call; a missing output gives zeros
// too. Inputs are aligned arrays made per call and handed to the model without a copy; the
// waveform is filled once and serves every mask.
//
// Keeps no state between calls; any thread (the memory optimizer locks itself).

#include <memory>
#include <span>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/ml/ane_memory_optimizer.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

class EmbeddingExtractor {
public:
    static constexpr std::int64_t waveformSamples = 160000;
    static constexpr std::size_t embeddingSize = 256;

    // Logs "EmbeddingExtractor ready with aligned model buffers".
    explicit EmbeddingExtractor(std::shared_ptr<const platform::ml::Model> embeddingModel);

    // One embedding per mask, in mask order. Errors: DiarizerError::memoryAllocationFailed for
    // the inputs, the model's own (which discard the embeddings of the call), and
    // DiarizerError::processingFailed for masks of unequal length or an output of fewer than 256
    // values.
    Result<std::vector<std::vector<float>>> getEmbeddings(
        std::span<const float> audio, const std::vector<std::vector<float>>& masks,
        float minActivityThreshold);

private:
    std::shared_ptr<const platform::ml::Model> model_;
    AppLogger logger_{"EmbeddingExtractor"};
    ANEMemoryOptimizer memoryOptimizer_;
};

}  // namespace korvane::speech
