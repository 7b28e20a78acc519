#pragma once

// Nemotron3Models: the loaded Nemotron 3 diarization model with its two weight files, which the
// model does not carry (a learned 512-value silence embedding and, for split-graph variants, the
// [1024, 512] pre-encoder projection), and every model input and output array allocated once at the
// configuration's sizes. The files of an installation live in "nemotron-3-diarization" under the
// models root: the compiled model in its subdirectory, the weight files and a release marker
// beside it; a folder whose marker names another release is deleted and fetched again, and the
// weight files are checked by size. Inference (run, runSplit) writes the inputs in place and lets the
// model write its outputs into the backings; a model that rejects backings is retried without them
// once, and from then on never gets them.
//
// Copies share the arrays and options, which every inference writes: one record serves one
// inference at a time. Loading and inference block: run them on a worker. Logs under
// "Nemotron3Models".

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/result.h"
#include "core/time/clock.h"
#include "platform/ml/model_configuration.h"
#include "platform/ml/multi_array.h"
#include "platform/ml/prediction_options.h"
#include "speech/diarization/nemotron3/nemotron3_config.h"
#include "speech/diarization/nemotron3/nemotron3_state_updater.h"
#include "speech/hub/download_error.h"
#include "speech/hub/download_progress.h"
#include "speech/ml/ane_memory_optimizer.h"

namespace korvane::platform::ml {
class FeatureProvider;
class Model;
}  // namespace korvane::platform::ml

namespace korvane::speech {

struct HubContext;

class Nemotron3Models {
public:
    struct Output {
        // "speaker_preds" densely, T rows of 8.
        std::vector<float> predictions;
        // "speaker_preds_10ms", 8 rows per position.
        std::vector<float> highResPredictions;
        // The chunk's model frames: the model's output, or for a split graph the projection's.
        std::vector<float> chunkEmbeddings;
        // Valid chunk model frames: valid mel frames / 8, rounded up.
        std::int64_t chunkLength = 0;
        double inputPrepSeconds = 0;
        double predictSeconds = 0;
        double readbackSeconds = 0;
    };

    // Deletes the models folder unless its marker names the current release (a folder that does
    // not exist is left alone); a deletion that fails is returned.
    static Result<void> invalidateStaleCache(const std::filesystem::path& modelsFolder);
    // Makes the variant's model and weight files present and current under `directory` (none:
    // the package's models root), fetching what is missing, writes the release marker and loads.
    static HubResult<std::shared_ptr<Nemotron3Models>> downloadAndLoad(
        const Nemotron3Config& config, const std::optional<std::filesystem::path>& directory,
        platform::ml::ComputeUnits computeUnits, const DownloadProgressHandler& progressHandler = {},
        const HubContext* context = nullptr);
    // An installation in `folder` (the model directly inside it, a package compiled when there is
    // no compiled model), without downloads. Missing or malformed files are modelLoadFailed.
    static Result<std::shared_ptr<Nemotron3Models>> load(const Nemotron3Config& config,
                                                         const std::filesystem::path& folder,
                                                         platform::ml::ComputeUnits computeUnits);
    // The record over an already loaded model and weights, every array allocated.
    static Result<std::shared_ptr<Nemotron3Models>> make(
        const Nemotron3Config& config, std::shared_ptr<const platform::ml::Model> model,
        std::vector<float> silenceEmbedding, std::optional<std::vector<float>> preEncodeProjection,
        double compilationDuration);

    const Nemotron3Config& config() const { return config_; }
    const std::shared_ptr<const platform::ml::Model>& model() const { return model_; }
    const std::vector<float>& silenceEmbedding() const { return silenceEmbedding_; }
    const std::optional<std::vector<float>>& preEncodeProjection() const { return preEncodeProjection_; }
    double compilationDuration() const { return compilationDuration_; }
    const platform::ml::PredictionOptions& predictionOptions() const { return options_; }
    const std::shared_ptr<platform::ml::MultiArray>& attentionBias() const { return attnBiasArray_; }
    const std::shared_ptr<platform::ml::MultiArray>& outputMask() const { return outputMaskArray_; }
    const std::shared_ptr<platform::ml::MultiArray>& packed() const { return packedArray_; }

    // The monolithic graph: chunk features (`length` valid mel frames), cache and FIFO as padded
    // inputs with their lengths.
    Result<Output> run(std::span<const float> features, std::int64_t length,
                       const Nemotron3StreamingState& state);
    // The split graph: the projection outside the model, one packed sequence of the cache's, the
    // FIFO's and the chunk's valid rows with an attention bias and an output mask.
    // Nemotron3Error::invalidState on a record of a monolithic variant.
    Result<Output> runSplit(std::span<const float> features, std::int64_t length,
                            const Nemotron3StreamingState& state);
    // One model call with the record's options; on a failure with backings, one warning, the
    // backings dropped for good, one retry.
    Result<std::shared_ptr<platform::ml::FeatureProvider>> predict(const platform::ml::FeatureProvider& input);
    // A multi-array as dense 32-bit floats, whatever its element type and layout.
    static std::vector<float> readFloats(const platform::ml::MultiArray& array);

    Nemotron3Models(const Nemotron3Config& config, std::shared_ptr<const platform::ml::Model> model,
                    std::vector<float> silenceEmbedding,
                    std::optional<std::vector<float>> preEncodeProjection, double compilationDuration);

private:
    // The model at `location` (its package compiled when it is missing), the weights in `weights`.
    static Result<std::shared_ptr<Nemotron3Models>> loadFrom(const Nemotron3Config& config,
                                                             std::filesystem::path location,
                                                             const std::filesystem::path& weights,
                                                             platform::ml::ComputeUnits computeUnits);
    Result<void> allocate();
    Result<Output> readOutputs(const platform::ml::FeatureProvider& result, bool wantEmbeddings);
    // The model call and the read-back, with the time since `phase` as the input preparation and
    // each phase's time after it.
    Result<Output> predictAndRead(const platform::ml::FeatureProvider& input, bool wantEmbeddings,
                                  MonotonicTime& phase);

    Nemotron3Config config_;
    std::shared_ptr<const platform::ml::Model> model_;
    std::vector<float> silenceEmbedding_;
    std::optional<std::vector<float>> preEncodeProjection_;
    double compilationDuration_;
    ANEMemoryOptimizer memoryOptimizer_;
    std::shared_ptr<platform::ml::MultiArray> chunkArray_;
    std::shared_ptr<platform::ml::MultiArray> chunkLengthArray_;
    std::shared_ptr<platform::ml::MultiArray> spkcacheArray_;
    std::shared_ptr<platform::ml::MultiArray> spkcacheLengthArray_;
    std::shared_ptr<platform::ml::MultiArray> fifoArray_;
    std::shared_ptr<platform::ml::MultiArray> fifoLengthArray_;
    std::shared_ptr<platform::ml::MultiArray> packedArray_;
    std::shared_ptr<platform::ml::MultiArray> attnBiasArray_;
    std::shared_ptr<platform::ml::MultiArray> outputMaskArray_;
    std::shared_ptr<platform::ml::MultiArray> predsBacking_;
    std::shared_ptr<platform::ml::MultiArray> hiresBacking_;
    std::shared_ptr<platform::ml::MultiArray> embsBacking_;
    platform::ml::PredictionOptions options_;
};

}  // namespace korvane::speech
