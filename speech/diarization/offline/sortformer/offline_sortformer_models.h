#pragma once

// OfflineSortformerModels: the whole-recording Sortformer model with its two input arrays, made
// once (64-byte aligned) and overwritten by every window: "mel", 32-bit floats [1, 128, 3072]
// band-major, and "mel_length", one 32-bit integer, the valid mel frames. One prediction takes a
// slice of frame-major log-mel values, transposes the valid frames into the band-major input
// (the frames past them cleared) and gives the model's "speaker_preds", 4 values per output
// frame. An output that is missing, holds another element type, is not laid out densely or holds
// fewer values than the window's frames is refused (SortformerError::inferenceFailed), never read
// past its end.
//
// The model comes from a local path (a compiled folder, or a package compiled first) or from the
// model cache of Repo::sortformer ("v3/fp16/SortformerOffline_v2.1.mlmodelc" or the palettized
// one), fetched when missing, with the cache's one recovery rule (ModelHub::loadModels). Compute
// units are kept and logged; every model runs on the CPU here, so the GPU and Neural Engine
// names only label the run. Because the arrays are shared, one record serves one prediction at a
// time (the diarizer's lock). Loading blocks: run it on a worker. Logs under
// "OfflineSortformerModels".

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

class OfflineSortformerModels {
public:
    // The record with its two arrays; the optimizer's allocation error when one cannot be made.
    static Result<std::shared_ptr<OfflineSortformerModels>> make(
        std::shared_ptr<const platform::ml::Model> mainModel, double compilationDuration,
        const OfflineSortformerConfig& config);

    static const AppLogger& logger();

    static Result<std::shared_ptr<OfflineSortformerModels>> load(
        const OfflineSortformerConfig& config, const std::filesystem::path& modelPath,
        platform::ml::ComputeUnits computeUnits);
    // From the model cache under `directory` (none: the package's models root).
    static HubResult<std::shared_ptr<OfflineSortformerModels>> downloadAndLoad(
        const OfflineSortformerConfig& config,
        const std::optional<std::filesystem::path>& directory, platform::ml::ComputeUnits computeUnits,
        const DownloadProgressHandler& progressHandler = {}, const HubContext* context = nullptr);

    // One window: `mel` frame-major (melFeatures values per frame), `validFrames` of them used.
    Result<std::vector<float>> predict(std::span<const float> mel, std::int64_t validFrames);

    const std::shared_ptr<const platform::ml::Model>& mainModel() const { return mainModel_; }
    double compilationDuration() const { return compilationDuration_; }
    const OfflineSortformerConfig& config() const { return config_; }

    OfflineSortformerModels(std::shared_ptr<const platform::ml::Model> mainModel,
                            double compilationDuration, const OfflineSortformerConfig& config);

private:
    std::shared_ptr<const platform::ml::Model> mainModel_;
    double compilationDuration_;
    OfflineSortformerConfig config_;
    ANEMemoryOptimizer memoryOptimizer_;
    std::shared_ptr<platform::ml::MultiArray> melArray_;
    std::shared_ptr<platform::ml::MultiArray> melLengthArray_;
};

}  // namespace korvane::speech
