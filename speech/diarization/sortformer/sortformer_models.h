#pragma once

// SortformerModels: the streaming Sortformer's one compiled model (pre-encoder, encoder and
// speaker head in one network) with its six input arrays allocated once, aligned and reused for
// every inference: "chunk" mel features, "spkcache" and "fifo" embeddings and their three valid
// lengths. One inference step takes a chunk with the current cache and FIFO and gives the speaker
// probabilities of the cache, FIFO and chunk frames (in that order) and the chunk's pre-encoder
// embeddings. The model comes from a local path (a package is compiled at every load) or from the
// model hub's Repo::sortformer with cache recovery; its creator metadata names the chunk geometry
// it was exported with.
//
// Compute units are kept and logged (every model runs on the CPU here). Large fp16 high-context
// models are asked for on the CPU alone on machines with less than 8 GiB of memory (the host's
// facts). Because the arrays are shared, one record serves one inference at a time (the
// diarizer's lock). Loading blocks: run it on a worker. Logs under "SortformerModels".

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/result.h"
#include "platform/ml/model_configuration.h"
#include "platform/ml/multi_array.h"
#include "speech/app_logger.h"
#include "speech/diarization/sortformer/sortformer_config.h"
#include "speech/hub/download_error.h"
#include "speech/hub/download_progress.h"
#include "speech/ml/ane_memory_optimizer.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

struct HubContext;

class SortformerModels {
public:
    struct EmbeddedConfig {
        std::int64_t chunkLen = 0;
        std::int64_t chunkLeftContext = 0;
        std::int64_t chunkRightContext = 0;
        std::int64_t fifoLen = 0;
        std::int64_t spkcacheLen = 0;
        bool operator==(const EmbeddedConfig&) const = default;
    };

    struct MainModelOutput {
        // Frame-major, 4 per frame: the cache's valid frames, the FIFO's, then the chunk's.
        std::vector<float> predictions;
        // Frame-major, 512 per frame, of the chunk's frames (context included).
        std::vector<float> chunkEmbeddings;
        // Diarizer frames the model produced for the chunk.
        std::int64_t chunkLength = 0;
    };

    // Allocates the six arrays for `config`.
    static Result<std::shared_ptr<SortformerModels>> make(
        const SortformerConfig& config, std::shared_ptr<const platform::ml::Model> mainModel,
        double compilationDuration);

    static const AppLogger& logger();

    // CPU only for an fp16 high-context variant on a machine with less than 8 GiB (with a
    // warning), all compute units otherwise.
    static platform::ml::ComputeUnits defaultComputeUnits(const SortformerConfig& config);

    // A compiled folder is loaded, a package compiled (every load) into a private folder first.
    static Result<std::shared_ptr<SortformerModels>> load(
        const SortformerConfig& config, const std::filesystem::path& mainModelPath,
        std::optional<platform::ml::ComputeUnits> computeUnits = std::nullopt);
    // The configuration's bundle ("v3/fp16/<stem>.mlmodelc") from the model cache under
    // `cacheDirectory` (none: the package's models root), fetched when missing. A configuration
    // without a variant is SortformerError::modelLoadFailed "Unsupported Sortformer
    // configuration" before anything is fetched.
    static HubResult<std::shared_ptr<SortformerModels>> downloadAndLoad(
        const SortformerConfig& config,
        const std::optional<std::filesystem::path>& cacheDirectory = std::nullopt,
        std::optional<platform::ml::ComputeUnits> computeUnits = std::nullopt,
        const DownloadProgressHandler& progressHandler = {}, const HubContext* context = nullptr);

    const std::shared_ptr<const platform::ml::Model>& mainModel() const { return mainModel_; }
    double compilationDuration() const { return compilationDuration_; }
    const SortformerConfig& config() const { return config_; }

    // The geometry in the model's creator metadata ("chunk_len", "chunk_left_context",
    // "chunk_right_context", "fifo_len", "spkcache_len", decimal integers); none when any is
    // missing or not a number.
    std::optional<EmbeddedConfig> embeddedConfig() const;

    // One inference step over frame-major float arrays: the chunk's mel features (`chunkLength`
    // valid mel frames), the cache's and FIFO's embeddings (their lengths in diarizer frames).
    // Each array is copied into its input (the rest cleared, a longer one cut). Errors: the
    // model's own, SortformerError::inferenceFailed for a missing output.
    Result<MainModelOutput> runMainModel(std::span<const float> chunk, std::int64_t chunkLength,
                                         std::span<const float> spkcache,
                                         std::int64_t spkcacheLength, std::span<const float> fifo,
                                         std::int64_t fifoLength);

    SortformerModels(const SortformerConfig& config,
                     std::shared_ptr<const platform::ml::Model> mainModel, double compilationDuration);

private:
    Result<void> allocate();

    SortformerConfig config_;
    std::shared_ptr<const platform::ml::Model> mainModel_;
    double compilationDuration_;
    ANEMemoryOptimizer memoryOptimizer_;
    std::shared_ptr<platform::ml::MultiArray> chunkArray_;
    std::shared_ptr<platform::ml::MultiArray> chunkLengthArray_;
    std::shared_ptr<platform::ml::MultiArray> fifoArray_;
    std::shared_ptr<platform::ml::MultiArray> fifoLengthArray_;
    std::shared_ptr<platform::ml::MultiArray> spkcacheArray_;
    std::shared_ptr<platform::ml::MultiArray> spkcacheLengthArray_;
};

}  // namespace korvane::speech
