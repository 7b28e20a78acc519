#pragma once

// OfflineEmbeddingExtractor: turns audio plus a per-frame speaker mask into a speaker embedding
// with two models: the filter-bank model (input "audio", one window of samples; output
// "fbank_features") and the embedding model (inputs "fbank_features" and "weights", one weight per
// frame; output "embedding"). Construction reads and checks the models' names and shapes: the
// samples one filter-bank input takes (at most one analysis window), the weight frames the
// embedding model takes (589 when it does not say), and the model batch limit (the configured
// batch size held to 1...32). It also runs the whole streaming stage over a recording
// (extractEmbeddings, offline_embedding_stage.cpp): masks per local speaker of each chunk,
// filter-bank batches, reuse of embeddings whose mask barely changed, PLDA batches, timings.
//
// Inputs are zero-filled aligned arrays written through their strides and handed to the models
// without copying; the runtime has no batch prediction, so a batch of filter-bank inputs is a loop
// of predictions. The embedding output is read through its strides whatever its element type.
//
// A value without mutable state: copies share the models and the memory optimizer (its pool has
// its own lock) and may run on different threads at once. Calls run synchronously on the
// caller's thread. Logs under "OfflineEmbedding".

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/scheduling/cancellation.h"
#include "platform/ml/multi_array.h"
#include "speech/app_logger.h"
#include "speech/audio/audio_sample_source.h"
#include "speech/diarization/offline/embedding/plda_transform.h"
#include "speech/diarization/offline/offline_diarizer_config.h"
#include "speech/diarization/offline/profiling_line.h"
#include "speech/diarization/offline/segmentation_chunk_channel.h"
#include "speech/diarization/offline/segmentation_output.h"
#include "speech/diarization/offline/timed_embedding.h"
#include "speech/ml/ane_memory_optimizer.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

class OfflineEmbeddingExtractor {
public:
    using Array = std::shared_ptr<platform::ml::MultiArray>;

    static constexpr std::int64_t defaultWeightFrames = 589;

    // Checks and builds the extractor. A configuration that does not validate fails with its
    // validation error; a missing or unsuitable name fails with
    // OfflineDiarizationError::processingFailed (also logged at error level): "FBANK model is
    // missing `audio` multiarray input; required for offline pipeline", "FBANK model missing
    // `fbank_features` multiarray output", "Embedding model missing `fbank_features` multiarray
    // input", "Embedding model missing `weights` multiarray input" or "Embedding model missing
    // `embedding` multiarray output".
    static Result<OfflineEmbeddingExtractor> make(
        std::shared_ptr<const platform::ml::Model> fbankModel,
        std::shared_ptr<const platform::ml::Model> embeddingModel, PLDATransform pldaTransform,
        OfflineDiarizerConfig config, StandardErrorWriter standardError = processStandardError());

    const std::vector<std::int64_t>& fbankInputShape() const { return fbankInputShape_; }
    const std::vector<std::int64_t>& weightInputShape() const { return weightInputShape_; }
    std::int64_t audioSampleCount() const { return audioSampleCount_; }
    std::int64_t weightFrameCount() const { return weightFrameCount_; }
    std::int64_t modelBatchLimit() const { return modelBatchLimit_; }
    const OfflineDiarizerConfig& config() const { return config_; }
    const PLDATransform& pldaTransform() const { return pldaTransform_; }

    // A zero-filled filter-bank input whose first min(elements, audioSampleCount, count) values
    // are the first samples.
    Result<Array> makeFbankInput(std::span<const float> samples, std::int64_t count) const;
    // One "fbank_features" output per input, in order. Errors: the model's own; processingFailed
    // "FBANK batch produced <r> outputs for <n> inputs" or "FBANK model missing fbank_features
    // output at batch index <i>".
    Result<std::vector<Array>> runFbankBatch(const std::vector<Array>& inputs) const;
    Result<Array> runFbank(const Array& input) const;
    // A zero-filled weight input whose first min(elements, weightFrameCount, mask length) values
    // are the mask's.
    Result<Array> makeWeightInput(std::span<const float> mask) const;
    // Every element of the "embedding" output as a 32-bit float. Errors: the model's own;
    // processingFailed "Embedding model missing embedding output".
    Result<std::vector<float>> runEmbedding(const Array& fbankFeatures, const Array& weights) const;
    // One throw-away pass through both models on zeros.
    Result<void> warmUp() const;
    // One embedding of [start, end) seconds of `source` (at most one window), with the leading
    // share of the weight frames set; processingFailed "embedSpan: empty span [<start>s, <end>s)"
    // when no sample lies in it.
    Result<std::vector<float>> embedSpan(const AudioSampleSource& source, double start,
                                         double end) const;

    // The streaming stage: the timed embeddings of the chunks of `chunks` until it ends, in the
    // order their masks were accepted. Errors: cancellation ("cancelled"), the channel's error,
    // processingFailed for a chunk whose speakerWeights rows differ in length or for a PLDA
    // answer of another count ("PldaRho batch size mismatch (expected <n>, got <m>)"), and every
    // model or array error; what was gathered is dropped.
    Result<std::vector<TimedEmbedding>> extractEmbeddings(const AudioSampleSource& source,
                                                          SegmentationChunkChannel& chunks,
                                                          const CancellationToken& cancel = {}) const;
    // The same over a whole segmentation of `audio`.
    Result<std::vector<TimedEmbedding>> extractEmbeddings(std::span<const float> audio,
                                                          const SegmentationOutput& segmentation,
                                                          const CancellationToken& cancel = {}) const;

private:
    OfflineEmbeddingExtractor(std::shared_ptr<const platform::ml::Model> fbankModel,
                              std::shared_ptr<const platform::ml::Model> embeddingModel,
                              PLDATransform pldaTransform, OfflineDiarizerConfig config,
                              StandardErrorWriter standardError);

    Result<Array> makeInput(const std::vector<std::int64_t>& shape, std::span<const float> values,
                            std::int64_t limit) const;

    std::shared_ptr<const platform::ml::Model> fbankModel_;
    std::shared_ptr<const platform::ml::Model> embeddingModel_;
    PLDATransform pldaTransform_;
    OfflineDiarizerConfig config_;
    StandardErrorWriter standardError_;
    AppLogger logger_{"OfflineEmbedding"};
    std::shared_ptr<ANEMemoryOptimizer> memoryOptimizer_;
    std::vector<std::int64_t> fbankInputShape_;
    std::vector<std::int64_t> weightInputShape_;
    std::int64_t audioSampleCount_ = 1;
    std::int64_t weightFrameCount_ = 1;
    std::int64_t modelBatchLimit_ = 1;
};

// The cosine of two masks: 0 when the first is empty, the lengths differ or a norm is 0.
float cosineSimilarity(std::span<const float> a, std::span<const float> b);

}  // namespace korvane::speech
